/*
 * Turns the words after "render" into a RenderCommandLine. It builds a QCommandLineParser from the
 * option table, parses, and then checks each option in a fixed order. The first misuse stops it
 * with a UsageError whose text names the problem. Help and version are answered before the inputs
 * are checked, so "render --help" needs no files. Pairs that conflict, such as --text with
 * --text-file or --transparent with --opaque, are refused rather than letting one win. The action
 * becomes Render only after every check has passed.
 */
#include "commandline/RenderOptions.h"

#include "commandline/OutputNames.h"
#include "commandline/ProgramVersion.h"
#include "commandline/RenderOptionTable.h"
#include "picture/ParameterFile.h"

#include <QCommandLineParser>

namespace {

// The result carries only the action and the message; its options keep their defaults.
RenderCommandLine usageError(const QString& what)
{
    RenderCommandLine line;
    line.action = RenderCommandLine::Action::UsageError;
    line.text = what;
    return line;
}

// QCommandLineParser's help starts with a usage line built from the program's
// path; the command's own usage line takes its place.
QString helpText(const QCommandLineParser& parser)
{
    // Everything from the first line break on is kept, so the parser's description and option list
    // follow the command's own usage line.
    QString help = parser.helpText();
    const qsizetype firstLineEnd = help.indexOf(QChar(u'\n'));
    return QString::fromUtf8(RenderUsageLine) + help.mid(firstLineEnd);
}

}  // namespace

QString programVersionLine() { return QString::fromUtf8(ProgramVersionLine); }

RenderCommandLine parseRenderCommandLine(const QStringList& arguments, int cores)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(RenderDescription));
    // Own rows become options with both names, a description filled in for `cores`, and a value
    // name only where the row has one. The help and version options come from the parser itself.
    for (const RenderOptionRow& row : renderOptionRows()) {
        switch (row.kind) {
        case RenderOptionRow::Kind::Own: {
            QStringList names;
            if (row.shortName)
                names << QString::fromUtf8(row.shortName);
            names << QString::fromUtf8(row.longName);
            const QString description = QString::fromStdString(renderOptionDescription(row, cores));
            parser.addOption(row.takesValue() ? QCommandLineOption(names, description, QString::fromUtf8(row.valueName))
                                              : QCommandLineOption(names, description));
            break;
        }
        case RenderOptionRow::Kind::Help:
            parser.addHelpOption();  // with --help-all
            break;
        // Nothing is added here: the help option already brings --help-all with it.
        case RenderOptionRow::Kind::HelpAll:
            break;
        case RenderOptionRow::Kind::Version:
            parser.addVersionOption();
            break;
        }
    }
    parser.addPositionalArgument(QString::fromUtf8(RenderArgumentName), QString::fromUtf8(RenderArgumentDescription),
                                 QString::fromUtf8(RenderArgumentSyntax));
    // The options by their long names, as the table has them.
    const QString output = QStringLiteral("output"), format = QStringLiteral("format"), text = QStringLiteral("text"),
                  textFile = QStringLiteral("text-file"), noParameterFile = QStringLiteral("no-parameter-file"),
                  quiet = QStringLiteral("quiet"), jobs = QStringLiteral("jobs"), strict = QStringLiteral("strict"),
                  shard = QStringLiteral("shard"), manifest = QStringLiteral("manifest"),
                  transparent = QStringLiteral("transparent"), opaque = QStringLiteral("opaque"),
                  scale = QStringLiteral("scale"), fonts = QStringLiteral("fonts"), fontsOnly = QStringLiteral("fonts-only"),
                  help = QStringLiteral("help"), version = QStringLiteral("version");

    // The first argument stands for the program and is not parsed.
    if (!parser.parse(QStringList{QStringLiteral("glimmerset")} + arguments))
        return usageError(parser.errorText());

    // Each check below returns on its first failure, so a command line with several mistakes
    // reports only the earliest of them in this order.
    RenderCommandLine line;
    // Help is checked before version and before the inputs, so "--help --version" prints the help.
    if (parser.isSet(help)) {
        line.action = RenderCommandLine::Action::Help;
        line.text = helpText(parser);
        return line;
    }
    if (parser.isSet(version)) {
        line.action = RenderCommandLine::Action::Version;
        line.text = programVersionLine();
        return line;
    }

    RenderOptions& o = line.options;
    o.inputs = parser.positionalArguments();
    // A render needs at least one input; without one the command line is a usage error even when
    // every option is well formed.
    if (o.inputs.isEmpty())
        return usageError(QStringLiteral("No parameter file given."));
    o.output = parser.value(output);
    // value() is empty both when the option is absent and when it was given empty, and isSet tells
    // the two apart. So "-o ''" is refused, while no -o at all leaves the output empty.
    if (parser.isSet(output) && o.output.isEmpty())
        return usageError(QStringLiteral("--output needs a file name."));
    // One output name cannot serve several inputs: "-o a.png x.glm y.glm" is refused and reports
    // 2.
    if (!o.output.isEmpty() && o.inputs.size() > 1)
        return usageError(QStringLiteral("--output takes one parameter file, %1 were given.").arg(o.inputs.size()));
    // An explicit --format is used even when the output has another extension: with "-f png -o
    // out.gif" the format is PNG.
    if (parser.isSet(format)) {
        o.format = formatOfWord(parser.value(format));
        if (!o.format)
            return usageError(QStringLiteral("Unknown format \"%1\": use bmp, gif, jpg, png or webp.").arg(parser.value(format)));
    } else if (!o.output.isEmpty()) {
        // An extension no format matches, such as "out.xyz", is refused, because removing its
        // extension changes the name.
        o.format = formatOfPictureName(o.output);
        // By the export's rule for extensions, so "out" (none) keeps the default format.
        if (!o.format && replaceExtension(o.output, QString()) != o.output)
            return usageError(QStringLiteral("Cannot tell the format of \"%1\": give --format.").arg(o.output));
    }
    if (parser.isSet(text) && parser.isSet(textFile))
        return usageError(QStringLiteral("Give --text or --text-file, not both."));
    // text is set only when --text is given, so --text "" draws an empty text, while an absent
    // --text keeps the picture's own.
    if (parser.isSet(text))
        o.text = parser.value(text);
    o.textFile = parser.value(textFile);
    if (parser.isSet(textFile) && o.textFile.isEmpty())
        return usageError(QStringLiteral("--text-file needs a file name."));
    o.writeParameterFile = !parser.isSet(noParameterFile);
    o.quiet = parser.isSet(quiet);
    o.strict = parser.isSet(strict);
    // Unless --jobs is given, the default is the core count, raised to 1 when that count is zero
    // or negative.
    o.jobs = std::max(1, cores);
    if (parser.isSet(jobs)) {
        bool number = false;
        // toInt fails on text such as "4x" or "" and leaves number false. A count outside the
        // range, such as "--jobs 300", is refused as well.
        o.jobs = parser.value(jobs).toInt(&number);
        if (!number || o.jobs < 1 || o.jobs > MaxRenderJobs)
            return usageError(QStringLiteral("--jobs needs a number from 1 to %1.").arg(MaxRenderJobs));
    }
    if (parser.isSet(shard)) {
        // shardOfText decides what a valid K/N is. Any text it rejects, such as "4/4", is quoted
        // back in the error.
        const std::optional<Shard> part = shardOfText(parser.value(shard));
        if (!part)
            return usageError(QStringLiteral("--shard needs K/N with 0 <= K < N, such as 0/4; \"%1\" is not.").arg(parser.value(shard)));
        o.shard = *part;
    }
    o.manifest = parser.value(manifest);
    if (parser.isSet(manifest) && o.manifest.isEmpty())
        return usageError(QStringLiteral("--manifest needs a file name, or \"-\" for standard output."));
    if (parser.isSet(transparent) && parser.isSet(opaque))
        return usageError(QStringLiteral("Give --transparent or --opaque, not both."));
    // transparent stays unset unless one of the two options is given, so each file's own setting
    // is kept. When one is given, the value is true for --transparent and false for --opaque.
    if (parser.isSet(transparent) || parser.isSet(opaque))
        o.transparent = parser.isSet(transparent);
    if (parser.isSet(scale)) {
        bool number = false;
        // A scale of 1 is accepted and adds no larger picture. The upper bound is MaxPictureScale,
        // the same number the help shows.
        o.scale = parser.value(scale).toInt(&number);
        if (!number || o.scale < 1 || o.scale > MaxPictureScale)
            return usageError(QStringLiteral("--scale needs a number from 1 to %1.").arg(MaxPictureScale));
    }
    // Counting values rather than using isSet also refuses one option given twice, such as
    // "--fonts a --fonts b".
    if (parser.values(fonts).size() + parser.values(fontsOnly).size() > 1)
        return usageError(QStringLiteral("Give one font folder, with --fonts or --fonts-only."));
    o.fontsOnly = parser.isSet(fontsOnly);
    // The folder comes from whichever of the two options was given, and fontsOnly also picks the
    // option name used in the error below.
    o.fontFolder = parser.value(o.fontsOnly ? fontsOnly : fonts);
    if ((parser.isSet(fonts) || o.fontsOnly) && o.fontFolder.isEmpty())
        return usageError(QStringLiteral("--%1 needs a folder.").arg(QLatin1String(o.fontsOnly ? "fonts-only" : "fonts")));
    line.action = RenderCommandLine::Action::Render;
    return line;
}
