#include "commandline/HelpLayout.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view Indent = "  ";
constexpr std::size_t LargestNamesWidth = 50;
constexpr std::size_t LineWidth = 79;

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The lines of one entry: the description broken at the last space before the
// line is full (or in a word that fills a whole line, or at a line break of
// its own), each line after the names or after blanks as wide as their column.
// A name too long for the column goes on in the next lines, and after the
// description when it outlasts it.
//
// The parser's way is kept to the character: after each break the counting
// resumes one character past the new line's first one, so a line may hold one
// character more than the width.
std::string entryLines(std::string_view names, std::size_t namesWidth, std::string_view description)
{
    std::size_t namesTaken = 0;
    auto nextNames = [&] {
        const std::string_view part = names.substr(std::min(namesTaken, names.size()), namesWidth);
        namesTaken += part.size();
        return part;
    };
    std::string text;
    const std::size_t max = LineWidth - (Indent.size() + namesWidth + 1);
    const std::size_t length = description.size();
    std::size_t lineStart = 0;
    std::ptrdiff_t lastSpace = -1;
    std::size_t column = 0;
    for (std::size_t i = 0; i < length; ++i) {
        ++column;
        const char c = description[i];
        if (isSpace(c))
            lastSpace = std::ptrdiff_t(i);
        std::size_t breakAt = 0, nextStart = 0;
        bool breaks = true;
        if (column > max && lastSpace != -1) {
            breakAt = std::size_t(lastSpace);
            nextStart = breakAt + 1;
        } else if ((column + 1 > max && lastSpace == -1) || i == length - 1) {
            breakAt = i + 1;
            nextStart = breakAt;
        } else if (c == '\n') {
            breakAt = i;
            nextStart = i + 1;
        } else {
            breaks = false;
        }
        if (!breaks)
            continue;
        const std::string_view part = nextNames();
        text += Indent;
        text += part;
        text.append(namesWidth > part.size() ? namesWidth - part.size() : 0, ' ');
        text += ' ';
        text += description.substr(lineStart, breakAt - lineStart);
        text += '\n';
        column = 0;
        lastSpace = -1;
        lineStart = nextStart;
        if (lineStart < length && isSpace(description[lineStart]))
            ++lineStart;  // no line starts with a space
        i = lineStart;
    }
    while (namesTaken < names.size()) {
        text += Indent;
        text += nextNames();
        text += '\n';
    }
    return text;
}

}  // namespace

std::string helpOptionNames(const std::vector<std::string_view>& names, std::string_view valueName)
{
    std::string text;
    for (std::string_view name : names) {
        if (!text.empty())
            text += ", ";
        text += name.size() == 1 ? "-" : "--";
        text += name;
    }
    if (!valueName.empty()) {
        text += " <";
        text += valueName;
        text += '>';
    }
    return text;
}

std::string helpInParserLayout(std::string_view usageLine, std::string_view description,
                               const std::vector<HelpEntry>& options, const std::vector<HelpEntry>& arguments)
{
    std::string text(usageLine);
    text += '\n';
    if (!description.empty()) {
        text += description;
        text += '\n';
    }
    text += '\n';
    std::size_t longest = 0;
    for (const HelpEntry& option : options)
        longest = std::max(longest, option.names.size());
    // One column to spare, and the arguments share the options' column.
    const std::size_t namesWidth = std::min(LargestNamesWidth, longest + 1);
    if (!options.empty()) {
        text += "Options:\n";
        for (const HelpEntry& option : options)
            text += entryLines(option.names, namesWidth, option.description);
    }
    if (!arguments.empty()) {
        if (!options.empty())
            text += '\n';
        text += "Arguments:\n";
        for (const HelpEntry& argument : arguments)
            text += entryLines(argument.names, namesWidth, argument.description);
    }
    return text;
}
