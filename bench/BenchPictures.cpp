/*
 * Builds the parameters and images of the two benchmark pictures, each made on first use and kept
 * in function-local statics for the rest of the process. Each text line repeats one phrase cut to
 * length, and the lines are joined with CRLF.
 */
#include "BenchPictures.h"

#include "picture/LabelLook.h"
#include "picture/PreviewLabel.h"

#include <QStringList>

TextImageParams benchPictureParams(int lines, int charsPerLine, int points, int shadowSize)
{
    const QString phrase = QStringLiteral("Glimmerset picture 0123456789 text line ");
    // The 40-character phrase is repeated enough times to cover the length and then cut: 20
    // characters take one copy, while 40 take two copies (80 characters) cut back to 40.
    const QString line = phrase.repeated(charsPerLine / phrase.size() + 1).left(charsPerLine);
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << line;
    TextImageParams params = initialParams();
    params.Text = text.join(QStringLiteral("\r\n"));
    params.FontSize = points;
    params.ShadowSize = shadowSize;
    params.ShadowPos = ShadowPosition::RightBottom;
    return params;
}

const TextImageParams& benchParams(BenchPicture which)
{
    static const TextImageParams large = benchPictureParams(2, 20, 255, 5);
    static const TextImageParams medium = benchPictureParams(10, 40, 48, 0);
    return which == BenchPicture::Large ? large : medium;
}

QImage drawBenchPicture(const TextImageParams& params)
{
    // The picture comes from the program's own preview label at 96 dpi, not from a bare painter.
    PreviewLabel label;
    label.setLook(lookFromParams(params, 96));
    return label.toImage();
}

const QImage& benchImage(BenchPicture which)
{
    static const QImage large = drawBenchPicture(benchParams(BenchPicture::Large));
    static const QImage medium = drawBenchPicture(benchParams(BenchPicture::Medium));
    return which == BenchPicture::Large ? large : medium;
}
