#include "launcher/ClearAnswers.h"

#include "commandline/ProgramVersion.h"
#include "commandline/RenderOptionTable.h"
#include "localisation/LauncherTexts.h"

#include <string_view>

namespace {

std::string line(std::string_view text)
{
    std::string out(text);
    out += '\n';
    return out;
}

// "glimmerset [FILE.glm]": the first -h, --help, -v or --version decides, as
// long as only parameter files come before it. A toolkit option, "--" or an
// unknown option before it is the full program's to judge.
std::optional<std::string> windowAnswer(int argc, const char* const* argv, LanguageIndex messages)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help")
            return line(lt::WindowHelp.utf8(messages));
        if (argument == "-v" || argument == "--version")
            return line(ProgramVersionLine);
        if (argument.starts_with('-') && argument != "-")
            return std::nullopt;
    }
    return std::nullopt;
}

// "glimmerset render ...", read as the command's parser reads it: every
// option anywhere on the line, an option's value in the next argument or
// after "=" (so "-t --help" draws the text "--help"); help before version.
// Only one-letter options on their own and long options the table names
// are read; combined letters ("-qj4"), "--", --help-all, an unknown option,
// a value missing or given to an option that takes none go to the full program.
std::optional<std::string> renderAnswer(int argc, const char* const* argv, int cores)
{
    bool help = false, version = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with('-') || argument == "-")
            continue;  // a parameter file
        const bool isLong = argument.starts_with("--");
        if (!isLong && argument.size() != 2)
            return std::nullopt;
        std::string_view name = argument.substr(isLong ? 2 : 1);
        const std::size_t equals = isLong ? name.find('=') : std::string_view::npos;
        const bool valueAttached = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const RenderOptionRow* row = name.empty() ? nullptr : renderOptionNamed(std::string(name));
        // A long option by its long name, a short one by its letter.
        if (!row || (isLong ? name != row->longName : row->shortName == nullptr || name != row->shortName))
            return std::nullopt;
        if (row->takesValue()) {
            if (!valueAttached && ++i >= argc)
                return std::nullopt;
            continue;
        }
        if (valueAttached)
            return std::nullopt;
        switch (row->kind) {
        case RenderOptionRow::Kind::Help: help = true; break;
        case RenderOptionRow::Kind::Version: version = true; break;
        case RenderOptionRow::Kind::HelpAll: return std::nullopt;
        case RenderOptionRow::Kind::Own: break;
        }
    }
    if (help)
        return line(renderHelpText(cores));
    if (version)
        return line(ProgramVersionLine);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> clearAnswer(int argc, const char* const* argv, LanguageIndex messages, int cores)
{
    if (argc > 1 && std::string_view(argv[1]) == "render")
        return renderAnswer(argc, argv, cores);
    return windowAnswer(argc, argv, messages);
}
