// The windows' fonts: a face that is not installed gives way to the face of
// the same widths, serif for the Times faces, sans serif for the others.

#include "kit/KitLook.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(DesignFont, AMissingFaceGivesWayToOneOfTheSameWidths)
{
    struct Case {
        const char* family;
        const char* shown;
    };
    for (const Case& c : {Case{"Times Missing Face", "Liberation Serif"}, Case{"Missing Face", "Liberation Sans"},
                          Case{"Liberation Serif", "Liberation Serif"}, Case{"DejaVu Sans", "DejaVu Sans"}}) {
        const QFont font = designFont(QString::fromLatin1(c.family), 13, true, true);
        EXPECT_EQ(font.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.italic());
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.shown)) << c.family;
    }
}

}  // namespace
