/*
 * Encodes text into QR modules with libqrencode when the build includes it, then paints them at a
 * whole-pixel scale. Without the library every text encodes to nothing, and the picture is null.
 */
#include "kit/QrCode.h"

#include <QPainter>

#ifdef GLIMMERSET_HAVE_QRENCODE
#include <qrencode.h>
#endif

#include <memory>

namespace {
constexpr int QuietModules = 2;
}

QrModules EncodeQr(const QString& text)
{
    QrModules modules;
#ifdef GLIMMERSET_HAVE_QRENCODE
    const QByteArray bytes = text.toUtf8();
    std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!code)
        return modules;
    modules.side = code->width;
    modules.dark.resize(std::size_t(code->width) * std::size_t(code->width));
    for (std::size_t i = 0; i < modules.dark.size(); ++i)
        modules.dark[i] = (code->data[i] & 1) != 0;
#else
    Q_UNUSED(text);
#endif
    return modules;
}

QImage QrCodeImage(const QString& text, int side)
{
    const QrModules modules = EncodeQr(text);
    if (modules.side == 0)
        return {};
    // For example, 21 modules plus 4 quiet ones in 200 pixels give a scale of 8; the code then
    // takes 168 pixels, and an offset of 16 centres it.
    const int scale = side / (modules.side + 2 * QuietModules);
    if (scale < 1)
        return {};
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const int offset = (side - modules.side * scale) / 2;
    QPainter painter(&picture);
    for (int y = 0; y < modules.side; ++y)
        for (int x = 0; x < modules.side; ++x)
            if (modules.at(x, y))
                painter.fillRect(offset + x * scale, offset + y * scale, scale, scale, Qt::black);
    return picture;
}
