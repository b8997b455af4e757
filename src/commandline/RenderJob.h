#pragma once
// One parameter file made into a picture: read, drawn at the size it
// records, checked and written through the same export as the window's Save.
// Runs on any thread; it touches nothing shared.

#include "localisation/LangText.h"
#include "picture/PictureExport.h"
#include "picture/RecordPicture.h"
#include "picture/TextImageParams.h"

#include <QString>
#include <QSize>
#include <QStringList>
#include <optional>

// A picture larger than this goes to the disk while it is encoded rather
// than waiting in memory, where a BMP would hold it a second time.
inline constexpr qsizetype LargestPictureHeldBytes = 32 * 1024 * 1024;

struct RenderRequest {
    QString input;                       // the parameter file
    QString output;                      // the base name to write, or empty for the input's own
    std::optional<ImageFormat> format;   // none: the format in the input's name, GIF without one
    std::optional<QString> text;         // replaces the picture's text
    bool writeParameterFile = true;
    bool strict = false;
    std::optional<bool> transparent;     // none: as the file says
    int scale = 1;                       // above 1: also the picture that many times larger
    qreal dotsPerInch = 96.0;
    LanguageIndex messages = English;
    std::optional<QStringList> onlyFamilies;  // --fonts-only: the families of the font folder
    QString refusal;  // when set, the input is not read and this says why
};

// What a request writes: the format, the base name the export is given and
// the files that come of it.
struct RenderTarget {
    ImageFormat format = InitialImageFormat;
    QString base;
    ExportFileNames names;
    int scale = 1;
    QString scaledPicture;  // NAME@Nx.EXT when the scale is above 1
};
RenderTarget renderTarget(const RenderRequest& request);

struct RenderResult {
    bool made = false;
    QStringList problems;  // warnings and errors, shown always
    QString report;        // what was written, shown unless quiet
    QString input;         // the parameter file as given
    QStringList written;   // the files written: the picture, then its parameter file
    QSize drawnSize;       // the picture's size, once it was drawn
};

// A parameter file read, drawn and encoded, nothing written yet: the
// processor's part of the work. Without files it was refused, and the
// result says why, or (a very large picture) it is already written.
struct PreparedRender {
    QString input;  // as the messages show it
    LanguageIndex messages = English;
    RenderResult result;  // the warnings so far, or why nothing is written
    std::optional<EncodedExport> files;
};

// What is drawn once the memory for it is there: everything the picture needs.
struct RenderDrawing {
    TextImageParams params;
    LanguageIndex language = English;  // of the parameter file written
    RecordPicture picture;
    RenderTarget target;
    bool writeParameterFile = true;
};

// The largest picture a drawing holds at once: the scaled one, if any.
QSize largestDrawnSize(const RenderDrawing& drawing);

// The bytes a drawing takes at most (see renderJobBytes): its largest
// picture, the coverage drawn beside it for a transparent one, and the
// design's picture held while a larger one is drawn.
qint64 renderDrawingBytes(const RenderDrawing& drawing);

// A parameter file read and laid out, nothing drawn yet: the size of the
// picture is known. Without a drawing it was refused, and the result says why.
struct MeasuredRender {
    PreparedRender prepared;
    std::optional<RenderDrawing> drawing;
};

MeasuredRender measureRender(const RenderRequest& request);
// The drawing and encoding.
PreparedRender drawRender(MeasuredRender measured);
// Both, one after the other.
PreparedRender prepareRender(const RenderRequest& request);
// The disk's part: the encoded files through the safe writing.
RenderResult writePreparedRender(PreparedRender prepared);
// Both, one after the other.
RenderResult renderParameterFile(const RenderRequest& request);
