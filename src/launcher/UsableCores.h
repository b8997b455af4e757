#pragma once
// The number of processors this process may run on, as the toolkit counts
// them for its ideal number of threads: the default of render --jobs, which
// the render help names. Without the toolkit, for the launcher's help.
int usableCores();
