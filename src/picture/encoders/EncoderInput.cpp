#include "picture/encoders/EncoderInput.h"

#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"

QImage encoderInput(const QImage& picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        throw EncodeError(lt::PictureEmpty);
    if (picture.format() == QImage::Format_RGB32)
        return picture;
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull())
        throw EncodeError(lt::NoMemoryToPrepare);
    return converted;
}
