// Failures while writing a picture: a device that is not open, a device that
// runs full at any point of the file, an empty picture, a picture too large
// for the format. Each raises EncodeError with a clear message; none is
// reported as success.

#include "EncoderFixtures.h"

#include "picture/encoders/EncodeError.h"
#include "picture/encoders/GifEncoder.h"
#include "picture/encoders/JpegEncoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class EncoderFailure : public ::testing::TestWithParam<FormatCase> {};

TEST_P(EncoderFailure, DeviceNotOpenRaisesTheError)
{
    const QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("never-opened")));
    try {
        GetParam().write(smallPicture(), file);
        FAIL() << "no error raised";
    } catch (const EncodeError& e) {
        EXPECT_TRUE(e.message(English).contains(QLatin1String("not open"))) << e.what();
        EXPECT_TRUE(e.message(Russian).contains(QStringLiteral("не открыт для записи"))) << e.what();
    }
    EXPECT_FALSE(file.exists());
}

TEST_P(EncoderFailure, DeviceRunningFullAnywhereRaisesTheDevicesReason)
{
    const FormatCase& fc = GetParam();
    const QImage picture = renderedText(QStringLiteral("Glimmerset\r\nfull disk"), 22, 3);
    const QByteArray whole = encode(fc.write, picture);
    ASSERT_GT(whole.size(), 200);

    // Room for nothing, for part of the header, for half, and for all but the last byte.
    for (const qint64 room : {qint64(0), qint64(1), qint64(50), qint64(whole.size() / 2), qint64(whole.size() - 1)}) {
        FullDevice device(room);
        try {
            fc.write(picture, device);
            ADD_FAILURE() << "no error with room for " << room << " of " << whole.size() << " bytes";
        } catch (const EncodeError& e) {
            // The system's own reason, in both languages' messages.
            EXPECT_TRUE(e.message(English).contains(QLatin1String("No space left on device"))) << e.what();
            EXPECT_TRUE(e.message(Russian).contains(QLatin1String("No space left on device"))) << e.what();
        }
    }

    // With room for exactly the file, piecemeal acceptance still writes it whole.
    FullDevice exact(whole.size());
    EXPECT_NO_THROW(fc.write(picture, exact));
    EXPECT_EQ(exact.written(), whole);
}

TEST_P(EncoderFailure, EmptyPictureRaisesTheError)
{
    FullDevice device(1 << 20);
    EXPECT_THROW(GetParam().write(QImage(), device), EncodeError);
    EXPECT_TRUE(device.written().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Encoders, EncoderFailure, ::testing::ValuesIn(allFormats()),
                         [](const auto& info) { return formatCaseName(info.param); });

TEST(EncoderLimits, PictureWiderThanTheFormatAllowsIsRefusedBeforeWriting)
{
    struct Case {
        PictureWriterFn write;
        int largestSide;
    };
    for (const Case c : {Case{writeGif, MaxGifSide}, Case{writeJpeg, MaxJpegSide}}) {
        const QImage fits = pixelPicture(c.largestSide, 1, [](int x, int) { return QRgb(x & 0xFF); });
        FullDevice fine(qint64(1) << 30);
        EXPECT_NO_THROW(c.write(fits, fine));
        EXPECT_FALSE(fine.written().isEmpty());

        for (const QSize size : {QSize(c.largestSide + 1, 1), QSize(1, c.largestSide + 1)}) {
            const QImage tooLarge = pixelPicture(size.width(), size.height(), [](int, int) { return QRgb(0x336699); });
            FullDevice device(qint64(1) << 30);
            try {
                c.write(tooLarge, device);
                ADD_FAILURE() << "no error for " << size.width() << " x " << size.height();
            } catch (const EncodeError& e) {
                EXPECT_TRUE(e.message(English).contains(QLatin1String("too large"))) << e.what();
                EXPECT_TRUE(e.message(Russian).contains(QStringLiteral("слишком велика"))) << e.what();
            }
            EXPECT_TRUE(device.written().isEmpty());
        }
    }
}

}  // namespace
