#include "commandline/RenderOptions.h"

#include "commandline/OutputNames.h"
#include "picture/ParameterFile.h"

#include <QCommandLineParser>

namespace {

const QString Usage = QStringLiteral("Usage: glimmerset render [options] FILE.glm...");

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
    QString help = parser.helpText();
    const qsizetype firstLineEnd = help.indexOf(QChar(u'\n'));
    return Usage + help.mid(firstLineEnd);
}

}  // namespace

QString programVersionLine() { return QStringLiteral("glimmerset " GLIMMERSET_VERSION); }

RenderCommandLine parseRenderCommandLine(const QStringList& arguments, int cores)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders the picture a parameter file describes and writes it, with a new\n"
        "parameter file beside it, as the program's Save does."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the picture to PATH (one input only); its extension chooses the "
                                                   "format when --format is absent."),
                                    QStringLiteral("PATH"));
    const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")},
                                    QStringLiteral("Picture format: bmp, gif, jpg, png or webp (default: the format in the "
                                                   "file's name, \"-GIF.glm\" and so on; GIF when it has none)."),
                                    QStringLiteral("FORMAT"));
    const QCommandLineOption text({QStringLiteral("t"), QStringLiteral("text")},
                                  QStringLiteral("Draw TEXT instead of the picture's text."), QStringLiteral("TEXT"));
    const QCommandLineOption textFile(QStringLiteral("text-file"),
                                      QStringLiteral("Draw the text of FILE (UTF-8) instead of the picture's text."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption noParameterFile(QStringLiteral("no-parameter-file"),
                                             QStringLiteral("Write only the picture, no parameter file beside it."));
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   QStringLiteral("Say nothing about the files made; warnings and errors still show."));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
                                  QStringLiteral("Render N pictures at a time (default: %1, the number of cores).").arg(cores),
                                  QStringLiteral("N"));
    const QCommandLineOption strict(QStringLiteral("strict"),
                                    QStringLiteral("Refuse a picture whose size differs from the size in its file "
                                                   "or, with --fonts-only, whose font DIR does not hold."));
    const QCommandLineOption shard(QStringLiteral("shard"),
                                   QStringLiteral("Render only shard K of N (0 <= K < N): the inputs whose place in the "
                                                  "sorted list of inputs is K modulo N. N runs with K = 0 to N-1 make the "
                                                  "whole batch, each picture once."),
                                   QStringLiteral("K/N"));
    const QCommandLineOption manifest(QStringLiteral("manifest"),
                                      QStringLiteral("Write one JSON line per input to FILE (\"-\": standard output) as "
                                                     "its picture finishes: the input, its status, each file written with "
                                                     "its size and SHA-256, the drawn size and the messages."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption transparent(QStringLiteral("transparent"),
                                         QStringLiteral("Write the picture with a transparent background (PNG, GIF, "
                                                        "WebP), whatever the file says."));
    const QCommandLineOption opaque(QStringLiteral("opaque"),
                                    QStringLiteral("Write the picture on its background colour, whatever the file says."));
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("Also write the picture N times larger (2 to %1) for screens of high "
                                                  "density, as NAME@Nx.EXT beside NAME.EXT (default: 1, none).")
                                       .arg(MaxPictureScale),
                                   QStringLiteral("N"));
    parser.addOptions({output, format, text, textFile, noParameterFile, quiet, jobs, strict, shard, manifest});
    parser.addOptions({transparent, opaque, scale});
    const QCommandLineOption fonts(QStringLiteral("fonts"),
                                   QStringLiteral("Use the font files in DIR (.ttf, .otf, .ttc, Type 1) besides the installed "
                                                  "fonts; a family DIR holds is drawn from DIR only."),
                                   QStringLiteral("DIR"));
    const QCommandLineOption fontsOnly(QStringLiteral("fonts-only"),
                                       QStringLiteral("Use only the font files in DIR, for the picture's font, its "
                                                      "substitute and characters it lacks alike: the same DIR gives the "
                                                      "same pictures on any machine. A font DIR does not hold is a "
                                                      "warning, under --strict an error."),
                                       QStringLiteral("DIR"));
    parser.addOptions({fonts, fontsOnly});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.glm"), QStringLiteral("Parameter files written by the program."),
                                 QStringLiteral("FILE.glm..."));

    // The first argument stands for the program and is not parsed.
    if (!parser.parse(QStringList{QStringLiteral("glimmerset")} + arguments))
        return usageError(parser.errorText());

    RenderCommandLine line;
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
    if (o.inputs.isEmpty())
        return usageError(QStringLiteral("No parameter file given."));
    o.output = parser.value(output);
    if (parser.isSet(output) && o.output.isEmpty())
        return usageError(QStringLiteral("--output needs a file name."));
    if (!o.output.isEmpty() && o.inputs.size() > 1)
        return usageError(QStringLiteral("--output takes one parameter file, %1 were given.").arg(o.inputs.size()));
    if (parser.isSet(format)) {
        o.format = formatOfWord(parser.value(format));
        if (!o.format)
            return usageError(QStringLiteral("Unknown format \"%1\": use bmp, gif, jpg, png or webp.").arg(parser.value(format)));
    } else if (!o.output.isEmpty()) {
        o.format = formatOfPictureName(o.output);
        // By the export's rule for extensions, so "out" (none) keeps the default format.
        if (!o.format && replaceExtension(o.output, QString()) != o.output)
            return usageError(QStringLiteral("Cannot tell the format of \"%1\": give --format.").arg(o.output));
    }
    if (parser.isSet(text) && parser.isSet(textFile))
        return usageError(QStringLiteral("Give --text or --text-file, not both."));
    if (parser.isSet(text))
        o.text = parser.value(text);
    o.textFile = parser.value(textFile);
    if (parser.isSet(textFile) && o.textFile.isEmpty())
        return usageError(QStringLiteral("--text-file needs a file name."));
    o.writeParameterFile = !parser.isSet(noParameterFile);
    o.quiet = parser.isSet(quiet);
    o.strict = parser.isSet(strict);
    o.jobs = std::max(1, cores);
    if (parser.isSet(jobs)) {
        bool number = false;
        o.jobs = parser.value(jobs).toInt(&number);
        if (!number || o.jobs < 1 || o.jobs > MaxRenderJobs)
            return usageError(QStringLiteral("--jobs needs a number from 1 to %1.").arg(MaxRenderJobs));
    }
    if (parser.isSet(shard)) {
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
    if (parser.isSet(transparent) || parser.isSet(opaque))
        o.transparent = parser.isSet(transparent);
    if (parser.isSet(scale)) {
        bool number = false;
        o.scale = parser.value(scale).toInt(&number);
        if (!number || o.scale < 1 || o.scale > MaxPictureScale)
            return usageError(QStringLiteral("--scale needs a number from 1 to %1.").arg(MaxPictureScale));
    }
    if (parser.values(fonts).size() + parser.values(fontsOnly).size() > 1)
        return usageError(QStringLiteral("Give one font folder, with --fonts or --fonts-only."));
    o.fontsOnly = parser.isSet(fontsOnly);
    o.fontFolder = parser.value(o.fontsOnly ? fontsOnly : fonts);
    if ((parser.isSet(fonts) || o.fontsOnly) && o.fontFolder.isEmpty())
        return usageError(QStringLiteral("--%1 needs a folder.").arg(QLatin1String(o.fontsOnly ? "fonts-only" : "fonts")));
    line.action = RenderCommandLine::Action::Render;
    return line;
}
