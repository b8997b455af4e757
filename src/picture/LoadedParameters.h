#pragma once
// What loading a parameter file into the editor sets: the parameters as the
// controls take them, and the shadow position the preview label is sized
// with, so that the preview draws exactly the picture the render command
// makes from the same file.
//
// The window sizes its picture with the shadow position of the last
// re-sizing, which the file does not keep, and the memo's text may end in a
// line break the file leaves out; the recorded size tells both (see
// RecordPicture), and the editor takes them back from it.

#include "picture/ParameterRows.h"

#include <QSize>
#include <QString>

struct ParametersToLoad {
    TextImageParams params;  // the text as the memo held it
    // The shadow position the label is sized with before it takes the
    // file's own (a change of position alone does not re-size the label).
    ShadowPosition sizingPosition = ShadowPosition::RightBottom;
    QSize size;          // the picture's size as drawn here
    QSize recordedSize;  // as the file records it
    bool sizeAsRecorded = false;
    QString fontUsed;    // the family the font system draws the text with
    ImageFormat format = InitialImageFormat;  // from the file's name, as the render command takes it
};

ParametersToLoad parametersToLoad(const ParameterRecord& record, const QString& path, qreal dotsPerInch);
