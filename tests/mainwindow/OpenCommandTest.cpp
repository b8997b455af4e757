// The Open and Show parameters commands of the main window: the viewer shows
// the chosen parameter file, cancelling changes nothing, an unreadable file is
// reported and the viewer keeps what it showed; the open dialog itself with
// its texts, its filter and the file chosen last.

#include "MainWindowFixture.h"

#include "app/GlimmersetApplication.h"
#include "kit/VornBitBtn.h"
#include "kit/NameOnlyFileIcons.h"
#include "localisation/CodePage1251.h"
#include "picture/OpenCommand.h"
#include "picture/ParameterFile.h"
#include "picture/SaveCommand.h"
#include "picture/SavePictureDialog.h"
#include "support/DocumentLines.h"
#include "support/FifoWatch.h"
#include "support/ReportedErrors.h"
#include "viewers/uTexting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCompleter>
#include <QApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTimer>

namespace {

// Fixture for the Open command. The window is wired to the preview and to a viewer of its own, and
// the file dialog is replaced by a chooser that returns `chosen`. Every message the command
// reports is collected in `errors`.
class OpenCommandTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        window->setCompanions(view.get(), &viewer);
        // Each Open asks this chooser instead of a dialog, and `dialogRuns` counts the asks. An
        // empty `chosen` behaves as a cancelled dialog: nothing is loaded and nothing is reported.
        window->setOpenChooser([this] {
            ++dialogRuns;
            return chosen;
        });
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // Done after the base tear-down so that a test which switched the dialog language to
        // Russian does not hand it on to the next test.
        setDialogLanguage(English);
    }

    // A parameter file of the picture "Hello" as Save writes it.
    QString helloFile(LanguageIndex language, const char* name = "Hello-GIF.glm")
    {
        // Starts from the window's current parameters, so the file differs from what Save would
        // write only in the text.
        TextImageParams params = window->params();
        params.Text = QStringLiteral("Hello");
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The lines are built for the given language and picture size 60×29 and then encoded to
        // bytes. The checks at 356 rebuild the same lines from the same parameters and size.
        file.write(parameterFileBytes(parameterFileLines(params, QSize(60, 29), language)));
        return path;
    }

    // Reads the viewer's document back line by line, so it can be compared directly with a
    // `parameterFileLines` result.
    QStringList shownLines() const { return DocumentLines(*viewer.Texting->document()); }

    QTemporaryDir dir;
    TfrmText viewer;
    QString chosen;
    int dialogRuns = 0;
    ReportedErrors errors;
    // An alias for the collected texts: each report adds one entry.
    QStringList& reported = errors.texts;
};

// The chooser runs once, and the viewer shows the file line for line and remembers its path.
// Keyboard focus then returns to the memo.
TEST_F(OpenCommandTest, CtrlOShowsTheFileAndGivesTheFocusBackToTheMemo)
{
    chosen = helloFile(English);
    QTest::keyClick(window->Memo, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_TRUE(viewer.isVisible());
    // The English file for these parameters has 20 lines, each shown as one block.
    EXPECT_EQ(viewer.Texting->document()->blockCount(), 20);
    EXPECT_EQ(shownLines(), parameterFileLines([&] {
                  TextImageParams p = window->params();
                  p.Text = QStringLiteral("Hello");
                  return p;
              }(),
                                               QSize(60, 29), English));
    EXPECT_EQ(viewer.path(), chosen);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Parameters of the saved text"));
    EXPECT_TRUE(window->Memo->hasFocus());
}

TEST_F(OpenCommandTest, TheOpenButtonRunsOpenToo)
{
    chosen = helloFile(English);
    QTest::mouseClick(window->btnOpen, Qt::LeftButton);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_TRUE(viewer.isVisible());
}

// The file name itself is Cyrillic. The viewer must show the Russian labels stored in the file,
// and keep the path unchanged.
TEST_F(OpenCommandTest, ARussianFileShowsItsCyrillicLabels)
{
    chosen = helloFile(Russian, "Привет-GIF.glm");
    window->mnOpenClick();
    ASSERT_FALSE(shownLines().isEmpty());
    EXPECT_EQ(shownLines().constFirst(), QStringLiteral("Параметры текста "));
    EXPECT_TRUE(shownLines().join(QChar(u'\n')).contains(QStringLiteral("Заглавие")));
    EXPECT_EQ(viewer.path(), chosen);
}

// A first cancel leaves the viewer hidden and empty. After a real open and a hide, a second cancel
// neither reopens the viewer nor touches its 20 lines, and reports nothing.
TEST_F(OpenCommandTest, CancelChangesNothing)
{
    chosen.clear();
    window->mnOpenClick();
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_FALSE(viewer.holdsText());

    chosen = helloFile(English);
    window->mnOpenClick();
    viewer.hide();
    chosen.clear();
    window->mnOpenClick();
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(viewer.Texting->document()->blockCount(), 20);
    EXPECT_TRUE(reported.isEmpty());
}

// Show parameters asks for a file only while the viewer holds no text. Once it has text, the same
// trigger just shows it again, so `dialogRuns` stays at 1.
TEST_F(OpenCommandTest, ShowParametersOpensOnlyWhileTheViewerIsEmpty)
{
    chosen = helloFile(English);
    window->mnParams->trigger();
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_TRUE(viewer.isVisible());

    QTest::keyClick(&viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
    window->mnParams->trigger();
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.Texting->document()->blockCount(), 20);
}

TEST_F(OpenCommandTest, AFileRemovedBeforeTheLoadIsReportedAndTheViewerKeepsItsText)
{
    chosen = helloFile(English);
    window->mnOpenClick();
    const QStringList before = shownLines();

    // The file is written and then removed, so the name exists only as the chooser's answer when
    // the command tries to load it.
    chosen = helloFile(English, "gone-GIF.glm");
    ASSERT_TRUE(QFile::remove(chosen));
    window->mnOpenClick();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(shownLines(), before);
    EXPECT_NE(viewer.path(), chosen);
    // One record in the log.
    EXPECT_EQ(errors.log().count('\r'), 1);
}

// A named pipe or a folder chosen in Open is refused at once, in the
// interface language; the window never waits for a writer.
TEST_F(OpenCommandTest, ANamedPipeOrAFolderIsRefusedWithoutWaiting)
{
    chosen = helloFile(English);
    window->mnOpenClick();
    const QStringList before = shownLines();

    // Makes a named pipe and records whether any reader ever blocked on it. `readerWaited()` at
    // 454 being false shows the command refused the pipe before opening it.
    const FifoWatch pipe(dir.filePath(QStringLiteral("pipe-GIF.glm")));
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder-GIF.glm")));
    // Russian is active only for the two opens, so the two reports are worded in Russian. English
    // is restored before any assertion can stop the test.
    setCurrentLanguage(Russian);
    for (const char* name : {"pipe-GIF.glm", "folder-GIF.glm"}) {
        chosen = dir.filePath(QString::fromLatin1(name));
        window->mnOpenClick();
    }
    setCurrentLanguage(English);
    ASSERT_EQ(reported.size(), 2);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("pipe-GIF.glm: не файл, а именованный канал (FIFO)"))) << reported[0].toStdString();
    EXPECT_TRUE(reported[1].contains(QStringLiteral("folder-GIF.glm: не файл, а папка"))) << reported[1].toStdString();
    EXPECT_FALSE(pipe.readerWaited());
    EXPECT_EQ(shownLines(), before);
}

TEST_F(OpenCommandTest, ALanguageSwitchRelabelsTheViewer)
{
    // Only the interface language changes here. The viewer's title and print button must follow it
    // after `ApplyMainWindowLanguage`.
    setCurrentLanguage(Russian);
    window->ApplyMainWindowLanguage();
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Параметры сохранённого текста"));
    EXPECT_EQ(viewer.btnPrint->text(), QStringLiteral("Печать"));
}

// The program's own open dialog, driven from inside its loop.
void whenOpenDialogShows(std::function<void(QFileDialog&)> action)
{
    // The zero-delay callback runs from the event loop, which the modal dialog keeps spinning
    // while the command waits. It acts on the first visible file dialog among the top-level
    // windows. If there is none, it records a failure instead of waiting.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                action(*dialog);
                return;
            }
        ADD_FAILURE() << "no open dialog shown";
    });
}

// A function-local static, because the message handler at 492 is a lambda without captures. Only
// such a lambda converts to a plain `QtMessageHandler`, so it can reach the list only through a
// function like this.
QStringList& toolkitWarnings()
{
    static QStringList warnings;
    return warnings;
}

// The file dialogs' side bar asks the icon provider for a folder icon and
// widens it to 32 pixels; a provider without one makes the toolkit warn of a
// null pixmap for every place there, each time a dialog is made.
TEST_F(OpenCommandTest, TheFileDialogsHaveFolderIconsAndWarnOfNoNullPicture)
{
    EXPECT_FALSE(NameOnlyFileIconProvider().icon(QAbstractFileIconProvider::Folder).isNull());
    toolkitWarnings().clear();
    // Every message the toolkit logs while the two dialogs are made and shown is collected. The
    // previous handler is restored at 504.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        toolkitWarnings() << text;
    });
    {
        // Both dialogs live in this inner block, so they are destroyed while the collecting
        // handler is still installed.
        QFileDialog open(window.get());
        prepareOpenDialog(open);
        open.show();
        QFileDialog save(window.get());
        prepareSavePictureDialog(save, ImageFormat::Png, {});
        save.show();
        QCoreApplication::processEvents();
    }
    qInstallMessageHandler(previous);
    // Joining the matching messages and comparing them with an empty string makes a failure print
    // the warnings themselves.
    EXPECT_EQ(toolkitWarnings().filter(QStringLiteral("null pixmap")).join(QChar(u'\n')), QString());
}

TEST_F(OpenCommandTest, TheOpenDialogSpeaksBothLanguagesAndOffersTheFileChosenLast)
{
    const QString file = helloFile(English);
    // The command is used directly here rather than through the window, so `run` reports whether a
    // file was taken.
    OpenCommand open(window.get());
    setCurrentLanguage(Russian);
    setDialogLanguage(Russian);
    whenOpenDialogShows([&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        // Listing a folder must never open a file to guess its type.
        EXPECT_NE(dynamic_cast<const NameOnlyFileIconProvider*>(dialog.iconProvider()), nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Пожалуйста, выберите файл с параметрами изображения для этой программы"));
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Файл с параметрами изображения (*.glm)")});
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("Открыть"));
        EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("Отменить"));
        EXPECT_EQ(dialog.labelText(QFileDialog::FileType), QStringLiteral("Тип файлов:"));
        EXPECT_EQ(dialog.labelText(QFileDialog::FileName), QStringLiteral("Имя файла:"));
        EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Искать в папке:"));
        auto* readOnly = dialog.findChild<QCheckBox*>(QStringLiteral("chkReadOnly"));
        ASSERT_NE(readOnly, nullptr);
        EXPECT_TRUE(readOnly->isVisible());
        EXPECT_TRUE(readOnly->isChecked());
        EXPECT_EQ(readOnly->text(), QStringLiteral("Открыть только для чтения"));
        // A bare name typed below resolves in the temporary folder, where `helloFile` wrote
        // `Hello-GIF.glm`.
        dialog.setDirectory(dir.path());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Hello-GIF.glm"));
        // Return in the name field accepts the dialog, and `run` loads that file into the viewer.
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_TRUE(open.run(viewer));
    EXPECT_EQ(viewer.path(), file);

    // Interface in Russian, dialog language English: the title follows the
    // interface, the dialog's own texts the dialog language.
    setDialogLanguage(English);
    whenOpenDialogShows([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Пожалуйста, выберите файл с параметрами изображения для этой программы"));
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), QStringLiteral("Open"));
        EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Look in folder:"));
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("chkReadOnly"))->text(), QStringLiteral("Open as read-only"));
        // The second run starts in the folder of the file chosen in the first run and offers that
        // file's name. Rejecting the dialog makes `run` return false and leaves the viewer hidden,
        // with its path unchanged.
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Hello-GIF.glm"));
        dialog.reject();
    });
    viewer.hide();
    EXPECT_FALSE(open.run(viewer));
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(viewer.path(), file);
}

}  // namespace

namespace {

// A name taken from the dialog's completion list with Enter opens the file,
// and nothing of the dialog stays: the list is gone and the memo has the keys.
TEST_F(OpenCommandTest, EnterInTheCompletionListOpensTheFileAndLeavesNothingOfTheDialog)
{
    const QString file = helloFile(English);
    helloFile(English, "Help-PNG.glm");
    window->setOpenChooser({});  // the program's own dialog
    // Set on the command's own dialog before Open shows it, so the completion list reads the
    // temporary folder.
    window->openCommand().dialog().setDirectory(dir.path());
    QAbstractItemView* list = nullptr;
    whenOpenDialogShows([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(name->completer(), nullptr);
        // If an ASSERT below returns early, the guard rejects the dialog. That lets `mnOpenClick`
        // return instead of staying in the modal loop.
        const auto closeOnFailure = qScopeGuard([&] {
            if (dialog.isVisible())
                dialog.reject();
        });
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Hell"));
        list = name->completer()->popup();
        // The folder is read in the background: type the last letter again
        // until the list has what to offer.
        for (int tries = 0; tries < 50 && !list->isVisible(); ++tries) {
            QTest::qWait(100);
            QTest::keyClick(name, Qt::Key_Backspace);
            QTest::keyClick(name, Qt::Key_L);
        }
        // After 50 tries of about 100 ms each, the test gives up on the list appearing.
        ASSERT_TRUE(list->isVisible()) << "no completion list";
        // Down selects the entry and Return takes it. If that Return only filled in the name and
        // the dialog is still open, a second Return in the name field accepts it.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        if (dialog.isVisible())
            QTest::keyClick(name, Qt::Key_Return);
    });
    window->mnOpenClick();
    EXPECT_EQ(viewer.path(), file);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    // Focus comes back asynchronously, so the test waits for it. Typing into the memo, which is
    // still empty, then shows the keys no longer go to the dialog.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Memo->hasFocus(); }, 2000));
    QTest::keyClicks(window->Memo, QStringLiteral("x"));
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("x"));
}

// After a save, Open starts in the folder of the parameter file just written,
// with that file offered.
TEST_F(OpenCommandTest, OpenOffersTheParameterFileOfTheLastSave)
{
    QTemporaryDir saveFolder;
    ASSERT_TRUE(saveFolder.isValid());
    SaveSteps steps;
    // Save is told to write a PNG under the base name "Welcome", to replace any existing file, and
    // to show no progress window. The parameter file lands beside the picture as
    // `Welcome-PNG.glm`, which 623 checks.
    steps.chooseFile = [&](ImageFormat& format) {
        format = ImageFormat::Png;
        return saveFolder.filePath(QStringLiteral("Welcome"));
    };
    steps.askExisting = [](const QString&) { return FileExistsResult::Replace; };
    // An empty pointer stands for "no progress window".
    steps.showProgress = [] { return std::unique_ptr<SaveProgress>(); };
    window->setSaveSteps(steps);
    window->setOpenChooser({});  // the program's own dialog
    QTest::keyClicks(window->Memo, QStringLiteral("Welcome"));
    window->mnSaveClick();
    ASSERT_TRUE(QFile::exists(saveFolder.filePath(QStringLiteral("Welcome-PNG.glm"))));

    whenOpenDialogShows([&](QFileDialog& dialog) {
        const auto closeOnFailure = qScopeGuard([&] {
            if (dialog.isVisible())
                dialog.reject();
        });
        // After the save, Open starts in the save folder with the parameter file just written
        // already filled in. Return opens it in the viewer.
        EXPECT_EQ(dialog.directory().absolutePath(), QDir(saveFolder.path()).absolutePath());
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("Welcome-PNG.glm"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    window->mnOpenClick();
    EXPECT_EQ(viewer.path(), saveFolder.filePath(QStringLiteral("Welcome-PNG.glm")));
}

}  // namespace
