#include "picture/encoders/EncoderInput.h"

#include "picture/encoders/EncodeError.h"

QImage encoderInput(const QImage& picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        throw EncodeError(QStringLiteral("The picture is empty and cannot be written"));
    if (picture.format() == QImage::Format_RGB32)
        return picture;
    QImage converted = picture.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull())
        throw EncodeError(QStringLiteral("Not enough memory to prepare the picture for writing"));
    return converted;
}
