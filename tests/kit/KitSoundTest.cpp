#include "kit/KitSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(KitSound, AMissingSoundIsNotPlayed)
{
    EXPECT_FALSE(PlayResourceSound(QStringLiteral("NoSuchSound")));
    EXPECT_FALSE(PlayResourceSound(QString()));
    EXPECT_FALSE(PlayResourceSound(QStringLiteral("../menu/00")));
    EXPECT_TRUE(ResourceSoundFile(QStringLiteral("NoSuchSound")).isEmpty());
}

// The stored sound is played from memory: nothing is written to the
// temporary folder (or any other), so a killed program leaves nothing behind.
TEST(KitSound, AStoredSoundIsPlayedFromMemoryAndLeavesNothingBehind)
{
    QTemporaryDir temporaryFolder;
    ASSERT_TRUE(temporaryFolder.isValid());
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaryFolder.path()));
    const QString path = ResourceSoundFile(QStringLiteral("VornAbout"));
    PlayResourceSound(QStringLiteral("VornAbout"));
    PlayResourceSound(QStringLiteral("VornIncorrec"));
    qputenv("TMPDIR", previous);

    ASSERT_FALSE(path.isEmpty());
    QFile copy(path);
    QFile resource(QStringLiteral(":/sounds/VornAbout.wav"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), resource.readAll());
    // Made once: the next use finds the same sound.
    EXPECT_EQ(ResourceSoundFile(QStringLiteral("VornAbout")), path);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_nlink, 0u) << "the sound has a name in a folder and would outlive a killed program";
    EXPECT_TRUE(QDir(temporaryFolder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(KitSound, EveryBeepCodeReturnsToItsCaller)
{
    for (int code = -1; code <= 6; ++code)
        EXPECT_NO_THROW(SystemBeep(code)) << code;
}

}  // namespace
