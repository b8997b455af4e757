// The save dialog: the padded type list, its texts in the dialog language, the
// Help button, what it hands back after a confirm or a cancel, the names it
// refuses, and folders it lists without opening their files.

#include "kit/VornMessageText.h"
#include "kit/VornMessages.h"
#include "localisation/LanguageState.h"
#include "localisation/VornUnitEx.h"
#include "picture/SavePictureDialog.h"
#include "support/MessageBoxDriver.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs `action` on the file dialog as soon as it is shown.
void whenDialogShows(std::function<void(QFileDialog&)> action)
{
    // A zero-time single shot runs once the event loop turns, which happens inside the modal
    // dialog's own loop after the caller opens it; it acts on the first visible file dialog among
    // the top-level windows.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                action(*dialog);
                return;
            }
        ADD_FAILURE() << "no file dialog shown";
    });
}

class SaveDialog : public ::testing::Test {
protected:
    // The dialog language is program-wide, so each test resets it to English for the tests that
    // follow.
    void TearDown() override { setDialogLanguage(English); }
};

}  // namespace

TEST_F(SaveDialog, TypeNamesArePaddedSoThePatternsLineUp)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    // A fixed face and pixel size let the test recompute the padding exactly.
    const QStringList types = savePictureTypeList(font);
    ASSERT_EQ(types.size(), 5);
    EXPECT_TRUE(types[0].startsWith(QStringLiteral(" Bitmap Picture ")));
    EXPECT_TRUE(types[0].endsWith(QStringLiteral(" (*.bmp)")));
    EXPECT_TRUE(types[1].startsWith(QStringLiteral(" Graphics Interchange Format ")));
    EXPECT_TRUE(types[1].endsWith(QStringLiteral(" (*.gif)")));
    EXPECT_TRUE(types[2].endsWith(QStringLiteral("(*.jpg)")));
    EXPECT_TRUE(types[3].endsWith(QStringLiteral("(*.png)")));
    EXPECT_TRUE(types[4].endsWith(QStringLiteral("(*.webp)")));  // the fifth type, after the first four
    // Each name gets (widest name + 8 pixels - its width) / blank width blanks;
    // the widest one has one blank more before its pattern.
    const int space = TextWidthIn(QStringLiteral(" "), font);
    const int target = TextWidthIn(QStringLiteral("Graphics Interchange Format"), font) + 8;
    const char* names[5] = {"Bitmap Picture", "Graphics Interchange Format", "Joint Photographic Group",
                            "Portable Network Graphics", "WebP"};
    for (int i = 0; i < 5; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        // Counts the blanks between the name and the pattern: the opening bracket's index minus
        // the one leading blank and the name's length.
        const int blanks = int(types[i].indexOf(QLatin1Char('(')) - 1 - name.size());
        // Graphics Interchange Format is the widest name, so it falls short of the target by
        // exactly 8 pixels and gets 8 / blank width blanks, plus its one extra.
        const int expected = std::max(0, target - TextWidthIn(name, font)) / space + (i == 1 ? 1 : 0);
        EXPECT_EQ(blanks, expected) << names[i];
        EXPECT_EQ(types[i].mid(1, name.size()), name);
    }
    // The first name falls at least five blanks short, so its padding is clearly visible.
    EXPECT_GE(std::max(0, target - TextWidthIn(QString::fromLatin1(names[0]), font)) / space, 5);
}

TEST_F(SaveDialog, TextsFollowTheDialogLanguage)
{
    setDialogLanguage(Russian);
    QFileDialog dialog;
    prepareSavePictureDialog(dialog, ImageFormat::Gif, {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Пожалуйста, назначьте файл для сохранения изображения и настроек"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("Сохранить"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("Отменить"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileType), QStringLiteral("Тип графики:"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QStringLiteral("Имя файла:"));
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Сохранить в:"));
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->button(QDialogButtonBox::Help), nullptr);
    EXPECT_EQ(box->button(QDialogButtonBox::Help)->text(), QStringLiteral("Помощь"));
    // With no default suffix the name comes back as typed, and the file dialog's own overwrite
    // question is switched off.
    EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // The type passed in is the filter shown as selected.
    EXPECT_EQ(selectedPictureType(dialog), ImageFormat::Gif);

    setDialogLanguage(English);
    QFileDialog english;
    prepareSavePictureDialog(english, ImageFormat::Png, {});
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Please assign a file to save the image and settings"));
    EXPECT_EQ(english.labelText(QFileDialog::FileType), QStringLiteral("Graphics of type:"));
    EXPECT_EQ(selectedPictureType(english), ImageFormat::Png);

    QFileDialog webp;
    prepareSavePictureDialog(webp, ImageFormat::Webp, {});
    // WebP, the fifth type, is selected by its own pattern as well.
    EXPECT_TRUE(webp.selectedNameFilter().endsWith(QStringLiteral("(*.webp)")));
    EXPECT_EQ(selectedPictureType(webp), ImageFormat::Webp);
}

TEST_F(SaveDialog, HelpButtonCallsTheHelpWhileTheDialogStaysOpen)
{
    int helpCalls = 0;
    QFileDialog dialog;
    prepareSavePictureDialog(dialog, ImageFormat::Gif, [&] { ++helpCalls; });
    dialog.show();
    QPushButton* help = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(helpCalls, 1);
    // The Help button does not close the dialog; it stays visible after the callback has run once.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SaveDialog, CancelKeepsTheTypeShownLast)
{
    ImageFormat format = ImageFormat::Gif;
    whenDialogShows([](QFileDialog& dialog) {
        // Index 3 is the PNG filter; rejecting returns an empty name, but the format takes the
        // type shown last.
        dialog.selectNameFilter(dialog.nameFilters().at(3));
        dialog.reject();
    });
    EXPECT_TRUE(ExecuteSavePictureDialog(nullptr, format, {}).isEmpty());
    EXPECT_EQ(format, ImageFormat::Png);
}

TEST_F(SaveDialog, NameTypedWithoutExtensionComesBackAsTyped)
{
    QTemporaryDir dir;
    ImageFormat format = ImageFormat::Gif;
    whenDialogShows([&dir](QFileDialog& dialog) {
        dialog.setDirectory(dir.path());
        // fileNameEdit is the object name of the file name box in Qt's own file dialog widget, and
        // pressing Return in it accepts.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Hello"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    // No extension is added, and the format stays as offered because the filter was not changed.
    EXPECT_EQ(ExecuteSavePictureDialog(nullptr, format, {}), dir.filePath(QStringLiteral("Hello")));
    EXPECT_EQ(format, ImageFormat::Gif);
}

namespace {

// Lists a folder in the program's save dialog and waits until every named
// entry shows with its type, as the user sees the folder. Returns the named
// entries that were opened meanwhile (the folder itself is opened to be read;
// its entries must not be).
QStringList entriesOpenedWhileListing(const QString& folder, const QStringList& names)
{
    // inotify reports IN_OPEN for the watched folder and, with the entry's name, for each entry
    // opened inside it; the watch is non-blocking, so reading stops once the queue is drained
    // instead of waiting.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN);

    tVornSavePictureDialog dialog;
    prepareSavePictureDialog(dialog, ImageFormat::Gif, {});
    dialog.setDirectory(folder);
    dialog.show();
    auto* model = dialog.findChild<QFileSystemModel*>();
    EXPECT_NE(model, nullptr);
    // An entry counts as listed once the model has it and knows its type; asking for the icon
    // makes the model do what the view does when it draws the entry.
    const auto listed = [&] {
        for (const QString& name : names) {
            const QModelIndex entry = model->index(QDir(folder).filePath(name));
            if (!entry.isValid() || model->type(entry).isEmpty())
                return false;
            model->data(entry, Qt::DecorationRole);  // the icon, as the view draws it
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(listed, 10000)) << "not listed: " << folder.toStdString();

    QStringList opened;
    alignas(inotify_event) char events[4096];
    // Each event is a header followed by len bytes of name, so the next event starts right after
    // those bytes; events without a name concern the folder itself and are skipped.
    for (qsizetype got; (got = read(watch, events, sizeof events)) > 0;) {
        for (char* at = events; at < events + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && names.contains(QFile::decodeName(event->name)))
                opened << QFile::decodeName(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    // An entry may be opened several times but is reported once.
    opened.removeDuplicates();
    return opened;
}

// Runs the listing in a second copy of this test program, so a listing that
// never returns fails the test instead of stopping it: the copy is killed.
void expectListedWithoutOpening(const QString& folder, const QStringList& names)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child runs only the disabled test; the folder and the names go last, with the names
    // joined by slashes, which no file name can contain.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SaveDialogListing.DISABLED_ListsOneFolder"),
                 QStringLiteral("--gtest_also_run_disabled_tests"), folder, names.join(QLatin1Char('/'))});
    ASSERT_TRUE(child.waitForStarted());
    const bool finished = child.waitForFinished(30000);
    // A child still running after 30 seconds is killed and waited for, so it does not outlive the
    // test.
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    EXPECT_TRUE(finished) << "the save dialog froze listing " << folder.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    // Exit code 0 means the child's expectations held; otherwise its merged output shows why.
    EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
}

}  // namespace

// The copy's part: the folder and the names come after the test program's own options.
TEST(SaveDialogListing, DISABLED_ListsOneFolder)
{
    const QStringList arguments = QCoreApplication::arguments();
    ASSERT_GE(arguments.size(), 3);
    // Taking the last two arguments works whatever test options come before them.
    const QString folder = arguments.at(arguments.size() - 2);
    const QStringList names = arguments.last().split(QLatin1Char('/'));
    EXPECT_EQ(entriesOpenedWhileListing(folder, names), QStringList());
}

TEST(SaveDialogListing, FolderWithAPipeAndFilesOfEveryKindIsListedWithoutOpeningThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Opening a named pipe for reading waits for a writer, so a listing that opened it would never
    // return; that is why the listing runs in a child process.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    for (const char* name : {"notes", "picture.png", "README"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Every file holds the same contents whatever its name suggests, so only a reader of the
        // contents could give them a different type.
        file.write("GIF89a and some words that a type guess would read\n");
    }
    expectListedWithoutOpening(dir.path(), {"pipe", "notes", "picture.png", "README"});
}

TEST(SaveDialogListing, ProcIsListedWithoutReadingTheKernelLog)
{
    if (!QFileInfo::exists(QStringLiteral("/proc/version")))
        GTEST_SKIP() << "no /proc here";
    QStringList names{QStringLiteral("version"), QStringLiteral("self")};
    // kmsg is added only where it exists; opening it would read the kernel log.
    if (QFileInfo::exists(QStringLiteral("/proc/kmsg")))
        names << QStringLiteral("kmsg");
    expectListedWithoutOpening(QStringLiteral("/proc"), names);
}

TEST_F(SaveDialog, NameInAFolderThatDoesNotExistIsRefusedAndTheDialogStaysOpen)
{
    QTemporaryDir dir;
    setDialogLanguage(Russian);
    const auto previousSound = MessageSoundSlot();
    // The message sound is silenced for the box and restored after the dialog returns.
    MessageSoundSlot() = [](MessageSound) {};
    ImageFormat format = ImageFormat::Gif;
    QString said;
    bool openUnderTheBox = false;
    bool openAfterTheBox = false;
    whenDialogShows([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The handler records the box's title text and whether the file dialog is still visible
        // beneath it, then closes the box.
        onNextMessageBox([&](TfrmVornMsg& box) {
            said = box.lblTitle->text();
            openUnderTheBox = dialog.isVisible();
            clickBoxButton(box, "btnClose");
        });
        name->setText(dir.filePath(QStringLiteral("new-folder/x")));
        // The folder new-folder does not exist, so Return shows the box and the dialog stays open.
        QTest::keyClick(name, Qt::Key_Return);
        openAfterTheBox = dialog.isVisible();
        // A name in an existing folder is taken.
        name->setText(dir.filePath(QStringLiteral("x")));
        QTest::keyClick(name, Qt::Key_Return);
    });
    // Only the second name, in the existing temporary folder, is returned.
    EXPECT_EQ(ExecuteSavePictureDialog(nullptr, format, {}), dir.filePath(QStringLiteral("x")));
    MessageSoundSlot() = previousSound;
    EXPECT_TRUE(openUnderTheBox);
    EXPECT_TRUE(openAfterTheBox);
    // The message begins with the missing folder written with native separators, then says in
    // Russian that no such folder exists.
    EXPECT_TRUE(said.startsWith(QDir::toNativeSeparators(dir.filePath(QStringLiteral("new-folder"))))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Такой папки не существует"))) << said.toStdString();
}
