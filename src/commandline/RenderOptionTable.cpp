/*
 * Holds every option of the render command as one constant table and answers questions about it
 * without the toolkit: the row for a name, a row's description with its number filled in, and the
 * whole help text. The help is laid out in the parser's manner, so the launcher can print it
 * before any toolkit library loads. The command's parser is built from these same rows, which
 * keeps the launcher's help and the parser's in step.
 */
#include "commandline/RenderOptionTable.h"

#include "commandline/HelpLayout.h"
#include "picture/PictureScale.h"

#include <array>
#include <cstring>

namespace {

using Kind = RenderOptionRow::Kind;
using Number = RenderOptionRow::Number;

// The order of the rows is the order of the help. A row's Number says which value replaces its
// "%1". The last three rows repeat the words the parser uses for the options it adds itself, so
// the launcher's help reads like the parser's.
const std::array Rows{
    RenderOptionRow{"o", "output", "PATH",
                    "Write the picture to PATH (one input only); its extension chooses the format when --format is absent."},
    RenderOptionRow{"f", "format", "FORMAT",
                    "Picture format: bmp, gif, jpg, png or webp (default: the format in the file's name, \"-GIF.glm\" "
                    "and so on; GIF when it has none)."},
    RenderOptionRow{"t", "text", "TEXT", "Draw TEXT instead of the picture's text."},
    RenderOptionRow{nullptr, "text-file", "FILE", "Draw the text of FILE (UTF-8) instead of the picture's text."},
    RenderOptionRow{nullptr, "no-parameter-file", nullptr, "Write only the picture, no parameter file beside it."},
    RenderOptionRow{"q", "quiet", nullptr, "Say nothing about the files made; warnings and errors still show."},
    RenderOptionRow{"j", "jobs", "N", "Render N pictures at a time (default: %1, the number of cores).", Number::Cores},
    RenderOptionRow{nullptr, "strict", nullptr,
                    "Refuse a picture whose size differs from the size in its file or, with --fonts-only, whose font "
                    "DIR does not hold."},
    RenderOptionRow{nullptr, "shard", "K/N",
                    "Render only shard K of N (0 <= K < N): the inputs whose place in the sorted list of inputs is K "
                    "modulo N. N runs with K = 0 to N-1 make the whole batch, each picture once."},
    RenderOptionRow{nullptr, "manifest", "FILE",
                    "Write one JSON line per input to FILE (\"-\": standard output) as its picture finishes: the input, "
                    "its status, each file written with its size and SHA-256, the drawn size and the messages."},
    RenderOptionRow{nullptr, "transparent", nullptr,
                    "Write the picture with a transparent background (PNG, GIF, WebP), whatever the file says."},
    RenderOptionRow{nullptr, "opaque", nullptr, "Write the picture on its background colour, whatever the file says."},
    RenderOptionRow{nullptr, "scale", "N",
                    "Also write the picture N times larger (2 to %1) for screens of high density, as NAME@Nx.EXT beside "
                    "NAME.EXT (default: 1, none).",
                    Number::LargestScale},
    RenderOptionRow{nullptr, "fonts", "DIR",
                    "Use the font files in DIR (.ttf, .otf, .ttc, Type 1) besides the installed fonts; a family DIR "
                    "holds is drawn from DIR only."},
    RenderOptionRow{nullptr, "fonts-only", "DIR",
                    "Use only the font files in DIR, for the picture's font, its substitute and characters it lacks "
                    "alike: the same DIR gives the same pictures on any machine. A font DIR does not hold is a warning, "
                    "under --strict an error."},
    // The parser's own words for the options it adds.
    RenderOptionRow{"h", "help", nullptr, "Displays help on commandline options.", Number::None, Kind::Help},
    RenderOptionRow{nullptr, "help-all", nullptr, "Displays help including Qt specific options.", Number::None,
                    Kind::HelpAll},
    RenderOptionRow{"v", "version", nullptr, "Displays version information.", Number::None, Kind::Version},
};

}  // namespace

// This line takes the place of the parser's own first line, which is built from the program's
// path.
const char RenderUsageLine[] = "Usage: glimmerset render [options] FILE.glm...";
const char RenderDescription[] =
    "Renders the picture a parameter file describes and writes it, with a new\n"
    "parameter file beside it, as the program's Save does.";
const char RenderArgumentName[] = "FILE.glm";
const char RenderArgumentSyntax[] = "FILE.glm...";
const char RenderArgumentDescription[] = "Parameter files written by the program.";

// The span views the static table, so it and any row pointer taken from it stay valid for the
// whole run.
std::span<const RenderOptionRow> renderOptionRows() { return Rows; }

const RenderOptionRow* renderOptionNamed(const std::string& name)
{
    // The search is linear. A name matches a row's one-letter name, skipped where it is null, or
    // its long name, so "o" and "output" give the same row. The table's names hold no dashes, so a
    // name must come without its "-" or "--".
    for (const RenderOptionRow& row : Rows)
        if ((row.shortName && name == row.shortName) || name == row.longName)
            return &row;
    // Null for any name that no row has. No two rows share a name, so the first match is the only
    // one.
    return nullptr;
}

std::string renderOptionDescription(const RenderOptionRow& row, int cores)
{
    std::string text = row.description;
    if (row.number == Number::None)
        return text;
    // Only the first "%1" is replaced. For the jobs row on an 8-core machine, "(default: %1, the
    // number of cores)" becomes "(default: 8, the number of cores)". The scale row gets
    // MaxPictureScale instead.
    const std::size_t place = text.find("%1");
    if (place != std::string::npos)
        text.replace(place, 2, std::to_string(row.number == Number::Cores ? cores : MaxPictureScale));
    return text;
}

std::string renderHelpText(int cores)
{
    std::vector<HelpEntry> options;
    // Each row gives one help entry: its names with the short one first, its value name (empty for
    // a flag) and its filled-in description.
    for (const RenderOptionRow& row : Rows) {
        std::vector<std::string_view> names;
        if (row.shortName)
            names.push_back(row.shortName);
        names.push_back(row.longName);
        options.push_back({helpOptionNames(names, row.valueName ? row.valueName : ""), renderOptionDescription(row, cores)});
    }
    // The positional argument is listed once, with the same name and description that the parser
    // is given.
    return helpInParserLayout(RenderUsageLine, RenderDescription, options,
                              {{RenderArgumentName, RenderArgumentDescription}});
}
