// The yardstick of the render command's start-up cost: a program that only
// draws "Hello, world" at 22 pt with the renderer and encodes it, as PNG, to
// the file it is given. No parameter file is read or written.

#include "app/DesignFonts.h"
#include "picture/PictureRenderer.h"
#include "picture/ScreenMetrics.h"
#include "picture/encoders/PictureEncoder.h"

#include <QFile>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegisterDesignFonts();
    if (argc < 2)
        return 2;
    TextImageParams params = initialParams();
    params.Text = QStringLiteral("Hello, world");
    const LabelLook look = lookFromParams(params, screenDotsPerInch());
    const TextBlock block(look.text, look.font);
    const QImage picture = renderLabel(look, block, labelSizeFor(block.extent(), look.shadowSize, look.shadowPos));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    encodePicture(ImageFormat::Png, picture, file);
    return 0;
}
