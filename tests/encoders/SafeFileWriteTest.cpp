// Writing a picture file safely: the final name gets the whole file or
// nothing, an existing read-only file is never replaced (also for the
// administrator), the writer's error passes on, names up to the file system's
// limit work, a pair is prepared whole before either file is replaced, and
// links under the final names are replaced, never followed.

#include "EncoderFixtures.h"

#include "picture/encoders/EncodeError.h"
#include "picture/encoders/PngEncoder.h"
#include "picture/encoders/SafeFileWrite.h"
#include "picture/encoders/TemporaryFileName.h"
#include "support/FolderSnapshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

class SafeFileWrite : public ::testing::Test {
protected:
    // Stops the test before anything is written if the temporary folder could not be made, so no
    // case ever writes beside the test's own files.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Only files are listed, hidden ones included, so a leftover temporary that the system treats
    // as hidden still fails the checks; folders made by the tests do not appear here.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    QString path(const QString& name) const { return dir.filePath(name); }
    static FileContentWriter bytes(const QByteArray& contents)
    {
        // The lambda holds its own copy of the bytes, so the writer stays usable after the
        // caller's array is gone. ASSERT_EQ inside a void lambda only returns from the writer: a
        // short write fails the test, but writeFileSafely sees no exception.
        return [contents](QIODevice& d) { ASSERT_EQ(d.write(contents), contents.size()); };
    }

    QTemporaryDir dir;
    const QImage picture = smallPicture();
};

// Writes once to a new name and once over an existing file. Comparing with a fresh encoding checks
// the whole file, so no tail of the older contents may remain; the entry list shows that no
// temporary file stays beside it.
TEST_F(SafeFileWrite, WritesANewFileAndReplacesAWritableOne)
{
    const QString path = dir.filePath(QStringLiteral("Hello.png"));
    writeFileSafely(path, [&](QIODevice& d) { writePng(picture, d); });
    EXPECT_EQ(contentsOf(path), encode(writePng, picture));

    ASSERT_TRUE(putFile(path, "old contents that are longer than nothing"));
    const QImage other = pixelPicture(3, 2, [](int x, int y) { return QRgb(x * 40 + y); });
    writeFileSafely(path, [&](QIODevice& d) { writePng(other, d); });
    EXPECT_EQ(contentsOf(path), encode(writePng, other));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Hello.png")});
}

TEST_F(SafeFileWrite, FailingWriterLeavesNothingNewAndTheOldFileIntact)
{
    // Writes some bytes and then throws, so the failure happens with part of the file already
    // produced.
    const auto failHalfway = [](QIODevice& d) {
        d.write("partial picture");
        throw EncodeError(QStringLiteral("The picture could not be written: disk full"));
    };

    const QString fresh = dir.filePath(QStringLiteral("fresh.gif"));
    // For a name that did not exist before, even the partial bytes must not appear under it.
    EXPECT_THROW(writeFileSafely(fresh, failHalfway), EncodeError);
    EXPECT_FALSE(QFile::exists(fresh));

    const QString existing = dir.filePath(QStringLiteral("existing.gif"));
    ASSERT_TRUE(putFile(existing, "the earlier picture"));
    // try/catch rather than EXPECT_THROW lets the test read the message: it must be the writer's
    // own error, still carrying "disk full", not a different error raised while cleaning up.
    try {
        writeFileSafely(existing, failHalfway);
        FAIL() << "the writer's error was swallowed";
    } catch (const EncodeError& e) {
        EXPECT_TRUE(e.message(Russian).contains(QLatin1String("disk full"))) << e.what();
    }
    EXPECT_EQ(contentsOf(existing), QByteArray("the earlier picture"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("existing.gif")});  // no temporary file left behind
}

TEST_F(SafeFileWrite, RefusesAReadOnlyFileEvenForTheAdministrator)
{
    const QString path = dir.filePath(QStringLiteral("locked.bmp"));
    ASSERT_TRUE(putFile(path, "keep me"));
    // All write bits are cleared. Renaming inside the writable folder would still succeed, and the
    // administrator passes permission checks anyway, so the refusal must come from looking at the
    // bits before writing.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    bool writerRan = false;
    try {
        writeFileSafely(path, [&](QIODevice& d) {
            writerRan = true;
            writePng(picture, d);
        });
        FAIL() << "a read-only file was replaced";
    } catch (const EncodeError& e) {
        EXPECT_TRUE(e.message(English).contains(QLatin1String("read-only"))) << e.what();
        EXPECT_TRUE(e.message(Russian).contains(QLatin1String("locked.bmp"))) << e.what();
    }
    // The refusal must come before the writer runs, so no picture is encoded for a file that
    // cannot be replaced.
    EXPECT_FALSE(writerRan);
    EXPECT_EQ(contentsOf(path), QByteArray("keep me"));
    // Gives the owner write access back before the fixture removes the folder.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SafeFileWrite, RefusesAFolderNameAndAMissingFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.png")));
    // One name is an existing folder and the other lies in a folder that does not exist. Both must
    // fail before the writer is called.
    for (const QString& path : {dir.filePath(QStringLiteral("sub.png")), dir.filePath(QStringLiteral("missing/x.png"))}) {
        bool writerRan = false;
        EXPECT_THROW(writeFileSafely(path, [&](QIODevice&) { writerRan = true; }), EncodeError) << path.toStdString();
        EXPECT_FALSE(writerRan);
    }
    // The folder under the final name is not replaced by a file.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("sub.png"))).isDir());
}

// A name of n bytes ending in ".png".
QString nameOfBytes(int n, QChar filler = QLatin1Char('n'))
{
    // Byte size of one filler character as fileNameBytes counts it. The filler fills as much of
    // the n - 4 bytes as whole characters allow, and 'a' pads the rest. For n = 255 with a
    // two-byte letter: 251 / 2 = 125 letters make 250 bytes, one 'a' makes 251, and ".png" makes
    // 255.
    const int fillerBytes = fileNameBytes(QString(filler));
    QString name = QString((n - 4) / fillerBytes, filler);
    while (fileNameBytes(name) < n - 4)
        name += QLatin1Char('a');
    return name + QStringLiteral(".png");
}

TEST_F(SafeFileWrite, NamesUpToTheFileSystemsLimitAreWrittenAndReplaced)
{
    QStringList names;
    // From 249 bytes up, a name plus a seven-byte tag such as "~Ab12Cd" is over 255 bytes, so
    // these names need a shortened temporary name.
    for (int n = 249; n <= FileNameByteLimit; ++n)
        names << nameOfBytes(n);
    // With two-byte letters, 255 needs one padding 'a' and 254 needs none, so both an odd and an
    // even remainder are tried.
    names << nameOfBytes(255, QChar(0x0416)) << nameOfBytes(254, QChar(0x0416));  // two bytes a letter
    for (const QString& name : names) {
        ASSERT_LE(fileNameBytes(name), FileNameByteLimit);
        EXPECT_NO_THROW(writeFileSafely(path(name), bytes("first"))) << fileNameBytes(name);
        // The second write replaces an existing file, so it needs a temporary name beside a name
        // at the limit.
        EXPECT_NO_THROW(writeFileSafely(path(name), bytes("second"))) << fileNameBytes(name);
        EXPECT_EQ(contentsOf(path(name)), QByteArray("second")) << fileNameBytes(name);
        EXPECT_EQ(entries(), QStringList{name}) << fileNameBytes(name);
        // Removed so that the next name's entry check sees only its own file.
        QFile::remove(path(name));
    }

    bool writerRan = false;
    // One byte over the limit is refused before the writer runs and leaves nothing in the folder.
    EXPECT_THROW(writeFileSafely(path(nameOfBytes(FileNameByteLimit + 1)), [&](QIODevice&) { writerRan = true; }),
                 EncodeError);
    EXPECT_FALSE(writerRan);
    EXPECT_TRUE(entries().isEmpty());
}

// A failure of the second file, whatever its reason, leaves the folder with
// the older pair exactly as it was: the first file's new contents never
// replace anything.
TEST_F(SafeFileWrite, APairIsPreparedWholeBeforeEitherFileIsReplaced)
{
    const QString picture = path(QStringLiteral("p.png"));
    // Each case names its reason, the second file's path, the setup run before the snapshot, and
    // the second file's writer.
    struct Case {
        const char* why;
        QString second;
        std::function<void()> arrange;
        FileContentWriter secondWriter;
    };
    // 250 letters and "-PNG.glm" make 258 bytes.
    const QString tooLong = path(QString(250, QLatin1Char('p')) + QStringLiteral("-PNG.glm"));
    // This name serves three cases: as an older file, as a read-only file and as a folder. The
    // cleanup after each case therefore clears all three.
    const QString readOnly = path(QStringLiteral("p-PNG.glm"));
    const Case cases[] = {
        {"the second writer fails", readOnly, [&] { putFile(readOnly, "older parameters"); },
         [](QIODevice& d) {
             d.write("half");
             throw EncodeError(QStringLiteral("The picture could not be written: disk full"));
         }},
        {"a read-only second file", readOnly,
         [&] {
             putFile(readOnly, "older parameters");
             QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
         },
         bytes("new parameters")},
        {"a folder under the second name", readOnly, [&] { QDir(dir.path()).mkdir(QStringLiteral("p-PNG.glm")); },
         bytes("new parameters")},
        {"a second name too long for the file system", tooLong, [] {}, bytes("new parameters")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(putFile(picture, "older picture"));
        c.arrange();
        // The snapshot is taken after the setup, so it includes the older second file or the
        // folder. Only the save's own effects can make the two snapshots differ.
        const FolderSnapshot before = snapshotOf(dir.path());
        // The first writer always succeeds and only the second file fails. An unchanged folder
        // therefore shows that the first file was not renamed into place before the second was
        // ready.
        EXPECT_THROW(writeFilesSafely({{picture, bytes("new picture")}, {c.second, c.secondWriter}}), EncodeError)
            << c.why;
        EXPECT_EQ(snapshotOf(dir.path()), before) << c.why;
        // Cleanup runs the same way for every case. A call that finds nothing of its kind (no
        // file, no folder) just returns false.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(readOnly);
        QDir(dir.path()).rmdir(QStringLiteral("p-PNG.glm"));
    }
}

// Something that appears under the second name while the pair is being
// written makes the last rename fail: the first file is put back.
TEST_F(SafeFileWrite, AFailedFinalRenamePutsTheFirstFileBack)
{
    const QString picture = path(QStringLiteral("p.png"));
    const QString parameters = path(QStringLiteral("p-PNG.glm"));
    ASSERT_TRUE(putFile(picture, "older picture"));
    FolderSnapshot before;
    const FileContentWriter intruding = [&](QIODevice& d) {
        d.write("new parameters");
        // A non-empty folder made under the second final name while its contents are being
        // written: renaming a file onto a folder fails, and it fails only at the last step.
        QDir(dir.path()).mkpath(QStringLiteral("p-PNG.glm/inside"));
        // Taken inside the writer, before any final rename, this shows the older picture and the
        // intruding folder. That is the state the failed save has to return to.
        before = snapshotOf(dir.path());
    };
    EXPECT_THROW(writeFilesSafely({{picture, bytes("new picture")}, {parameters, intruding}}), EncodeError);
    EXPECT_EQ(contentsOf(picture), QByteArray("older picture"));
    FolderSnapshot after = snapshotOf(dir.path());
    // keys() gives a list apart from the map, so names can be removed from before inside this
    // loop.
    for (const QString& name : before.keys()) {
        if (name.contains(QLatin1Char('~')))
            before.remove(name);  // the temporaries of that moment
    }
    EXPECT_EQ(after, before);
}

TEST_F(SafeFileWrite, LinksAtTheFinalNamesAreReplacedNeverFollowed)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    const QString target = path(QStringLiteral("elsewhere/someone's file"));
    const QString missing = path(QStringLiteral("elsewhere/not there"));
    ASSERT_TRUE(putFile(target, "not ours"));
    // The parameter name is a link to an existing file in another folder, and the picture name is
    // a link to a file that does not exist.
    ASSERT_TRUE(QFile::link(target, path(QStringLiteral("p-PNG.glm"))));
    ASSERT_TRUE(QFile::link(missing, path(QStringLiteral("p.png"))));

    writeFilesSafely({{path(QStringLiteral("p.png")), bytes("new picture")},
                      {path(QStringLiteral("p-PNG.glm")), bytes("new parameters")}});
    // The linked file keeps its contents and no file is created at the missing target. Both final
    // names become plain files holding the new bytes.
    EXPECT_EQ(snapshotOf(path(QStringLiteral("elsewhere"))), (FolderSnapshot{{"someone's file", "file not ours"}}));
    EXPECT_EQ(snapshotOf(dir.path()), (FolderSnapshot{{"elsewhere", "folder"},
                                                      {"p-PNG.glm", "file new parameters"},
                                                      {"p.png", "file new picture"}}));
}

TEST_F(SafeFileWrite, AReplacedFileKeepsItsPermissions)
{
    const QString picture = path(QStringLiteral("shared.png"));
    ASSERT_TRUE(putFile(picture, "older"));
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(picture, shared));
    writeFileSafely(picture, bytes("newer"));
    // QFile::permissions also reports ReadUser and WriteUser for the running user. Masking them
    // out compares only the owner, group and other bits that were set.
    EXPECT_EQ(QFile::permissions(picture) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), shared);
}

// While a pair is written, no file of it has a name of its own: killed at
// any moment then, the program leaves nothing behind. Over older files and
// beside none alike.
TEST_F(SafeFileWrite, NoTemporaryNameWhileThePairIsWritten)
{
    const QString picture = path(QStringLiteral("p.png"));
    const QString parameters = path(QStringLiteral("p-PNG.glm"));
    // Round 0 writes new files; round 1 writes over the files from round 0.
    for (int round = 0; round < 2; ++round) {
        QStringList seen;
        const FileContentWriter looking = [&](QIODevice& d) {
            d.write("new parameters");
            // Runs while the second file is written, after the first file's new contents are
            // ready, and records every name present in the folder at that moment.
            seen = entries();
        };
        writeFilesSafely({{picture, bytes("new picture")}, {parameters, looking}});
        EXPECT_EQ(seen.filter(QStringLiteral("~")), QStringList()) << (round ? "over older files" : "new files");
        EXPECT_EQ(entries(), (QStringList{QStringLiteral("p-PNG.glm"), QStringLiteral("p.png")}));
    }
}

// What a save killed in the instant of replacing left behind is cleared by
// the next save of the same names: only their temporary names of the exact
// pattern, and not one a save at work still holds.
TEST_F(SafeFileWrite, TheNextSaveClearsItsOwnLeftoversOnly)
{
    // Each leftover is a final name, "~" and a six-character tag of letters and digits.
    const QStringList leftovers{QStringLiteral("p.png~Ab12Cd"), QStringLiteral("p-PNG.glm~Zz99Yy")};
    // These differ only slightly from the leftovers: a seven-character tag, a bare "~", another
    // file's name, and a name of the exact pattern that is held locked.
    const QStringList others{QStringLiteral("p.png~Ab12Cde"), QStringLiteral("p.png~"), QStringLiteral("q.png~Ab12Cd"),
                             QStringLiteral("p.png~Held00")};
    for (const QString& name : leftovers + others)
        ASSERT_TRUE(putFile(path(name), "left over"));
    // A save at work holds its files locked.
    const int held = ::open(QFile::encodeName(path(QStringLiteral("p.png~Held00"))).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    writeFilesSafely({{path(QStringLiteral("p.png")), bytes("new picture")},
                      {path(QStringLiteral("p-PNG.glm")), bytes("new parameters")}});
    QStringList expected = others + QStringList{QStringLiteral("p-PNG.glm"), QStringLiteral("p.png")};
    // Both lists are sorted because the leftovers and the new files come in a different order from
    // the entry list.
    expected.sort();
    QStringList left = entries();
    left.sort();
    EXPECT_EQ(left, expected);
    ::close(held);
}

// Whether a file already holds the bytes a save would write: only a plain
// file with exactly those bytes does; a link is never read through.
TEST_F(SafeFileWrite, AFileHoldsExactlyItsOwnBytesOnly)
{
    // 40003 bytes.
    const QByteArray large = QByteArray(40000, 'x') + "end";  // compared in more than one piece
    ASSERT_TRUE(putFile(path(QStringLiteral("same")), "Text parameters \r\n"));
    ASSERT_TRUE(putFile(path(QStringLiteral("empty")), QByteArray()));
    ASSERT_TRUE(putFile(path(QStringLiteral("large")), large));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("same")), path(QStringLiteral("link"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    struct Case {
        const char* name;
        QByteArray bytes;
        bool holds;
    };
    // Each mismatch changes one thing: the line ending, an extra tail, a missing tail, the case of
    // one letter, the last byte, or one byte in the middle.
    const Case cases[] = {
        {"same", "Text parameters \r\n", true},
        {"same", "Text parameters \n", false},
        {"same", "Text parameters \r\nmore", false},
        {"same", "Text parameters ", false},
        {"same", "Text Parameters \r\n", false},
        {"empty", QByteArray(), true},
        {"empty", "x", false},
        {"large", large, true},
        {"large", QByteArray(40000, 'x') + "ent", false},
        {"large", QByteArray(large).replace(20000, 1, "y"), false},
        {"link", "Text parameters \r\n", false},
        {"folder", QByteArray(), false},
        {"missing", QByteArray(), false},
    };
    // The link points at "same", whose bytes match, and still gives false; a folder and a missing
    // name also give false.
    for (const Case& c : cases)
        EXPECT_EQ(fileHoldsExactly(path(QLatin1String(c.name)), c.bytes), c.holds) << c.name << " " << c.bytes.left(30).constData();
}

}  // namespace
