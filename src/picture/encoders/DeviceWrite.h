#pragma once
// Writing encoded bytes to the output device. A device may accept fewer bytes
// than offered (a pipe, a socket, a nearly full disk); everything is written
// or the call fails with the device's own reason.

#include "localisation/LangText.h"

#include <QString>
#include <QtGlobal>

class QIODevice;

// Writes all `size` bytes. Returns false and sets `error` when the device
// refuses them. Never throws: the libraries' write callbacks call it.
bool writeToDevice(QIODevice& device, const char* data, qint64 size, BothLanguages& error);

// The same, raising EncodeError on failure.
void writeToDeviceOrThrow(QIODevice& device, const char* data, qint64 size);

// The message for a device that refused bytes.
BothLanguages deviceWriteMessage(const QIODevice& device);
