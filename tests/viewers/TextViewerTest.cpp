// The text viewer as a window: loading a parameter file with its tab stops and
// path line, what it does with files that are not parameter files, the
// language of its buttons, the popup, and hiding.

#include "app/GlimmersetError.h"
#include "dialogs/DialogTestSupport.h"
#include "kit/VornBitBtn.h"
#include "localisation/CodePage1251.h"
#include "localisation/VornUnitEx.h"
#include "kit/VornMessageText.h"
#include "support/DocumentLines.h"
#include "support/MessageBoxDriver.h"
#include "viewers/TextViewerRules.h"
#include "viewers/uTexting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture giving each test its own temporary directory and a fresh TfrmText viewer; the files the
// test writes go into the directory, and QTemporaryDir deletes it when the fixture is destroyed.
class TextViewer : public ::testing::Test {
protected:
    // If the temporary directory could not be made, the test stops here rather than writing files
    // to an invalid path.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes the bytes exactly as given, with no text conversion, so each test controls the
    // encoding and the line ends. A failed open is only an EXPECT and the path is still returned,
    // so the test goes on and fails later on what the viewer shows.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Reads the lines back from the viewer's document, so checks compare what is shown rather than
    // what was written.
    QStringList shownLines() const { return DocumentLines(*viewer.Texting->document()); }

    QTemporaryDir m_dir;
    TfrmText viewer;
};

TEST_F(TextViewer, ShowsTheFileLinesWithColumnsAtTheTabStops)
{
    const QStringList lines{QStringLiteral("Параметры текста"), QStringLiteral("\tЗаглавие:\t\tHello"),
                            QStringLiteral("\t\tРазмер:\t22")};
    // The lines are joined with CR LF and encoded as Windows-1251, the form decodeViewerText reads
    // when there is no UTF-8 mark. The final CR LF adds no empty line.
    const QString path = write(QStringLiteral("Hello-GIF.glm"), toWindows1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    viewer.resize(600, 300);
    viewer.LoadParameterText(path);

    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(shownLines(), lines);
    EXPECT_EQ(viewer.path(), path);

    // Text after one, two and three tabs starts at the three stops.
    const QList<qreal> stops = viewerTabStopPixels(viewer.Texting->font());
    ASSERT_EQ(stops.size(), 3);
    // Lets pending layout run, so cursorRect below measures laid-out text.
    QCoreApplication::processEvents();
    // Gives the pixel x of the cursor placed before the given column of the given line. The tests
    // subtract the x of column 0, so margins and the frame cancel out.
    const auto xAt = [this](int block, int column) {
        QTextCursor cursor(viewer.Texting->document()->findBlockByNumber(block));
        cursor.setPosition(cursor.block().position() + column);
        return viewer.Texting->cursorRect(cursor).x();
    };
    const int start = xAt(1, 0);
    // In "\tЗаглавие:\t\tHello", "Заглавие:" takes columns 1 to 9 and its tabs take columns 10 and
    // 11. "Hello" therefore starts at column 12, at the third stop.
    EXPECT_EQ(xAt(1, 1) - start, int(stops[0]));      // "Заглавие" after one tab
    EXPECT_EQ(xAt(1, 12) - start, int(stops[2]));     // "Hello" after two more
    // In "\t\tРазмер:" the two tabs take columns 0 and 1, so "Размер" starts at column 2, at the
    // second stop.
    EXPECT_EQ(xAt(2, 2) - start, int(stops[1]));      // "Размер" after two tabs
    EXPECT_LT(stops[0], stops[1]);
}

TEST_F(TextViewer, PathLineShortensWhenNarrowAndShowsTheWholePathInItsTooltip)
{
    // Two long folder names make the path too wide for the minimum window width. mkpath is needed
    // because write only opens the file and does not create folders.
    const QString deep = m_dir.filePath(QStringLiteral("a-rather-long-folder-name/another-long-folder-name"));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString path = write(QStringLiteral("a-rather-long-folder-name/another-long-folder-name/Hello-GIF.glm"), "x\r\n");
    viewer.resize(1500, 300);
    viewer.LoadParameterText(path);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.lblPath->text(), path);
    EXPECT_TRUE(viewer.lblPath->toolTip().isEmpty());

    // At the minimum width the path must shorten but keep its file name.
    viewer.resize(TextViewerMinimumSize.width(), 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(viewer.lblPath->text().contains(QStringLiteral("...")));
    EXPECT_TRUE(viewer.lblPath->text().endsWith(QStringLiteral("Hello-GIF.glm")));
    // The tooltip shows the part before the bar: a blank, the path and a blank.
    EXPECT_EQ(viewer.lblPath->toolTip(), QStringLiteral(" ") + path + QStringLiteral(" "));
    const QString narrow = viewer.lblPath->text();

    // Widening the window again gives back more of the path, so shortening is redone on resize and
    // not only when a file is loaded.
    viewer.resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_GT(viewer.lblPath->text().size(), narrow.size());
}

TEST_F(TextViewer, AFileThatCannotBeReadLeavesTheViewerAsItWas)
{
    const QString good = write(QStringLiteral("good.glm"), "first\r\nsecond\r\n");
    viewer.LoadParameterText(good);
    // The viewer is hidden first, so the isVisible check below shows that a failed load does not
    // show it again.
    viewer.hide();

    // removed.glm never exists, and folder.glm is a directory that cannot be read as a file. Both
    // must throw and leave the old lines, path and path label in place.
    const QString folder = m_dir.filePath(QStringLiteral("folder.glm"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& bad : {m_dir.filePath(QStringLiteral("removed.glm")), folder}) {
        EXPECT_THROW(viewer.LoadParameterText(bad), GlimmersetError) << bad.toStdString();
        EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        EXPECT_EQ(viewer.path(), good);
        EXPECT_TRUE(viewer.lblPath->text().endsWith(QStringLiteral("good.glm")));
        EXPECT_FALSE(viewer.isVisible());
    }
}

TEST_F(TextViewer, WhateverIsReadableIsShownAsText)
{
    // An empty file still counts as held text even though the document is empty.
    viewer.LoadParameterText(write(QStringLiteral("empty.glm"), QByteArray()));
    EXPECT_TRUE(viewer.Texting->document()->isEmpty());
    EXPECT_TRUE(viewer.holdsText());

    viewer.LoadParameterText(write(QStringLiteral("cr.glm"), "one\rtwo\rthree"));
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    viewer.LoadParameterText(write(QStringLiteral("lf.glm"), "one\ntwo\n"));
    EXPECT_EQ(shownLines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));

    // Because 37 is odd, each run of 256 bytes holds every byte value once, NUL included. The
    // viewer must still show text, with NUL replaced as decodeViewerText does.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char(i * 37 % 256));
    viewer.LoadParameterText(write(QStringLiteral("binary.glm"), binary));
    EXPECT_FALSE(viewer.Texting->document()->isEmpty());
    EXPECT_FALSE(viewer.Texting->toPlainText().contains(QChar(u'\0')));

    // A file far larger than any parameter file: its beginning is shown.
    QByteArray large;
    const QByteArray line("0123456789 abcdefghij\tKLMNOPQRSTUVWXYZ\r\n");
    // The file is more than three times MaxViewerBytes, so only its beginning can be shown.
    while (large.size() < 3 * MaxViewerBytes)
        large += line;
    viewer.LoadParameterText(write(QStringLiteral("large.glm"), large));
    EXPECT_TRUE(viewer.Texting->toPlainText().startsWith(QString::fromLatin1(line.chopped(2))));
    EXPECT_LE(viewer.Texting->toPlainText().size(), MaxViewerBytes);
    EXPECT_GT(viewer.Texting->document()->blockCount(), 1000);
    // It ends at a whole line, and the last line says the file was cut.
    const QStringList shown = viewer.Texting->toPlainText().split(QChar(u'\n'));
    EXPECT_EQ(shown[shown.size() - 2], QString::fromLatin1(line.chopped(2)));
    EXPECT_TRUE(shown.last().startsWith(QStringLiteral("[The file is cut here"))) << shown.last().toStdString();
    // The notice gives the file's full size, like the %2 of the cut message in viewerLinesOf.
    EXPECT_TRUE(shown.last().contains(QString::number(large.size()))) << shown.last().toStdString();
}

TEST_F(TextViewer, ButtonsTakeTheLanguageAndTheirCaptionWidths)
{
    for (LanguageIndex language : {Russian, English}) {
        // Selects the language for this pass of the loop. ApplyViewerLanguage then sets the
        // captions, tooltips and button widths again for it.
        LanguageForTest scope(language);
        viewer.ApplyViewerLanguage();
        SCOPED_TRACE(language == Russian ? "Russian" : "English");
        EXPECT_EQ(viewer.windowTitle(), language == Russian ? QStringLiteral("Параметры сохранённого текста")
                                                            : QStringLiteral("Parameters of the saved text"));
        EXPECT_EQ(viewer.btnClose->text(), language == Russian ? QStringLiteral("Закрыть") : QStringLiteral("Close"));
        EXPECT_EQ(viewer.btnPrint->text(), language == Russian ? QStringLiteral("Печать") : QStringLiteral("Print"));
        EXPECT_EQ(viewer.btnHelp->text(), language == Russian ? QStringLiteral("Помощь") : QStringLiteral("Help"));
        EXPECT_EQ(viewer.btnClose->toolTip(), language == Russian
                                                  ? QStringLiteral(" нажмите здесь, чтобы закрыть текущее окно ")
                                                  : QStringLiteral(" click here to close the current window "));
        EXPECT_EQ(viewer.btnPrint->toolTip(), language == Russian
                                                  ? QStringLiteral(" нажмите здесь, чтобы распечатать текущий документ ")
                                                  : QStringLiteral(" click here to print current document "));
        // Each button is its caption's width plus 32 pixels.
        for (TVornBitBtn* button : {viewer.btnClose, viewer.btnPrint, viewer.btnHelp})
            EXPECT_EQ(button->width(), TextWidthIn(button->text(), button->font()) + 32) << button->objectName().toStdString();
        // Close from x 10, a 2-pixel bevel after each button, Print after Close's bevel.
        EXPECT_EQ(viewer.btnClose->x(), 10);
        EXPECT_EQ(viewer.bvlClose->x(), 10 + viewer.btnClose->width());
        EXPECT_EQ(viewer.btnPrint->x(), viewer.bvlClose->x() + 2);
        EXPECT_EQ(viewer.bvlPrint->x(), viewer.btnPrint->x() + viewer.btnPrint->width());
        // The help panel ends 5 pixels after the help button's 2-pixel bevel, and its right edge
        // meets the tool panel's right edge.
        EXPECT_EQ(viewer.pnlHelp->width(), viewer.bvlHelp->x() + 2 + 5);
        EXPECT_EQ(viewer.pnlHelp->x() + viewer.pnlHelp->width(), viewer.pnlTools->width());
        EXPECT_EQ(viewer.pmCopy->text(), language == Russian ? QStringLiteral("Копировать") : QStringLiteral("Copy"));
        EXPECT_EQ(viewer.pmSelect->text(), language == Russian ? QStringLiteral("Выделить всё") : QStringLiteral("Select All"));
        EXPECT_EQ(viewer.pmSelect->toolTip(), language == Russian ? QStringLiteral("выделить весь документ")
                                                                  : QStringLiteral("select the entire document"));
    }
}

TEST_F(TextViewer, PopupOnlyOverText)
{
    viewer.show();
    // With nothing loaded, a right-click opens no popup.
    QTest::mouseClick(viewer.Texting->viewport(), Qt::RightButton);
    EXPECT_FALSE(viewer.pmTexting->isVisible());

    viewer.LoadParameterText(write(QStringLiteral("p.glm"), "line one\r\nline two\r\n"));
    // Clicking at (20, 10) lands on the first line of text, so the popup opens.
    QTest::mouseClick(viewer.Texting->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_TRUE(viewer.pmTexting->isVisible());
    // Copy is enabled only while there is a selection; Select All is enabled as long as there is
    // text.
    EXPECT_FALSE(viewer.pmCopy->isEnabled());
    EXPECT_TRUE(viewer.pmSelect->isEnabled());
    // The owner-drawn items of the program's popups.
    EXPECT_EQ(viewer.pmTexting->actionGeometry(viewer.pmSelect).height(), 22);
    viewer.pmTexting->hide();

    viewer.pmSelect->trigger();
    // QTextCursor::selectedText puts U+2029 between lines, so selecting both lines gives them
    // joined by that character.
    EXPECT_EQ(viewer.Texting->textCursor().selectedText(), QStringLiteral("line one\u2029line two"));
    EXPECT_TRUE(viewer.pmCopy->isEnabled());
}

TEST_F(TextViewer, EscAndCloseHideAndTheTextStays)
{
    viewer.LoadParameterText(write(QStringLiteral("p.glm"), "kept\r\n"));
    // Esc hides the viewer instead of destroying it: after show() the same line is still there.
    QTest::keyClick(&viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
    viewer.show();
    EXPECT_EQ(shownLines(), QStringList{QStringLiteral("kept")});
    QTest::mouseClick(viewer.btnClose, Qt::LeftButton);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(viewer.holdsText());
}

TEST_F(TextViewer, HelpTellsHowToCopy)
{
    viewer.show();
    QString shown;
    // Handles the next message box before the click opens it: it records the title and presses
    // Close, so the modal box does not block the test.
    onNextMessageBox([&shown](TfrmVornMsg& box) {
        shown = box.lblTitle->text();
        clickBoxButton(box, "btnClose");
    });
    QTest::mouseClick(viewer.btnHelp, Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("To copy the selected text to the clipboard,\rplease press the right mouse button"));
}

}  // namespace
