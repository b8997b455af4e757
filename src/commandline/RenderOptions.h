#pragma once
// The options of "glimmerset render [options] FILE.glm...".

#include "commandline/Shards.h"
#include "picture/TextImageParams.h"

#include <QString>
#include <QStringList>
#include <optional>

struct RenderOptions {
    QStringList inputs;                  // parameter files, in the order given
    QString output;                      // -o: the base name for the one input, or empty
    std::optional<ImageFormat> format;   // -f, or the output's extension; none: each input's own
    std::optional<QString> text;         // -t: the replacement text
    QString textFile;                    // --text-file: where to read the replacement text
    bool writeParameterFile = true;
    bool quiet = false;
    bool strict = false;
    int jobs = 1;
    Shard shard;                         // --shard K/N: this run's part of the inputs
    QString manifest;                    // --manifest: where the JSON lines go ("-": standard output)
    std::optional<bool> transparent;     // --transparent / --opaque; none: as each file says
    int scale = 1;                       // --scale N: also the picture N times larger, NAME@Nx.EXT
    QString fontFolder;                  // --fonts or --fonts-only: a folder of font files, or empty
    bool fontsOnly = false;              // --fonts-only: the folder's fonts and no others
};

struct RenderCommandLine {
    enum class Action { Render, Help, Version, UsageError };
    Action action = Action::UsageError;
    RenderOptions options;
    QString text;  // the help or version text, or what is wrong with the usage
};

// The largest number of parallel jobs accepted.
inline constexpr int MaxRenderJobs = 256;

// "glimmerset" and the program's version: what --version prints, for the
// render command and the window program alike.
QString programVersionLine();

// Parses the arguments that follow "render". `cores` is the default for --jobs.
RenderCommandLine parseRenderCommandLine(const QStringList& arguments, int cores);
