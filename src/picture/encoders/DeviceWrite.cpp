/*
 * Turns a device's refusal into a message in both languages, and writes a buffer through
 * QIODevice::write in a loop until all of it is taken. writeToDevice reports failure by its return
 * value, and writeToDeviceOrThrow turns that into an EncodeError.
 */
#include "picture/encoders/DeviceWrite.h"

#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"

#include <QIODevice>

BothLanguages deviceWriteMessage(const QIODevice& device)
{
    const QString reason = device.errorString();
    // An empty reason, or Qt's generic "Unknown error", is replaced by the program's own wording.
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        return BothLanguages::of(lt::PictureNotWritten).arg(BothLanguages::of(lt::DeviceRefusedData));
    return BothLanguages::of(lt::PictureNotWritten).arg(reason);
}

bool writeToDevice(QIODevice& device, const char* data, qint64 size, BothLanguages& error)
{
    if (!device.isOpen() || !device.isWritable()) {
        error = BothLanguages::of(lt::PictureNotWritten).arg(BothLanguages::of(lt::OutputNotOpen));
        return false;
    }
    while (size > 0) {
        const qint64 written = device.write(data, size);
        // Zero counts as failure too, so a device that takes nothing cannot keep the loop
        // spinning.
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
    BothLanguages error;
    if (!writeToDevice(device, data, size, error))
        throw EncodeError(error);
}
