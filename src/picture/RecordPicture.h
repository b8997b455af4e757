#pragma once
// The picture a parameter file describes, laid out at the size the window
// had when it was saved.
//
// The window's picture size follows the shadow position stored at the last
// re-sizing, which the file does not keep, and a text that ended in a line
// break is written without it. Both leave their trace in the recorded width
// and height, so the layout that gives exactly those is the one the window
// drew. When none does (other fonts, a cut line), the picture takes the
// size the sizing rule gives for the parameters as they stand.

#include "picture/ParameterRows.h"
#include "picture/PictureRenderer.h"

struct RecordPicture {
    LabelLook look;
    TextBlock block;
    QSize size;
    bool sizeAsRecorded = false;  // the size equals the record's width and height
};

// `textReplaced`: the text is not the record's own, so its size cannot be
// compared and the sizing rule decides.
RecordPicture recordPicture(const ParameterRecord& record, qreal dotsPerInch, bool textReplaced);
