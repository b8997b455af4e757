// Pasting and dropping into the main window's edit controls when the clipboard
// holds nothing usable or something unusual. The toolkit's own reading of
// pasted data ended the program on data without a single format, and that is
// how a clipboard that no program owns yet looks on an X display (a fresh
// desktop session). Every paste route is driven on such a display, one of
// the test's own, in a second copy of this test program, so a paste that ends
// the program is reported as such.

#include "MainWindowFixture.h"

#include "support/PrivateDisplay.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QTextDocument>

#include <string>
#include <vector>

namespace {

// What another program may have put on the clipboard, or into a drag.
struct OddContent {
    const char* name;
    QMimeData* (*make)();
    // What pasting it adds to the memo.
    QString inserted;
};

QMimeData* textData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// A megabyte of text in lines of 64 characters.
QString hugeText()
{
    QString line = QStringLiteral("Glimmerset picture text 0123456789 ").repeated(2).left(63);
    line += QLatin1Char('\n');
    return line.repeated(16384);
}

QString textWithNuls() { return QStringView(u"one\0two\0", 8).toString(); }

const std::vector<OddContent>& oddContents()
{
    static const std::vector<OddContent> contents = {
        {"NoFormat", [] { return new QMimeData; }, QString()},
        {"PictureOnly",
         [] {
             auto* data = new QMimeData;
             data->setImageData(QImage(8, 8, QImage::Format_RGB32));
             return data;
         },
         QString()},
        {"HugeText", [] { return textData(hugeText()); }, hugeText()},
        {"TextWithNuls", [] { return textData(textWithNuls()); }, QStringLiteral("onetwo")},
        // A browser's copy: formatted text with the plain text beside it.
        {"FormattedAndPlainText",
         [] {
             auto* data = new QMimeData;
             data->setHtml(QStringLiteral("<b>plain</b> words"));
             data->setText(QStringLiteral("plain words"));
             return data;
         },
         QStringLiteral("plain words")},
        // Markdown offered first is still pasted as the characters written.
        {"MarkdownFirst",
         [] {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("text/markdown"), "**bold** words");
             data->setText(QStringLiteral("**bold** words"));
             return data;
         },
         QStringLiteral("**bold** words")},
    };
    return contents;
}

const OddContent& oddContent(const QString& name)
{
    for (const OddContent& content : oddContents())
        if (name == QLatin1String(content.name))
            return content;
    ADD_FAILURE() << "no content named " << name.toStdString();
    return oddContents().front();
}

// The memo with "ab" typed into it, the caret at its end, the keyboard focus in it.
void startMemo(TfrmGlm& window)
{
    window.Memo->clear();
    window.Memo->document()->clearUndoRedoStacks();
    window.Memo->setFocus();
    QTest::keyClicks(window.Memo, QStringLiteral("ab"));
    QApplication::processEvents();
}

QPoint memoEnd(const QPlainTextEdit* memo)
{
    QTextCursor end = memo->textCursor();
    end.movePosition(QTextCursor::End);
    return memo->cursorRect(end).center();
}

// A drag of the data entering the memo, moving to the end of its text and dropped there.
void dropAtEnd(QPlainTextEdit* memo, const QMimeData* data)
{
    const QPoint at = memoEnd(memo);
    QWidget* viewport = memo->viewport();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
}

// The memo reads "ab" followed by what was inserted and the picture's text
// followed. A paste is one Undo of its own: undoing it leaves the typing
// before it. A paste of nothing left no edit: Undo takes back the typing.
void expectInserted(TfrmGlm& window, const QString& inserted)
{
    const QString expected = QStringLiteral("ab") + inserted;
    const QString memo = window.Memo->toPlainText();
    EXPECT_TRUE(memo == expected) << "the memo holds " << memo.size() << " characters, starting \""
                                  << memo.left(40).toStdString() << "\"; " << expected.size() << " expected";
    QString pictureText = expected;
    pictureText.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    EXPECT_TRUE(window.params().Text == pictureText) << "the picture's text did not follow the memo";
    window.Memo->undo();
    EXPECT_EQ(window.Memo->toPlainText().toStdString(), inserted.isEmpty() ? "" : "ab");
}

}  // namespace

// Ctrl+V and a drop insert the plain text of whatever comes, once, without
// NULs, and nothing at all for data without text; Paste is offered exactly
// when it would insert something.
TEST_F(MainWindowTest, PasteAndDropInsertOnlyThePlainText)
{
    for (const OddContent& content : oddContents()) {
        SCOPED_TRACE(content.name);
        QGuiApplication::clipboard()->setMimeData(content.make());
        startMemo(*window);
        EXPECT_EQ(window->mnPaste->isEnabled(), !content.inserted.isEmpty());
        QTest::keyClick(window->Memo, Qt::Key_V, Qt::ControlModifier);
        expectInserted(*window, content.inserted);

        startMemo(*window);
        const std::unique_ptr<QMimeData> dragged(content.make());
        dropAtEnd(window->Memo, dragged.get());
        expectInserted(*window, content.inserted);
    }
    SCOPED_TRACE("a drop without data");
    startMemo(*window);
    dropAtEnd(window->Memo, nullptr);
    expectInserted(*window, QString());
}

// A copy from the memo offers plain text only, its lines ended by line feeds.
TEST_F(MainWindowTest, CopyFromTheMemoIsPlainText)
{
    window->Memo->setPlainText(QStringLiteral("first\nsecond"));
    window->Memo->selectAll();
    window->Memo->copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->formats().join(QLatin1Char(' ')).toStdString(), "text/plain");
    EXPECT_EQ(copied->text().toStdString(), "first\nsecond");
}

namespace {

// The ways of pasting into an edit control; in the memo each inserts at the end of its text.
struct PasteRoute {
    const char* name;
    void (*paste)(TfrmGlm& window, const QMimeData* dragged);
};

const PasteRoute MemoRoutes[] = {
    {"Ctrl+V", [](TfrmGlm& w, const QMimeData*) { QTest::keyClick(w.Memo, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", [](TfrmGlm& w, const QMimeData*) { QTest::keyClick(w.Memo, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"Edit > Paste", [](TfrmGlm& w, const QMimeData*) { w.mnPaste->trigger(); }},
    {"the popup's Paste", [](TfrmGlm& w, const QMimeData*) { w.pmPaste->trigger(); }},
    {"a middle click",
     [](TfrmGlm& w, const QMimeData*) { QTest::mouseClick(w.Memo->viewport(), Qt::MiddleButton, {}, memoEnd(w.Memo)); }},
    {"a drop", [](TfrmGlm& w, const QMimeData* dragged) { dropAtEnd(w.Memo, dragged); }},
};

const PasteRoute SizeRoutes[] = {
    {"Ctrl+V", [](TfrmGlm& w, const QMimeData*) { QTest::keyClick(w.font->edSize, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert",
     [](TfrmGlm& w, const QMimeData*) { QTest::keyClick(w.font->edSize, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"Edit > Paste", [](TfrmGlm& w, const QMimeData*) { w.mnPaste->trigger(); }},
    {"a middle click",
     [](TfrmGlm& w, const QMimeData*) {
         SizeEdit* edit = w.font->edSize;
         QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
     }},
};

// Whether neither the clipboard nor the selection has an owner: data without a format.
bool displayClipboardUnowned()
{
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
        if (data && !data->formats().isEmpty())
            return false;
    }
    return true;
}

class PasteOnThisDisplay : public MainWindowTest {};

class PasteOnDisplay : public ::testing::TestWithParam<const char*> {};

}  // namespace

// The copy's part, on the X display it was started on; the content's name
// comes after the test program's own options. "NoFormat" leaves the display's
// clipboard and selection as a fresh session has them: owned by no program.
TEST_F(PasteOnThisDisplay, DISABLED_EveryRouteWithTheClipboardHolding)
{
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    const OddContent& content = oddContent(QCoreApplication::arguments().last());
    const bool unowned = QLatin1String(content.name) == QLatin1String("NoFormat");
    if (unowned) {
        ASSERT_TRUE(displayClipboardUnowned()) << "another program owns the clipboard of this display";
    } else {
        QGuiApplication::clipboard()->setMimeData(content.make(), QClipboard::Clipboard);
        QGuiApplication::clipboard()->setMimeData(content.make(), QClipboard::Selection);
    }
    const std::unique_ptr<QMimeData> dragged(content.make());

    for (const PasteRoute& route : MemoRoutes) {
        SCOPED_TRACE(std::string("the memo, ") + route.name);
        startMemo(*window);
        EXPECT_EQ(window->mnPaste->isEnabled(), !content.inserted.isEmpty());
        route.paste(*window, dragged.get());
        expectInserted(*window, content.inserted);
    }
    // None of these is a size: the edit keeps the last applied one.
    for (const PasteRoute& route : SizeRoutes) {
        SCOPED_TRACE(std::string("the size edit, ") + route.name);
        window->font->edSize->setFocus();
        QApplication::processEvents();
        route.paste(*window, dragged.get());
        QApplication::processEvents();
        EXPECT_EQ(window->font->edSize->text().toStdString(), "22");
        EXPECT_EQ(window->params().FontSize, 22);
    }
    if (unowned) {
        EXPECT_TRUE(displayClipboardUnowned()) << "a route took the clipboard over: later routes met an owned one";
    }
}

TEST_P(PasteOnDisplay, NoPasteRouteEndsTheProgram)
{
    if (!PrivateDisplay::serverInstalled())
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): there is no X display to paste on";
    PrivateDisplay display;
    ASSERT_TRUE(display.start()) << display.error().toStdString();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PasteOnThisDisplay.DISABLED_EveryRouteWithTheClipboardHolding"),
                 QStringLiteral("--gtest_also_run_disabled_tests"), QString::fromLatin1(GetParam())});
    ASSERT_TRUE(child.waitForStarted());
    const bool finished = child.waitForFinished(240000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const std::string output = child.readAll().toStdString();
    ASSERT_TRUE(finished) << "the paste routes never finished\n" << output;
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << "a paste ended the program\n" << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Clipboards, PasteOnDisplay,
                         ::testing::Values("NoFormat", "PictureOnly", "HugeText", "TextWithNuls"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
