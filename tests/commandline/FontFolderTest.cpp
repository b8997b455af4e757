// The font folder of --fonts and --fonts-only as the command looks at it
// before anything is drawn: what it holds, and each way it can be refused.

#include "commandline/FontFolder.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests need these two system fonts installed at these paths.
const QString DejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const QString NimbusSansType1 = QStringLiteral("/usr/share/fonts/X11/Type1/NimbusSans-Regular.pfb");

// A failed open returns only from this helper; the calling test goes on.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(FontFolder, HoldsTheFamiliesOfItsFontFilesAndPassesOverOtherFiles)
{
    QTemporaryDir dir;
    // The upper-case ".TTF" still counts as a font, since two files are expected.
    ASSERT_TRUE(QFile::copy(DejaVuSans, dir.filePath(QStringLiteral("DejaVuSans.TTF"))));
    // Type 1 in a sub-folder, beside its licence.
    QDir().mkpath(dir.filePath(QStringLiteral("type1")));
    ASSERT_TRUE(QFile::copy(NimbusSansType1, dir.filePath(QStringLiteral("type1/NimbusSans-Regular.pfb"))));
    put(dir.filePath(QStringLiteral("type1/LICENSE")), "not a font, and not named as one");

    // The path goes down into type1 and back up, so the expected canonical folder shows that ".."
    // is resolved. Two files show that the sub-folder is searched and LICENSE is passed over.
    const FontFolderScan scan = scanFontFolder(dir.path() + QStringLiteral("/type1/.."), English);
    ASSERT_TRUE(scan.ok) << scan.error.toStdString();
    EXPECT_EQ(scan.folder, QFileInfo(dir.path()).canonicalFilePath());
    EXPECT_EQ(scan.families, (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")}));
    EXPECT_EQ(scan.files.size(), 2);
}

TEST(FontFolder, EachWayOfBeingUnusableIsNamed)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    put(dir.filePath(QStringLiteral("readme-only/README")), "fonts go here");
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    put(plainFile, "x");
    const QString fake = dir.filePath(QStringLiteral("fake/Fake.ttf"));
    put(fake, "Only text, though its name says TrueType.");
    // A real font beside the fake one does not save the folder: one font-named file that holds no
    // font refuses it.
    ASSERT_TRUE(QFile::copy(DejaVuSans, dir.filePath(QStringLiteral("fake/DejaVuSans.ttf"))));
    const QString dangling = dir.filePath(QStringLiteral("dangling/Gone.otf"));
    QDir().mkpath(QFileInfo(dangling).absolutePath());
    // The link points nowhere, so the message carries the system's own reason.
    ASSERT_EQ(::symlink("/nonexistent/Gone.otf", QFile::encodeName(dangling).constData()), 0);
    const QString pipe = dir.filePath(QStringLiteral("pipe/Pipe.ttf"));
    QDir().mkpath(QFileInfo(pipe).absolutePath());
    // The named pipe keeps a font name but is refused with a wording of its own.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    struct Case {
        QString path;
        LanguageIndex language;
        QString message;
    };
    // A message is a prefix of the error, so text may follow it. A folder holding only a README is
    // refused as holding no font, here in Russian.
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing")), English,
         QStringLiteral("the font folder %1 does not exist").arg(dir.filePath(QStringLiteral("missing")))},
        {plainFile, English, QStringLiteral("the font folder %1 is not a folder but a file").arg(plainFile)},
        {empty, English, QStringLiteral("the font folder %1 holds no font (.ttf, .otf, .ttc, .otc, .pfa or .pfb)").arg(empty)},
        {dir.filePath(QStringLiteral("readme-only")), Russian,
         QStringLiteral("в папке шрифтов %1 нет шрифтов").arg(dir.filePath(QStringLiteral("readme-only")))},
        {dir.filePath(QStringLiteral("fake")), English, QStringLiteral("the font file %1 holds no font the program can use").arg(fake)},
        {dir.filePath(QStringLiteral("fake")), Russian, QStringLiteral("в файле шрифта %1 нет шрифта").arg(fake)},
        {dir.filePath(QStringLiteral("dangling")), English,
         QStringLiteral("the font file %1 cannot be read: No such file or directory").arg(dangling)},
        {dir.filePath(QStringLiteral("pipe")), English,
         QStringLiteral("the font file %1 cannot be read: not a file but a named pipe (FIFO)").arg(pipe)},
    };
    for (const Case& c : cases) {
        const FontFolderScan scan = scanFontFolder(c.path, c.language);
        EXPECT_FALSE(scan.ok) << c.path.toStdString();
        EXPECT_TRUE(scan.error.startsWith(c.message)) << scan.error.toStdString();
    }
}

TEST(FontFolder, AFileThatCannotBeOpenedIsNamedWithTheSystemsReason)
{
    // The superuser reads a file whatever its mode, so the refusal cannot be shown.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads any file";
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("Locked.ttf"));
    ASSERT_TRUE(QFile::copy(DejaVuSans, locked));
    // Mode 0 takes every permission away. This error must match in full, ending with the system's
    // reason.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    const FontFolderScan scan = scanFontFolder(dir.path(), English);
    EXPECT_FALSE(scan.ok);
    EXPECT_EQ(scan.error, QStringLiteral("the font file %1 cannot be read: Permission denied").arg(locked));
}

TEST(FontFolder, AFamilyIsHeldWhateverItsCaseOrMaker)
{
    const QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")};
    EXPECT_TRUE(familyHeld(QStringLiteral("DejaVu Sans"), families));
    // A family is held whatever its letter case. A bracketed maker after the name is passed over.
    EXPECT_TRUE(familyHeld(QStringLiteral("dejavu sans"), families));
    EXPECT_TRUE(familyHeld(QStringLiteral("Nimbus Sans [urw]"), families));
    // The whole name must match, so a family that only begins with a held one is not held, and
    // neither is the empty name.
    EXPECT_FALSE(familyHeld(QStringLiteral("DejaVu Sans Mono"), families));
    EXPECT_FALSE(familyHeld(QStringLiteral("Tahoma"), families));
    EXPECT_FALSE(familyHeld(QString(), families));
}
