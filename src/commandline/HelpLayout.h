#pragma once
// A help text in the layout of the toolkit's command-line parser, without the
// toolkit: the usage line, the description, "Options:" with each option's
// names in a column at most 50 wide and its description beside them,
// wrapped to 79 columns, and "Arguments:" likewise. The launcher writes the
// render command's help with it, the same text the parser writes.
//
// The texts are ASCII: a column is a byte.

#include <string>
#include <string_view>
#include <vector>

struct HelpEntry {
    std::string names;        // "-o, --output <PATH>" or an argument's name
    std::string description;
};

// The names column of an option as the parser writes it: one dash before a
// one-letter name, two before a longer one, ", " between them, " <VALUE>" after.
std::string helpOptionNames(const std::vector<std::string_view>& names, std::string_view valueName);

std::string helpInParserLayout(std::string_view usageLine, std::string_view description,
                               const std::vector<HelpEntry>& options, const std::vector<HelpEntry>& arguments);
