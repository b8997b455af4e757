/*
 * Tests the version-code table, the extra border size, the window-menu item lists, mailto address
 * building and the bands of the caption gradient. Most checks call the pure "For" variants with
 * explicit inputs; the variants that read the running system are checked against their fixed
 * off-platform values.
 */
#include "kit/CaptionGradient.h"
#include "kit/VornUnitEx.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    int major, minor;
    OsPlatform platform;
    int code;
};

TEST(OsVersionCode, FollowsTheVersionTable)
{
    const OsPlatform nt = OsPlatform::WindowsNT;
    const OsPlatform w9x = OsPlatform::Windows9x;
    // A pair missing from the table gives 0, as for 4.1, 5.3, 6.5, 10.1 and 11.0. Version 4.0
    // gives 5 on 9x but 1 on NT, so the platform decides; 3.x gives 4 on either platform.
    const VersionCase cases[] = {
        {3, 0, nt, 4},   {3, 51, nt, 4},  {3, 10, w9x, 4},
        {4, 0, w9x, 5},  {4, 0, nt, 1},   {4, 10, w9x, 2}, {4, 90, w9x, 3}, {4, 1, nt, 0},
        {5, 0, nt, 6},   {5, 1, nt, 7},   {5, 2, nt, 8},   {5, 3, nt, 0},
        {6, 0, nt, 9},   {6, 1, nt, 10},  {6, 2, nt, 11},  {6, 3, nt, 12}, {6, 4, nt, 13}, {6, 5, nt, 0},
        {10, 0, nt, 13}, {10, 1, nt, 0},  {11, 0, nt, 0},  {2, 0, nt, 0},  {0, 0, nt, 0},  {-1, -1, nt, 0},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(OsVersionCodeFor(c.major, c.minor, c.platform), c.code) << c.major << "." << c.minor;
#ifndef Q_OS_WIN
    // Away from Windows, the live query must equal the fixed CurrentSystemVersionCode.
    EXPECT_EQ(OsVersionCode(), CurrentSystemVersionCode);
#endif
}

TEST(ExtraBorderSize, IsTwiceTheBorderLessOneAndNeverNegative)
{
    // The result is twice the border less one border: 2 × (4 − 1) = 6. For a border of 1, 2 × 0 =
    // 0, and for 0 the −2 is clamped to 0.
    EXPECT_EQ(ExtraBorderSizeFor(4), 6);
    EXPECT_EQ(ExtraBorderSizeFor(1), 0);
    EXPECT_EQ(ExtraBorderSizeFor(0), 0);
    EXPECT_EQ(ExtraBorderSize(), 0);
}

using I = WindowMenuItem;

TEST(WindowMenuItems, EveryVariantEndsWithAbout)
{
    // Every variant ends with a Separator and then About. KeepSize adds Size, and MainWindow adds
    // Minimize plus a second separator before Close.
    EXPECT_EQ(WindowMenuItems(WindowMenuVariant::Plain), (QList<I>{I::Move, I::Close, I::Separator, I::About}));
    EXPECT_EQ(WindowMenuItems(WindowMenuVariant::KeepSize), (QList<I>{I::Move, I::Size, I::Close, I::Separator, I::About}));
    EXPECT_EQ(WindowMenuItems(WindowMenuVariant::MainWindow),
              (QList<I>{I::Move, I::Minimize, I::Separator, I::Close, I::Separator, I::About}));
}

TEST(WindowMenuItems, WithoutTheCloseCommand)
{
    // The view window's menu.
    EXPECT_EQ(WindowMenuItems(WindowMenuVariant::KeepSize, false), (QList<I>{I::Move, I::Size, I::Separator, I::About}));
    EXPECT_EQ(WindowMenuItems(WindowMenuVariant::Plain, false), (QList<I>{I::Move, I::Separator, I::About}));
}

TEST(MailtoUrl, EncodesTheSubjectAndKeepsTheAddress)
{
    struct Case {
        QString address, subject;
        QByteArray url;
    };
    // An empty subject becomes "Glimmerset". Spaces, &, =, ?, % , # and + in the subject are
    // percent-encoded, and non-ASCII text is encoded as its UTF-8 bytes.
    const Case cases[] = {
        {"maker@example.org", "Hello", "mailto:maker@example.org?subject=Hello"},
        {"maker@example.org", "", "mailto:maker@example.org?subject=Glimmerset"},
        {"maker@example.org", "A & B = C?", "mailto:maker@example.org?subject=A%20%26%20B%20%3D%20C%3F"},
        {"maker@example.org", "50% #1+2", "mailto:maker@example.org?subject=50%25%20%231%2B2"},
        {"maker@example.org", QString::fromUtf8("Привет"), "mailto:maker@example.org?subject=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
        // An address cannot smuggle in fields of its own.
        {"a@b.c?cc=x@y.z", "S", "mailto:a@b.c%3Fcc%3Dx@y.z?subject=S"},
        {"a@b.c,d@e.f", "S", "mailto:a@b.c,d@e.f?subject=S"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailtoUrl(c.address, c.subject), c.url) << c.subject.toStdString();
}

TEST(CaptionGradient, SixtyFourBandsFromAQuarterLeftOfTheBar)
{
    const QColor start(0, 0, 255);
    const QColor end(255, 128, 0);
    // For a 400-pixel bar the first band starts at −100, a quarter of the width to the left. The
    // last band ends at 400, and across the bands red never falls and blue never rises.
    const auto bands = CaptionGradientBands(400, start, end);
    ASSERT_EQ(bands.size(), CaptionGradientSteps);
    EXPECT_EQ(bands.first().left, -100);
    EXPECT_EQ(bands.last().right, 400);
    EXPECT_EQ(bands.first().color, start);
    EXPECT_EQ(bands.last().color, end);
    for (int i = 1; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].left, bands[i - 1].right);  // no gaps, no overlaps
        EXPECT_GE(bands[i].color.red(), bands[i - 1].color.red());
        EXPECT_LE(bands[i].color.blue(), bands[i - 1].color.blue());
    }
    // The bar's first column already shows a step of the gradient.
    const auto atZero = std::find_if(bands.begin(), bands.end(), [](const CaptionBand& b) { return b.left <= 0 && b.right > 0; });
    ASSERT_NE(atZero, bands.end());
    EXPECT_NE(atZero->color, start);
    // A zero width gives no bands at all.
    EXPECT_TRUE(CaptionGradientBands(0, start, end).isEmpty());
}

}  // namespace
