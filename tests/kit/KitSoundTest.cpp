#include "kit/KitSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>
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

bool soundLibraryLoaded()
{
    void* library = ::dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library)
        ::dlclose(library);
    return library != nullptr;
}

// The child's part, in a process of its own: nothing has sounded before it.
TEST(KitSound, DISABLED_LoadsTheSoundLibraryAtTheFirstSound)
{
    EXPECT_FALSE(soundLibraryLoaded()) << "loaded before any sound";
    SystemBeep(1);
    if (!::dlopen("libcanberra.so.0", RTLD_LAZY))
        GTEST_SKIP() << "the sound library is not installed";
    EXPECT_TRUE(soundLibraryLoaded());
}

// Every start of the program, and every render from the command line, would
// pay for the sound library and the five it brings, though most runs play no sound.
TEST(KitSound, TheSoundLibraryIsLoadedOnlyWhenTheFirstSoundPlays)
{
#ifndef GLIMMERSET_HAVE_CANBERRA
    GTEST_SKIP() << "built without the sound service";
#endif
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=KitSound.DISABLED_LoadsTheSoundLibraryAtTheFirstSound"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    if (output.contains(QStringLiteral("[  SKIPPED ] 1 test")))
        GTEST_SKIP() << "the sound library is not installed";
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

}  // namespace
