#pragma once
// The command lines the launcher answers itself, without loading the
// toolkit: help and version of the window program and of the render
// command, when the line is clear. Every other line (an option the launcher
// does not know, --help-all, a missing value, "--", a usage error) goes to
// the full program, which answers as it always did; so the launcher never
// answers a line differently from it.

#include "localisation/LanguageTexts.h"

#include <optional>
#include <string>

// What goes to standard output (exit status 0), or nothing: the full program answers.
std::optional<std::string> clearAnswer(int argc, const char* const* argv, LanguageIndex messages, int cores);
