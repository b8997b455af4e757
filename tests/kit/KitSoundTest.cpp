#include "kit/KitSound.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(KitSound, AMissingSoundIsNotPlayed)
{
    EXPECT_FALSE(PlayResourceSound(QStringLiteral("NoSuchSound")));
    EXPECT_FALSE(PlayResourceSound(QString()));
    EXPECT_FALSE(PlayResourceSound(QStringLiteral("../menu/00")));
    EXPECT_TRUE(ResourceSoundFile(QStringLiteral("NoSuchSound")).isEmpty());
}

TEST(KitSound, AStoredSoundIsPlayedFromAFileKeptForTheRun)
{
    const QString path = ResourceSoundFile(QStringLiteral("VornAbout"));
    ASSERT_FALSE(path.isEmpty());
    QFile copy(path);
    QFile resource(QStringLiteral(":/sounds/VornAbout.wav"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), resource.readAll());
    // Written once: the next use finds the same file.
    EXPECT_EQ(ResourceSoundFile(QStringLiteral("VornAbout")), path);

    // Whether it is heard depends on the machine's audio; either way the call
    // returns at once and the file stays for the sound still playing.
    PlayResourceSound(QStringLiteral("VornAbout"));
    PlayResourceSound(QStringLiteral("VornAbout"));
    EXPECT_TRUE(QFile::exists(path));
}

TEST(KitSound, EveryBeepCodeReturnsToItsCaller)
{
    for (int code = -1; code <= 6; ++code)
        EXPECT_NO_THROW(SystemBeep(code)) << code;
}

}  // namespace
