#pragma once
// The render command's options as one table, without the toolkit: the
// command's parser is set up from it, and the launcher reads command lines
// and writes the help from it before any toolkit library is loaded.

#include <span>
#include <string>

struct RenderOptionRow {
    // What the parser itself provides for the row: the command's own options
    // are made from the row; the help and version options come with the parser,
    // and the rows only tell the launcher (and the help) about them.
    enum class Kind : unsigned char { Own, Help, HelpAll, Version };
    // The number a description's "%1" stands for.
    enum class Number : unsigned char { None, Cores, LargestScale };

    const char* shortName;   // one letter, or null
    const char* longName;
    const char* valueName;   // the value's name in the help; null: the option takes no value
    const char* description;
    Number number = Number::None;
    Kind kind = Kind::Own;

    bool takesValue() const { return valueName != nullptr; }
};

// Every option of "glimmerset render", in the order of the help.
std::span<const RenderOptionRow> renderOptionRows();

// The row named by a long name ("output") or a one-letter one ("o"), or null.
const RenderOptionRow* renderOptionNamed(const std::string& name);

// The help's own parts besides the options.
extern const char RenderUsageLine[];
extern const char RenderDescription[];
extern const char RenderArgumentName[];
extern const char RenderArgumentSyntax[];
extern const char RenderArgumentDescription[];

// A row's description with its "%1" filled in, on a machine of `cores` cores.
std::string renderOptionDescription(const RenderOptionRow& row, int cores);

// "glimmerset render --help" in full (without the line break print adds).
std::string renderHelpText(int cores);
