#include "picture/encoders/DeviceWrite.h"

#include "picture/encoders/EncodeError.h"

#include <QIODevice>

QString deviceWriteMessage(const QIODevice& device)
{
    const QString reason = device.errorString();
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        return QStringLiteral("The picture could not be written: the device refused the data");
    return QStringLiteral("The picture could not be written: %1").arg(reason);
}

bool writeToDevice(QIODevice& device, const char* data, qint64 size, QString& error)
{
    if (!device.isOpen() || !device.isWritable()) {
        error = QStringLiteral("The picture could not be written: the output is not open for writing");
        return false;
    }
    while (size > 0) {
        const qint64 written = device.write(data, size);
        if (written <= 0) {
            error = deviceWriteMessage(device);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

void writeToDeviceOrThrow(QIODevice& device, const char* data, qint64 size)
{
    QString error;
    if (!writeToDevice(device, data, size, error))
        throw EncodeError(error);
}
