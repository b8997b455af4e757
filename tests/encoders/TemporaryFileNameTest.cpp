// Temporary names: beside the final name, recognisably its own, and never
// longer than the file system takes, also for names that use the whole limit.

#include "picture/encoders/TemporaryFileName.h"

#include <gtest/gtest.h>

namespace {

// The reason printed when a check fails, and the final name under test.
struct NameCase {
    const char* why;
    QString name;
};

TEST(TemporaryFileName, FitsTheLimitAndShowsWhichFileItBelongsTo)
{
    const QString longBase = QString(247, QLatin1Char('b'));
    // "two-byte letters" is 125 × 2 + 5 = 255 bytes and ends in "~" like a backup name. "four-byte
    // letters" is 120 + 32 × 4 + 4 = 252 bytes; with the tag that would be 259, so bytes have to
    // be cut where each character takes four bytes and two UTF-16 units.
    const NameCase cases[] = {
        {"short", QStringLiteral("Hello.png")},
        {"248 bytes, fits with the tag", QString(244, QLatin1Char('a')) + QStringLiteral(".png")},
        {"249 bytes", QString(245, QLatin1Char('a')) + QStringLiteral(".png")},
        {"255 bytes", QString(251, QLatin1Char('a')) + QStringLiteral(".png")},
        {"255-byte parameter file", longBase + QStringLiteral("-PNG.glm")},
        {"two-byte letters", QString(125, QChar(0x0416)) + QStringLiteral(".png~")},
        {"four-byte letters at the cut", QString(120, QLatin1Char('x'))
                                              + QStringLiteral("\U0001F600").repeated(32) + QStringLiteral(".gif")},
    };
    for (const NameCase& c : cases) {
        ASSERT_LE(fileNameBytes(c.name), FileNameByteLimit) << c.why;
        const QString temporary = temporaryFileName(c.name, QStringLiteral("Ab12Cd"));
        EXPECT_LE(fileNameBytes(temporary), FileNameByteLimit) << c.why;
        EXPECT_NE(temporary, c.name) << c.why;
        EXPECT_TRUE(temporary.endsWith(QStringLiteral("~Ab12Cd"))) << c.why;
        EXPECT_TRUE(isTemporaryNameOf(temporary, c.name)) << c.why;
        // A cut between the two UTF-16 units of one character would leave a lone surrogate and
        // fail this check.
        EXPECT_TRUE(temporary.isValidUtf16()) << c.why;  // no half of a character at the cut
    }
    // A name with room for the tag is kept whole and only gets "~" and the tag appended.
    EXPECT_EQ(temporaryFileName(QStringLiteral("Hello.png"), QStringLiteral("Ab12Cd")), QStringLiteral("Hello.png~Ab12Cd"));
}

TEST(TemporaryFileName, ThePictureAndItsParameterFileGetDifferentNames)
{
    const QString base = QString(246, QLatin1Char('b'));
    // With the tag "T", the picture's name (250 bytes) fits whole. The parameter file's name (254
    // bytes plus "~T") would pass 255, so it is shortened. Each temporary must still belong only
    // to its own file.
    const QString picture = temporaryFileName(base + QStringLiteral(".png"), QStringLiteral("T"));
    const QString parameters = temporaryFileName(base + QStringLiteral("-PNG.glm"), QStringLiteral("T"));
    EXPECT_NE(picture, parameters);
    EXPECT_TRUE(isTemporaryNameOf(picture, base + QStringLiteral(".png")));
    EXPECT_FALSE(isTemporaryNameOf(picture, base + QStringLiteral("-PNG.glm")));
    EXPECT_TRUE(isTemporaryNameOf(parameters, base + QStringLiteral("-PNG.glm")));
    EXPECT_FALSE(isTemporaryNameOf(parameters, base + QStringLiteral(".png")));
    // A final name is never a temporary name of itself.
    EXPECT_FALSE(isTemporaryNameOf(QStringLiteral("Hello.png"), QStringLiteral("Hello.png")));
}

// Leftovers a save clears are its own file's temporary names, exactly: the
// name (or its shortened form), "~" and a tag of six letters and digits.
TEST(TemporaryFileName, OnlyTheExactPatternIsAFilesOwnTemporaryName)
{
    const QString longName = QString(251, QLatin1Char('a')) + QStringLiteral(".png");
    // The 255-byte name shortened to take the tag. A different 255-byte name must not claim this
    // result.
    const QString shortened = temporaryFileName(longName, QStringLiteral("Ab12Cd"));
    struct Case {
        const char* why;
        QString candidate;
        QString fileName;
        bool own;
    };
    const Case cases[] = {
        {"plain", QStringLiteral("Hello.png~Ab12Cd"), QStringLiteral("Hello.png"), true},
        {"shortened", shortened, longName, true},
        {"shortened, of another name", shortened, QString(251, QLatin1Char('b')) + QStringLiteral(".png"), false},
        {"five-letter tag", QStringLiteral("Hello.png~Ab12C"), QStringLiteral("Hello.png"), false},
        {"seven-letter tag", QStringLiteral("Hello.png~Ab12Cde"), QStringLiteral("Hello.png"), false},
        {"a dash in the tag", QStringLiteral("Hello.png~Ab-2Cd"), QStringLiteral("Hello.png"), false},
        {"a Cyrillic letter in the tag", QStringLiteral("Hello.png~Ab12Cж"), QStringLiteral("Hello.png"), false},
        {"another file's", QStringLiteral("Hello.png~Ab12Cd"), QStringLiteral("Hello.pn"), false},
        {"a longer name", QStringLiteral("xHello.png~Ab12Cd"), QStringLiteral("Hello.png"), false},
        {"a backup copy", QStringLiteral("Hello.png~"), QStringLiteral("Hello.png"), false},
        {"the file itself", QStringLiteral("Hello.png"), QStringLiteral("Hello.png"), false},
    };
    // Only the whole final name (or its shortened form), "~" and exactly six ASCII letters or
    // digits count. A longer or shorter name part, a missing tag or a tag of another length or
    // alphabet do not.
    for (const Case& c : cases)
        EXPECT_EQ(isTemporaryFileName(c.candidate, c.fileName), c.own) << c.why;
}

}  // namespace
