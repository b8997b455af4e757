#pragma once
// "glimmerset" and the program's version: what --version prints, for the
// render command and the window program alike, and for the launcher that
// answers it without the toolkit.
extern const char ProgramVersionLine[];
