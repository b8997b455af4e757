#include "app/DesignFonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString wineFolder = QString::fromLatin1(DesignFontFolder);

bool wineFontsInstalled()
{
    return QFileInfo::exists(QDir(wineFolder).filePath(QStringLiteral("tahoma.ttf")));
}

// How much ink a line of text takes: the darkness summed over the pixels.
qint64 inkOf(const QFont& font)
{
    QImage image(300, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Hello 0123 Привет"));
    }
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

void touch(const QString& path, const QByteArray& bytes = "not a font")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(DesignFonts, OnlyFilesPresentAndFamiliesMissingAreAdded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    touch(dir.filePath(QStringLiteral("tahoma.ttf")));
    touch(dir.filePath(QStringLiteral("ms_sans_serif.ttf")));
    touch(dir.filePath(QStringLiteral("marlett.ttf")));

    // marlett.ttf is no design font.
    EXPECT_EQ(DesignFontPathsToAdd(dir.path(), {}),
              QStringList({dir.filePath(QStringLiteral("tahoma.ttf")), dir.filePath(QStringLiteral("ms_sans_serif.ttf"))}));
    // A family the font system already has is left to it, whatever its case.
    EXPECT_EQ(DesignFontPathsToAdd(dir.path(), {QStringLiteral("DejaVu Sans"), QStringLiteral("TAHOMA")}),
              QStringList({dir.filePath(QStringLiteral("ms_sans_serif.ttf"))}));
    EXPECT_TRUE(DesignFontPathsToAdd(dir.path(), {QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif")}).isEmpty());
}

TEST(DesignFonts, OnlyTheDesignFamiliesAPictureNamesAreWanted)
{
    const QString tahoma = QStringLiteral("Tahoma"), sansSerif = QStringLiteral("MS Sans Serif");
    const struct {
        QStringList names;
        QStringList wanted;
    } cases[] = {
        {{}, {}},
        {{QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")}, {}},
        {{QStringLiteral("tahoma")}, {tahoma}},
        {{QStringLiteral("MS SANS SERIF"), QStringLiteral("Arial")}, {sansSerif}},
        {{sansSerif, tahoma}, {tahoma, sansSerif}},
        {{QStringLiteral("Tahoma Bold"), QStringLiteral("Sans Serif")}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignFamiliesNamed(c.names), c.wanted) << c.names.join(QLatin1Char(',')).toStdString();
}

TEST(DesignFonts, MissingFolderOrBrokenFilesAddNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList familiesBefore = QFontDatabase::families();

    EXPECT_TRUE(DesignFontPathsToAdd(dir.filePath(QStringLiteral("absent")), {}).isEmpty());
    EXPECT_TRUE(RegisterDesignFonts(dir.filePath(QStringLiteral("absent"))).isEmpty());

    touch(dir.filePath(QStringLiteral("tahoma.ttf")));
    touch(dir.filePath(QStringLiteral("ms_sans_serif.ttf")), QByteArray());
    EXPECT_TRUE(AddApplicationFonts(DesignFontPathsToAdd(dir.path(), {})).isEmpty());
    EXPECT_EQ(QFontDatabase::families(), familiesBefore);
}

// The suites start as the program does, so with fonts-wine installed the design
// families are real fonts here, not the font system's substitutes.
TEST(DesignFonts, WineFontsGiveTheDesignFamilies)
{
    if (!wineFontsInstalled())
        GTEST_SKIP() << "fonts-wine is not installed";

    const QStringList families = QFontDatabase::families();
    EXPECT_EQ(families.count(QStringLiteral("Tahoma")), 1);
    EXPECT_EQ(families.count(QStringLiteral("MS Sans Serif")), 1);
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(QStringLiteral("Tahoma")));
    EXPECT_FALSE(QFontDatabase::isSmoothlyScalable(QStringLiteral("MS Sans Serif")));

    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(29);
    EXPECT_EQ(QFontInfo(tahoma).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QFontInfo(tahoma).pixelSize(), 29);
    // Bold draws heavier strokes than regular (the bold file of the package
    // would draw the same strokes under the name Bold).
    QFont bold = tahoma;
    bold.setBold(true);
    EXPECT_GT(inkOf(bold), inkOf(tahoma) * 6 / 5);

    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPixelSize(11);
    EXPECT_EQ(QFontInfo(sansSerif).family(), QStringLiteral("MS Sans Serif"));

    // Registering again (the families are there now) adds nothing and no second entry.
    EXPECT_TRUE(RegisterDesignFonts().isEmpty());
    EXPECT_EQ(QFontDatabase::families(), families);
}
