/*
 * Turns a record read from a parameter file into what the editor loads. It draws the record's
 * picture once at the given density and takes the text, the sizes and the font family from that
 * drawing. It then picks a shadow position whose label size for the drawn block gives the drawn
 * size.
 */
#include "picture/LoadedParameters.h"

#include "commandline/OutputNames.h"
#include "picture/RecordPicture.h"

#include <QFontInfo>

ParametersToLoad parametersToLoad(const ParameterRecord& record, const QString& path, qreal dotsPerInch)
{
    const RecordPicture picture = recordPicture(record, dotsPerInch, false);
    ParametersToLoad loaded;
    loaded.params = record.params;
    loaded.params.Text = picture.look.text;
    loaded.size = picture.size;
    loaded.recordedSize = record.pictureSize;
    loaded.sizeAsRecorded = picture.sizeAsRecorded;
    loaded.fontUsed = QFontInfo(picture.look.font).family();
    loaded.format = formatOfParameterFileName(path).value_or(InitialImageFormat);

    // The file's own position first: with it the window needs no detour.
    const QSize extent = picture.block.extent();
    const int shadowSize = record.params.ShadowSize;
    loaded.sizingPosition = record.params.ShadowPos;
    // The file's own position is tried first, then positions 0 to 3 in order, and the first that
    // gives the drawn size is taken; if none does, the file's position stays.
    if (labelSizeFor(extent, shadowSize, loaded.sizingPosition) != picture.size) {
        for (int position = 0; position < 4; ++position) {
            if (labelSizeFor(extent, shadowSize, ShadowPosition(position)) == picture.size) {
                loaded.sizingPosition = ShadowPosition(position);
                break;
            }
        }
    }
    return loaded;
}
