// The export end to end: both files on disk, decodable, exactly the rendered
// picture, and the failure rules.

#include "localisation/LanguageState.h"
#include "picture/LabelLook.h"
#include "picture/encoders/EncodeError.h"
#include "picture/PictureExport.h"
#include "picture/PreviewPanel.h"
#include "picture/uViewing.h"
#include "support/FolderSnapshot.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets a fresh temporary folder and a view whose label was built from the same
// parameters that are later passed to the export. The picture compared against on disk is
// therefore always the label's own rendering.
class Export : public ::testing::Test {
protected:
    // The parameters are filled before setLook because the look is built from them.
    // PictureModified starts true, so a test can see whether an export cleared it (success) or
    // left it set (refusal).
    void SetUp() override
    {
        // An assertion in SetUp ends the test at once, so no test runs without a usable folder.
        ASSERT_TRUE(dir.isValid());
        params = initialParams();
        params.Text = QStringLiteral("Hello\r\nworld");
        params.ShadowSize = 3;
        params.FontName = QStringLiteral("DejaVu Sans");
        view.lblViewing.setLook(lookFromParams(params, 96));
        view.PictureModified = true;
    }

    // The name is only joined to the temporary folder. Nothing is created and nothing is checked
    // for existence.
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    TextImageParams params;
    TfrmView view;
};

// A file that cannot be opened reads as an empty array. A missing file then fails the comparison
// with the expected contents instead of stopping the test.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST_F(Export, WritesBothFilesAndClearsModified)
{
    // The base has no extension. The expected names show ".gif" appended for the picture and
    // "-GIF.glm" for the parameter file.
    const ExportFileNames names = view.exportPicture(params, path(QStringLiteral("Hello")), ImageFormat::Gif);
    EXPECT_EQ(names.picture, path(QStringLiteral("Hello.gif")));
    EXPECT_EQ(names.parameters, path(QStringLiteral("Hello-GIF.glm")));
    EXPECT_FALSE(view.PictureModified);
    const QImage decoded(names.picture);
    EXPECT_EQ(decoded.size(), view.lblViewing.size());
    // The parameter file must match, byte for byte, what the parameter-file functions produce for
    // these parameters, the label's size and the current language.
    EXPECT_EQ(readAll(names.parameters),
              parameterFileBytes(parameterFileLines(params, view.lblViewing.size(), CurrentLanguage())));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left behind
}

TEST_F(Export, EveryFormatDecodesToThePreviewPicture)
{
    // Both sides are converted to RGB32, so the comparison looks only at pixel colours and not at
    // the format each decoder returns.
    const QImage rendered = view.lblViewing.toImage().convertToFormat(QImage::Format_RGB32);
    for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Jpeg, ImageFormat::Png}) {
        const ExportFileNames names = view.exportPicture(params, path(QStringLiteral("pic")), format);
        const QImage decoded = QImage(names.picture).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(decoded.size(), rendered.size()) << int(format);
        // JPEG is lossy and GIF holds at most 256 colours. For those two only the size is checked;
        // BMP and PNG must give back the rendering exactly.
        if (format == ImageFormat::Bmp || format == ImageFormat::Png) {
            EXPECT_EQ(decoded, rendered) << int(format);
        }
        EXPECT_TRUE(QFile::exists(names.parameters));
    }
}

TEST_F(Export, NamesWithSpacesCyrillicAndDotsReachTheDisk)
{
    // A dot in the folder and a trailing dot in the base are both present. The expected names show
    // "Привет мир.v2." becoming "Привет мир.v2.png" and "Привет мир.v2-PNG.glm", and the folder's
    // dot is never taken for an extension.
    QDir(dir.path()).mkdir(QStringLiteral("my.pics"));
    const QString base = path(QStringLiteral("my.pics/Привет мир.v2."));
    const ExportFileNames names = view.exportPicture(params, base, ImageFormat::Png);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("my.pics/Привет мир.v2.png"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("my.pics/Привет мир.v2-PNG.glm"))));
    EXPECT_EQ(names.picture, path(QStringLiteral("my.pics/Привет мир.v2.png")));
}

TEST_F(Export, RefusesWhatCannotBeSavedAndKeepsModified)
{
    struct Case {
        const char* why;
        QString base;
        QString text;
    };
    // "sub/" ends in a separator, so it names a folder. Empty text is refused even though its
    // folder exists.
    const Case cases[] = {
        {"missing folder", path(QStringLiteral("no/such/folder/x")), params.Text},
        {"a file where a folder should be", path(QStringLiteral("blocker/x")), params.Text},
        {"a base that names a folder", path(QStringLiteral("sub/")), params.Text},
        {"empty text", path(QStringLiteral("empty")), QString()},
    };
    // An empty regular file named "blocker" means the base "blocker/x" needs a folder where a file
    // already stands.
    QFile blocker(path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const Case& c : cases) {
        TextImageParams p = params;
        p.Text = c.text;
        EXPECT_THROW(view.exportPicture(p, c.base, ImageFormat::Png), EncodeError) << c.why;
        EXPECT_TRUE(view.PictureModified) << c.why;
    }
    // After every refusal the only file left is the blocker: no picture and no parameter file from
    // any case.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("blocker")});
}

// The reasons are said in either interface language; a reason the system
// gives stays in its own words inside the program's sentence.
TEST_F(Export, RefusalsAreSaidInBothLanguages)
{
    // A folder named taken.png occupies the exact path the PNG picture for base "taken" would use.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken.png")));
    QFile locked(path(QStringLiteral("locked.bmp")));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.close();
    // Leaving only the owner's read permission makes replacing locked.bmp fail with the read-only
    // reason.
    locked.setPermissions(QFileDevice::ReadOwner);
    struct Case {
        QString base;
        QString text;
        ImageFormat format;
        QString english;
        QString russian;
    };
    // The expected messages show the system-level reasons using the path in native separators. The
    // "names a folder" reason quotes the base as given.
    const QString shownTaken = QDir::toNativeSeparators(path(QStringLiteral("taken.png")));
    const QString shownLocked = QDir::toNativeSeparators(path(QStringLiteral("locked.bmp")));
    const Case cases[] = {
        {path(QStringLiteral("empty")), QString(), ImageFormat::Png, QStringLiteral("There is no text to save."),
         QStringLiteral("Нет текста для сохранения.")},
        {path(QStringLiteral("sub/")), params.Text, ImageFormat::Png,
         QStringLiteral("\"%1\" names a folder, not a file.").arg(path(QStringLiteral("sub/"))),
         QStringLiteral("\"%1\" — имя папки, а не файла.").arg(path(QStringLiteral("sub/")))},
        {path(QStringLiteral("taken")), params.Text, ImageFormat::Png,
         QStringLiteral("Cannot write the file %1: a folder has that name").arg(shownTaken),
         QStringLiteral("Не удаётся записать файл %1: так называется папка").arg(shownTaken)},
        {path(QStringLiteral("locked")), params.Text, ImageFormat::Bmp,
         QStringLiteral("Cannot replace the file %1: it is read-only").arg(shownLocked),
         QStringLiteral("Не удаётся заменить файл %1: он только для чтения").arg(shownLocked)},
    };
    // A try/catch replaces EXPECT_THROW so the message can be inspected. If the export returns
    // normally, ADD_FAILURE records it.
    for (const Case& c : cases) {
        TextImageParams p = params;
        p.Text = c.text;
        try {
            view.exportPicture(p, c.base, c.format);
            ADD_FAILURE() << "saved " << c.base.toStdString();
        } catch (const EncodeError& error) {
            EXPECT_EQ(error.message(English), c.english);
            // what() must carry the English sentence, encoded as UTF-8.
            EXPECT_EQ(QString::fromUtf8(error.what()), c.english);
            EXPECT_EQ(error.message(Russian), c.russian);
        }
    }
}

TEST_F(Export, ReadOnlyPictureIsNotReplacedAndNoParameterFileIsWritten)
{
    const QString picture = path(QStringLiteral("locked.gif"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    // The picture holds "old" and is read-only for everyone. The export must leave those bytes in
    // place and must not write a parameter file either.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    EXPECT_THROW(view.exportPicture(params, path(QStringLiteral("locked")), ImageFormat::Gif), EncodeError);
    EXPECT_EQ(readAll(picture), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("locked-GIF.glm"))));
    EXPECT_TRUE(view.PictureModified);
}

// When the parameter file cannot be written, the picture is not written
// either: the folder stays exactly as it was, with or without an older pair.
TEST_F(Export, ParameterFileFailureLeavesTheFolderAsItWas)
{
    struct Case {
        const char* why;
        QString base;
        std::function<void(const QString& parameters)> arrange;
    };
    // The older parameter file is given content and then made read-only for all, so replacing it
    // must fail.
    const auto readOnly = [](const QString& parameters) {
        putFile(parameters, "older parameters");
        QFile::setPermissions(parameters, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    };
    // A folder standing at the parameter file's path blocks it as a file.
    const auto folder = [](const QString& parameters) { QDir().mkdir(parameters); };
    // With 248 x's the picture name is 248 + 4 = 252 characters, while the parameter name is 248 +
    // 8 = 256.
    const Case cases[] = {
        {"read-only parameter file", path(QStringLiteral("locked")), readOnly},
        {"a folder of that name", path(QStringLiteral("blocked")), folder},
        // "x.png" fits the limit, "x-PNG.glm" does not.
        {"a name that passes the limit only with the longer ending", path(QString(248, QLatin1Char('x'))),
         [](const QString&) {}},
    };
    for (const Case& c : cases) {
        for (const bool olderPair : {false, true}) {
            // Only the two paths are computed here. Nothing is written, so obstacles can be placed
            // exactly where the export will look.
            const ExportFileNames names = exportFileNames(c.base, ImageFormat::Png);
            if (olderPair)
                putFile(names.picture, "older picture");
            c.arrange(names.parameters);
            // The snapshot is taken after the obstacle and any older picture are in place. Every
            // file the export might touch is therefore covered by the comparison.
            const FolderSnapshot before = snapshotOf(dir.path());
            // Set again so every round starts from the modified state, whatever the previous round
            // left.
            view.PictureModified = true;
            EXPECT_THROW(view.exportPicture(params, c.base, ImageFormat::Png), EncodeError) << c.why;
            EXPECT_EQ(snapshotOf(dir.path()), before) << c.why << (olderPair ? ", replacing" : ", new");
            EXPECT_TRUE(view.PictureModified) << c.why;
            // Write permission is restored first so the read-only file can be removed. Whichever
            // removal does not apply (file or folder) simply fails, and the next round starts
            // empty.
            QFile::setPermissions(names.parameters, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile::remove(names.parameters);
            QDir().rmdir(names.parameters);
            QFile::remove(names.picture);
        }
    }
}

// A parameter file that belongs to someone else (the administrator) in the
// user's own folder: nothing is written. Needs the administrator's rights to
// set up, and runs the save as an ordinary user in a child process.
TEST_F(Export, AParameterFileTheUserMayNotWriteLeavesTheFolderAsItWas)
{
    // Handing the folder to another user needs root, so without it the test is skipped instead of
    // failing.
    if (::geteuid() != 0)
        GTEST_SKIP() << "setting up a file of another user needs the administrator's rights";
    constexpr uid_t nobody = 65534;
    // The folder now belongs to that id. The parameter file created next, by this root process,
    // stays the administrator's, so the child will own the folder but not the file.
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), nobody, nobody), 0);
    const ExportFileNames names = exportFileNames(path(QStringLiteral("theirs")), ImageFormat::Png);
    ASSERT_TRUE(putFile(names.parameters, "the administrator's parameters"));
    // The picture is rendered in the parent, so the child only has to encode and write it.
    const QImage picture = view.lblViewing.toImage();
    const FolderSnapshot before = snapshotOf(dir.path());

    // Only the child drops its rights; the parent stays root to wait and compare.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed before the user, because after setuid the process can no longer
        // change its group. Any failure exits with 2.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        try {
            // Exit code 0 means the save was refused, 1 means it went through. _exit skips the
            // test framework's and Qt's teardown in the child.
            exportRenderedPicture(picture, params, path(QStringLiteral("theirs")), ImageFormat::Png, English);
        } catch (const EncodeError&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = 0;
    // A child killed by a signal does not count as exited, and the WIFEXITED check catches that
    // before its code is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save went through, 2: could not become an ordinary user";
    // The folder, checked from the parent, must look exactly as before the child ran.
    EXPECT_EQ(snapshotOf(dir.path()), before);
}

// The picture depends on the parameters and the fonts only, never on what was
// drawn before: three saves of a large picture, and one more after the
// preview has been shown, moved about and repainted piece by piece, give the
// same file.
TEST_F(Export, TheSameParametersGiveTheSameFileEveryTime)
{
    // A 255-size Tahoma text on three lines gives a picture that the assertions below require to
    // be more than 4000 pixels wide, with a height divisible by three.
    TextImageParams large = params;
    large.FontName = QStringLiteral("Tahoma");
    large.FontSize = 255;
    large.Text = QStringLiteral("exact fit ").repeated(6) + QStringLiteral("\r\n") + QStringLiteral("glimmer ").repeated(7)
        + QStringLiteral("\r\nWAVE && wave");
    view.lblViewing.setLook(lookFromParams(large, 96));
    ASSERT_GT(view.lblViewing.width(), 4000);
    ASSERT_EQ(view.lblViewing.height() % 3, 0);

    QList<QByteArray> files;
    // Each save appends the picture's bytes, so the fourth file can be compared with the first
    // three.
    const auto save = [&] {
        const ExportFileNames names = view.exportPicture(large, path(QStringLiteral("same")), ImageFormat::Png);
        files << readAll(names.picture);
    };
    for (int i = 0; i < 3; ++i)
        save();

    // The window is shown and exposed, so the preview really paints before the last save.
    view.resize(900, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The label moves further each step while only part of the panel is repainted. Step 3, for
    // example, puts the label at (-1191, -123) and repaints 300 by 200 pixels at (111, 57).
    for (int step = 0; step < 12; ++step) {
        view.pnlViewing->setLabelPosition(QPoint(-step * 397, -step * 41));
        view.pnlViewing->repaint(QRect(step * 37, step * 19, 300, 200));
        view.pnlViewing->repaint();
    }
    view.refresh();
    view.pnlViewing->repaint();
    save();

    ASSERT_EQ(files.size(), 4);
    ASSERT_FALSE(files[0].isEmpty());
    // EXPECT_TRUE on == rather than EXPECT_EQ, so a failure names the save rather than printing
    // the large byte arrays.
    for (int i = 1; i < files.size(); ++i)
        EXPECT_TRUE(files[i] == files[0]) << "save " << i + 1 << " differs from the first";
}

// Saving the same design again writes the picture anew but leaves a
// parameter file that already says exactly that untouched (a read-only one
// too): it stays older than its picture. A changed design replaces it.
TEST_F(Export, AParameterFileThatWouldNotChangeIsLeftUntouched)
{
    const ExportFileNames names = view.exportPicture(params, path(QStringLiteral("same")), ImageFormat::Png);
    const QByteArray written = readAll(names.parameters);
    const QByteArray parametersPath = QFile::encodeName(names.parameters);
    // The first timespec is the access time and UTIME_OMIT leaves it unchanged. The second sets
    // the modification time to now minus 604800 seconds.
    const timespec lastWeek[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 7 * 24 * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, parametersPath.constData(), lastWeek, 0), 0);
    ASSERT_TRUE(QFile::setPermissions(names.parameters, QFileDevice::ReadOwner));
    // The inode and time are recorded after the changes, so any rewrite or replacement of the
    // parameter file would show.
    struct stat before {};
    ASSERT_EQ(::stat(parametersPath.constData(), &before), 0);

    view.PictureModified = true;
    ASSERT_NO_THROW(view.exportPicture(params, path(QStringLiteral("same")), ImageFormat::Png));
    EXPECT_FALSE(view.PictureModified);
    struct stat after {}, picture {};
    ASSERT_EQ(::stat(parametersPath.constData(), &after), 0);
    ASSERT_EQ(::stat(QFile::encodeName(names.picture).constData(), &picture), 0);
    // Same inode and same time mean the file was neither replaced nor rewritten. The picture,
    // written anew, is newer than it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_GT(picture.st_mtim.tv_sec, after.st_mtim.tv_sec);
    EXPECT_EQ(readAll(names.parameters), written);

    // Write permission comes back so the changed design below can replace the file.
    ASSERT_TRUE(QFile::setPermissions(names.parameters, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    params.Text = QStringLiteral("Hello\r\nthere");
    // The look is rebuilt from the changed text, so the label and the parameters describe the same
    // design again.
    view.lblViewing.setLook(lookFromParams(params, 96));
    view.exportPicture(params, path(QStringLiteral("same")), ImageFormat::Png);
    ASSERT_EQ(::stat(parametersPath.constData(), &after), 0);
    // A new inode means the parameter file was replaced by another file, not overwritten in place.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_TRUE(readAll(names.parameters).contains("there"));
}

TEST_F(Export, PictureTooLargeToAllocateIsRefused)
{
    TextImageParams huge = params;
    // 20000 W's at size 255 make a label too large to allocate. The export refuses it, and no file
    // at all appears.
    huge.Text = QString(20'000, QLatin1Char('W'));
    huge.FontSize = 255;
    view.lblViewing.setLook(lookFromParams(huge, 96));
    EXPECT_THROW(view.exportPicture(huge, path(QStringLiteral("huge")), ImageFormat::Png), EncodeError);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// ---------------------------------------------------------------------------
// Pictures for screens of high density and transparent pictures

TEST_F(Export, AlsoWritesThePictureTwiceAsLargeBesideIt)
{
    const ExportFileNames names =
        view.exportPicture(params, path(QStringLiteral("Hello.gif")), ImageFormat::Png, std::vector<int>{2});
    const QString larger = path(QStringLiteral("Hello@2x.png"));
    const QImage design(names.picture);
    const QImage twice(larger);
    ASSERT_FALSE(twice.isNull());
    EXPECT_EQ(twice.size(), 2 * view.lblViewing.size());
    EXPECT_EQ(design, view.lblViewing.toImage().convertToFormat(design.format()));
    // The parameter file describes the design: its size, not the larger one's.
    EXPECT_EQ(readAll(names.parameters),
              parameterFileBytes(parameterFileLines(params, view.lblViewing.size(), CurrentLanguage())));
    // Three files: the design picture, the larger one and the parameter file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    // The larger picture is the design drawn larger, not blown up: its
    // smoothed edges have other shades than a pixel doubling would give.
    EXPECT_NE(twice, design.scaled(twice.size()));
}

TEST_F(Export, AFailingLargerPictureLeavesTheFolderAsItWas)
{
    // Run once with no older files and once with an older pair. In both, the larger picture's
    // failure must keep the design picture and the parameters from being written.
    for (const bool olderFiles : {false, true}) {
        const QString base = path(QStringLiteral("pair"));
        const ExportFileNames names = exportFileNames(base, ImageFormat::Png);
        if (olderFiles) {
            putFile(names.picture, "older picture");
            putFile(names.parameters, "older parameters");
        }
        // Something that is no file where the larger picture goes.
        QDir().mkdir(path(QStringLiteral("pair@2x.png")));
        const FolderSnapshot before = snapshotOf(dir.path());
        view.PictureModified = true;
        EXPECT_THROW(view.exportPicture(params, base, ImageFormat::Png, std::vector<int>{2}), EncodeError);
        EXPECT_EQ(snapshotOf(dir.path()), before);
        EXPECT_TRUE(view.PictureModified);
        // The folder and any older pair are removed, so the second round sets up its own state.
        QDir().rmdir(path(QStringLiteral("pair@2x.png")));
        QFile::remove(names.picture);
        QFile::remove(names.parameters);
    }
}

TEST_F(Export, ALargerPictureTooLargeIsRefusedWithItsOwnSize)
{
    TextImageParams wide = params;
    wide.Text = QString(200, QLatin1Char('W'));
    wide.FontSize = 255;
    view.lblViewing.setLook(lookFromParams(wide, 96));
    const QSize design = view.lblViewing.size();
    // The design size is allowed while four times it is not, so the refusal can only come from the
    // larger picture.
    ASSERT_TRUE(pictureSizeAllowed(design));
    ASSERT_FALSE(pictureSizeAllowed(4 * design));
    try {
        view.exportPicture(wide, path(QStringLiteral("wide")), ImageFormat::Png, std::vector<int>{4});
        ADD_FAILURE() << "a picture of " << 4 * design.width() << " x " << 4 * design.height() << " was written";
    } catch (const EncodeError& error) {
        // The message gives the size that failed. A design of 1000 by 300, for instance, would be
        // reported as 4000 x 1200.
        EXPECT_EQ(error.message(English),
                  QStringLiteral("The picture of %1 x %2 pixels is too large to be saved.").arg(4 * design.width()).arg(4 * design.height()));
    }
    // Not even the design picture or the parameter file is written.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Export, TransparentPictureKeepsItsAlphaWhereTheFormatCan)
{
    params.Transparent = true;
    params.BackgroundColor = 0x00FFFF;
    // The view gets the same background and transparency as the parameters, so its rendering
    // matches what the export draws.
    view.setPanelColor(params.BackgroundColor);
    view.setTransparent(true);
    const QImage opaque = view.lblViewing.toImage();
    for (ImageFormat format : {ImageFormat::Png, ImageFormat::Gif, ImageFormat::Bmp, ImageFormat::Jpeg}) {
        const ExportFileNames names = view.exportPicture(params, path(QStringLiteral("clear")), format);
        const QImage decoded(names.picture);
        ASSERT_EQ(decoded.size(), opaque.size()) << int(format);
        // Each decoded file has an alpha channel only where formatKeepsTransparency says so.
        // transparencyDropped must be its exact negation for these transparent parameters.
        EXPECT_EQ(decoded.hasAlphaChannel(), formatKeepsTransparency(format)) << int(format);
        EXPECT_EQ(transparencyDropped(params, format), !formatKeepsTransparency(format));
        // The parameter file records the transparency setting even for the formats that drop it.
        EXPECT_TRUE(readAll(names.parameters).endsWith("Transparent background\t\x93YES\x94\r\n"));
        if (format == ImageFormat::Bmp) {
            // Drawn on the background colour, exactly the opaque picture.
            EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), opaque);
        }
    }
}
