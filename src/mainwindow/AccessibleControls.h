#pragma once
// What accessibility clients (screen readers, automated use of the program)
// see of the main window's own controls: the read-out labels are texts with
// their number as value, the colour lists have names of their own with the
// chosen entry as value, the size spin button is a spin button with its size
// as value and the increase and decrease actions.

// Registers the descriptions once; the controls call it as they are made.
void installAccessibleControls();
