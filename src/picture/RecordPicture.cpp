#include "picture/RecordPicture.h"

// Rebuilds a picture from a parameter record and matches its size to the recorded one. It tries
// the layout as it is, then any of the four shadow positions, then the text with a trailing line
// break added; a replaced text skips the matching.
RecordPicture recordPicture(const ParameterRecord& record, qreal dotsPerInch, bool textReplaced)
{
    RecordPicture picture;
    picture.look = lookFromParams(record.params, dotsPerInch);
    picture.block = TextBlock(picture.look.text, picture.look.font);
    picture.size = labelSizeFor(picture.block.extent(), picture.look.shadowSize, picture.look.shadowPos);
    picture.sizeAsRecorded = picture.size == record.pictureSize;
    if (picture.sizeAsRecorded || textReplaced)
        return picture;

    const auto recordedWithAnyPosition = [&](const TextBlock& block) {
        for (int position = 0; position < 4; ++position)
            if (labelSizeFor(block.extent(), picture.look.shadowSize, ShadowPosition(position)) == record.pictureSize)
                return true;
        return false;
    };
    if (recordedWithAnyPosition(picture.block)) {
        // The recorded size is taken while the look keeps its own shadow position.
        picture.size = record.pictureSize;
        picture.sizeAsRecorded = true;
        return picture;
    }
    // The text as the memo held it, with the line break the file leaves out.
    const QString withBreak = picture.look.text + QStringLiteral("\r\n");
    TextBlock block(withBreak, picture.look.font);
    if (recordedWithAnyPosition(block)) {
        picture.look.text = withBreak;
        picture.block = std::move(block);
        picture.size = record.pictureSize;
        picture.sizeAsRecorded = true;
    }
    // When nothing matches, the laid-out size stays and sizeAsRecorded is false.
    return picture;
}
