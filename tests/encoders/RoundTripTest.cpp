// Every encoder's file read back by Qt's own readers: the right size, opaque,
// and the same pixels (exactly for BMP, PNG and a GIF of few colours; within
// a small mean error for JPEG).

#include "EncoderFixtures.h"

#include "picture/encoders/JpegEncoder.h"
#include "picture/encoders/PictureEncoder.h"
#include "picture/encoders/WebpEncoder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Parameterised over FormatCase, instantiated below for every format from allFormats().
class RoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RoundTrip, ReadsBackAtItsSizeAsAnOpaquePictureOfItsFormat)
{
    const FormatCase& fc = GetParam();
    for (const QImage& source : {smallPicture(), renderedText(QStringLiteral("Glimmerset"), 22, 3)}) {
        const QByteArray bytes = encode(fc.write, source);
        EXPECT_EQ(formatOfBytes(bytes), QByteArray(fc.qtName));
        // WebP goes through decodeWebp; every other format goes through Qt's reader named by
        // qtName.
        const QImage decoded = fc.format == ImageFormat::Webp ? decodeWebp(bytes) : QImage::fromData(bytes, fc.qtName);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.size(), source.size());
        // Opacity is only checked when the decoded image has an alpha channel at all.
        if (decoded.hasAlphaChannel()) {
            for (int y = 0; y < decoded.height(); ++y)
                for (int x = 0; x < decoded.width(); ++x)
                    ASSERT_EQ(qAlpha(decoded.pixel(x, y)), 255) << "at " << x << "," << y;
        }
    }
}

TEST_P(RoundTrip, ReadsAPictureOfAnotherPixelFormatAsItsOpaqueColours)
{
    const FormatCase& fc = GetParam();
    const QImage source = smallPicture();
    // The bytes must not depend on the input pixel format: RGB888 and premultiplied ARGB copies of
    // the same opaque picture must encode identically to the original.
    EXPECT_EQ(encode(fc.write, source.convertToFormat(QImage::Format_RGB888)), encode(fc.write, source));
    EXPECT_EQ(encode(fc.write, source.convertToFormat(QImage::Format_ARGB32_Premultiplied)), encode(fc.write, source));
}

TEST_P(RoundTrip, FormatCodeSelectsItsWriter)
{
    const FormatCase& fc = GetParam();
    const QImage source = smallPicture();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Dispatching by format code must give exactly the bytes of that format's own writer.
    encodePicture(fc.format, source, buffer);
    EXPECT_EQ(bytes, encode(fc.write, source));
}

INSTANTIATE_TEST_SUITE_P(Encoders, RoundTrip, ::testing::ValuesIn(allFormats()),
                         [](const auto& info) { return formatCaseName(info.param); });

class LosslessRoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LosslessRoundTrip, KeepsEveryPixel)
{
    const FormatCase& fc = GetParam();
    const QImage text = renderedText(QStringLiteral("Glimmerset & Co."), 22, 0);
    // Black antialiased text on white: grey levels only, so GIF must keep them too.
    ASSERT_LE(distinctColours(text), 256);
    ASSERT_GT(distinctColours(text), 2);
    // A 1 x 1 picture covers the smallest possible size.
    const QImage onePixel = pixelPicture(1, 1, [](int, int) { return QRgb(0x123456); });
    for (const QImage& source : {smallPicture(), text, onePixel}) {
        const QImage decoded = decodeWithQt(encode(fc.write, source), fc.qtName);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(differingPixels(decoded, source), 0) << source.width() << " x " << source.height();
    }
}

// Every format except JPEG, which is checked by mean error instead.
std::vector<FormatCase> losslessFormats()
{
    std::vector<FormatCase> formats;
    for (const FormatCase& fc : allFormats())
        if (fc.format != ImageFormat::Jpeg)
            formats.push_back(fc);
    return formats;
}

INSTANTIATE_TEST_SUITE_P(Encoders, LosslessRoundTrip, ::testing::ValuesIn(losslessFormats()),
                         [](const auto& info) { return formatCaseName(info.param); });

// The WebP files are read by the reference decoder, dwebp, as exactly the
// drawn pixels.
TEST(WebpRoundTrip, TheReferenceDecoderReadsTheDrawnPixels)
{
    const QString dwebp = QStandardPaths::findExecutable(QStringLiteral("dwebp"));
    // The test fails rather than skips when dwebp is not on the PATH.
    ASSERT_FALSE(dwebp.isEmpty()) << "dwebp (Debian package webp) is needed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The text includes CR LF and Cyrillic letters.
    for (const QImage& source : {smallPicture(), renderedText(QStringLiteral("Glimmerset\r\nПривет"), 30, 3)}) {
        const QString webp = folder.filePath(QStringLiteral("p.webp"));
        const QString ppm = folder.filePath(QStringLiteral("p.ppm"));
        QFile file(webp);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encode(writeWebp, source));
        file.close();
        QProcess decoder;
        // dwebp writes its decoded output as a PPM file to the path after -o.
        decoder.start(dwebp, {webp, QStringLiteral("-ppm"), QStringLiteral("-o"), ppm});
        ASSERT_TRUE(decoder.waitForFinished(30000));
        ASSERT_EQ(decoder.exitCode(), 0) << decoder.readAllStandardError().toStdString();
        const QImage decoded = QImage(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(differingPixels(decoded, source), 0) << source.width() << " x " << source.height();
    }
}

// Sums the absolute red, green and blue differences and divides by three times the pixel count.
// One pixel off by 3 in red alone gives 3 / 3 = 1.0. The picture b must be at least as large as a.
double meanChannelError(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(JpegRoundTrip, DiffersOnlyByASmallMeanError)
{
    // Sharp coloured edges are the hardest case for JPEG's halved colour resolution.
    // How large the error is depends on how many edges the font draws, so the
    // yardstick is the same picture through Qt's own JPEG writer at the same quality.
    const QImage text = renderedText(QStringLiteral("Glimmerset"), 48, 4, 0x808000);
    // Channels stay within 0 to 255: red up to 4 × 63 = 252, green up to 5 × 47 = 235, blue down
    // to 255 − 126 = 129.
    const QImage gradient = pixelPicture(64, 48, [](int x, int y) { return qRgb(4 * x, 5 * y, 255 - 2 * x) & 0xFFFFFF; });
    for (const QImage& source : {text, gradient}) {
        const QImage decoded = decodeWithQt(encode(writeJpeg, source), "JPEG");
        ASSERT_EQ(decoded.size(), source.size());
        QByteArray qtBytes;
        QBuffer qtBuffer(&qtBytes);
        qtBuffer.open(QIODevice::WriteOnly);
        // Qt's own JPEG writer at quality 90 gives the yardstick error for this same picture.
        ASSERT_TRUE(source.save(&qtBuffer, "JPEG", 90));
        const double yardstick = meanChannelError(decodeWithQt(qtBytes, "JPEG"), source);
        const double error = meanChannelError(decoded, source);
        // The encoder may exceed the yardstick by 10% plus 0.1 of a level per channel.
        EXPECT_LT(error, yardstick * 1.1 + 0.1) << source.width() << " x " << source.height();
        EXPECT_GT(differingPixels(decoded, source), 0);  // it is lossy: the comparison itself works
    }
}

}  // namespace
