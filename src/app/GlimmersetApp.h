#pragma once

// The entry sequence: creates the three long-lived windows in their order and
// runs the event loop until the main window has closed.
int runGlimmerset(int argc, char** argv);
