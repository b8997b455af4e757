#pragma once
// The warning beep of the size controls at their limits. One place to call,
// so the kit's sound helper can take over here alone.

void WarningBeep();
