#include "DialogTestSupport.h"

#include "kit/VornBitBtn.h"
#include "kit/ShadowedLabel.h"
#include "kit/VornPlacement.h"
#include "kit/VornMessageText.h"
#include "kit/VornMessages.h"
#include "support/MessageBoxDriver.h"
#include "viewers/FontList.h"
#include "viewers/uFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTextLayout>
#include <QMenu>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTimer>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(FontList, PasteResultOnlyForLinesOfTheList)
{
    struct Case {
        int line;
        int fonts;
        int result;
    };
    for (const Case& c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{3, 3, -1}, Case{-1, 3, -1}, Case{0, 0, -1}, Case{7, 3, -1}})
        EXPECT_EQ(PasteResult(c.line, c.fonts), c.result) << c.line << " of " << c.fonts;
    EXPECT_EQ(FontNameOfLine(QStringLiteral("DejaVu Sans\tAa Bb")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(FontNameOfLine(QString()), QString());
}

TEST(FontList, SizesAndPlacement)
{
    EXPECT_EQ(FontsViewerStartSize(QSize(400, 70)), QSize(432, 242));
    // Beside the main window over the work area's full height, from the screen's left edge.
    EXPECT_EQ(FontsViewerPlace(QRect(0, 0, 1600, 1000), 478), QRect(0, 0, 1122, 1000));
    EXPECT_EQ(FontsViewerPlace(QRect(60, 0, 1600, 970), 478), QRect(0, 0, 1122, 970));
    // Never below the smallest size.
    EXPECT_EQ(FontsViewerPlace(QRect(0, 0, 600, 100), 478), QRect(0, 0, 282, 123));
    // 2 points at 96 pixels per inch: 2.67 → 3 points → 4 pixels; at 72: 2 → 2.
    EXPECT_EQ(ParagraphIndentPixels(2, 96), 4);
    EXPECT_EQ(ParagraphIndentPixels(2, 72), 2);
}

TEST(FontList, SampleSizeAndLineMarginRules)
{
    struct SizeCase {
        int wanted;
        bool scalable;
        QList<int> fixed;
        int drawn;
    };
    const SizeCase sizes[] = {
        {32, true, {}, 32},
        {32, true, {11, 13, 16}, 32},    // sizes listed for a scalable family change nothing
        {32, false, {11, 13, 16}, 16},   // the largest strike not above the wish
        {32, false, {16, 11, 40, 13}, 16},
        {12, false, {13, 16, 20}, 13},   // all larger: the smallest
        {32, false, {}, 32},             // nothing known: as wished
    };
    for (const SizeCase& c : sizes)
        EXPECT_EQ(SamplePixelSize(c.wanted, c.scalable, c.fixed), c.drawn) << c.wanted << ' ' << c.scalable;

    struct MarginCase {
        LineRoom line, ink;
        int gap;
        LineRoom least;
        int top, bottom;
    };
    const MarginCase margins[] = {
        {{29, 7}, {23, 6}, 2, {0, 0}, 0, 1},     // roomy metrics: only what the gap needs below
        {{25, 7}, {26, 6}, 2, {0, 0}, 3, 1},     // ink above the ascent
        {{13, 3}, {10, 2}, 2, {27, 6}, 14, 3},   // a small line grows to an ordinary one
        {{29, 7}, {23, 6}, 2, {27, 6}, 0, 1},    // an ordinary line needs nothing for that
        {{10, 2}, {10, 2}, 0, {0, 0}, 0, 0},
    };
    for (const MarginCase& c : margins) {
        const LineMargins m = FittingLineMargins(c.line, c.ink, c.gap, c.least);
        EXPECT_EQ(m.top, c.top) << c.line.above << ' ' << c.ink.above;
        EXPECT_EQ(m.bottom, c.bottom) << c.line.below << ' ' << c.ink.below;
    }
}

// Each line is as tall as its own sample needs: its ink (name and sample)
// stays inside the line's own rectangle and keeps the gap from the next one,
// whatever the family's metrics claim. The design fonts are the ones that
// claim too little.
TEST(FontList, EveryLineHoldsTheInkOfItsOwnSample)
{
    QTextEdit view;
    view.setLineWrapMode(QTextEdit::NoWrap);
    view.resize(900, 400);
    QStringList fonts = QFontDatabase::families();
    fonts.sort(Qt::CaseInsensitive);
    ASSERT_TRUE(fonts.contains(QStringLiteral("Tahoma")));
    ASSERT_TRUE(fonts.contains(QStringLiteral("MS Sans Serif")));
    const FontNameStyle style{QFont(QStringLiteral("Tahoma")), Qt::blue};
    QFont ordinary = style.font;
    ordinary.setPointSize(FontSamplePoints);
    BuildFontList(&view, fonts, style, QStringLiteral("DejaVu Sans Condensed"), Qt::black);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTextDocument* document = view.document();
    document->documentLayout()->documentSize();  // the whole list laid out, not only what is shown
    // A line's room runs from the top of its margin to the top of the next
    // line's margin.
    const auto roomTop = [](const QTextBlock& block) {
        return block.layout()->position().y() - block.blockFormat().topMargin();
    };
    qreal previousInkBottom = -1e9;
    for (int i = 0; i < fonts.size(); ++i) {
        const QTextBlock block = document->findBlockByNumber(i);
        const QTextLine line = block.layout()->lineAt(0);
        ASSERT_TRUE(line.isValid()) << i;
        ASSERT_EQ(block.layout()->lineCount(), 1) << i;
        const qreal baseline = block.layout()->position().y() + line.y() + line.ascent();
        QTextCursor at(block);
        at.setPosition(block.position() + int(fonts[i].size()) + 2);
        const QRect sampleInk = QFontMetrics(at.charFormat().font(), &view).tightBoundingRect(FontSampleText);
        const QRect nameInk = QFontMetrics(style.font, &view).tightBoundingRect(fonts[i]);
        const qreal inkTop = baseline + qMin(sampleInk.top(), nameInk.top());
        const qreal inkBottom = baseline + qMax(sampleInk.bottom(), nameInk.bottom());
        EXPECT_GE(inkTop, roomTop(block)) << fonts[i].toStdString();
        EXPECT_LT(inkBottom, roomTop(block.next())) << fonts[i].toStdString();
        EXPECT_GE(inkTop - previousInkBottom, FontListInkGap) << fonts[i].toStdString();
        previousInkBottom = inkBottom;
        // No line is lower than one of ordinary 24-point type.
        EXPECT_GE(roomTop(block.next()) - roomTop(block), QFontMetrics(ordinary, &view).height()) << fonts[i].toStdString();
    }
}

QStringList someFonts()
{
    QStringList fonts = QFontDatabase::families();
    fonts.sort(Qt::CaseInsensitive);
    // A name far longer than any real one, and a face that does not exist.
    fonts << QString(200, QLatin1Char('W')) << QStringLiteral("No Such Face At All");
    return fonts;
}

TEST(FontList, LinesNameEachFontWithItsSample)
{
    QTextEdit view;
    view.resize(600, 300);
    const QStringList fonts = someFonts();
    FontNameStyle style{QFont(QStringLiteral("Tahoma")), QColor(0, 0, 255)};
    const QString longest = fonts.at(fonts.size() - 2);  // the 200 characters
    BuildFontList(&view, fonts, style, longest, Qt::black);
    QTextDocument* document = view.document();
    // One line per font and the empty line after the last.
    ASSERT_EQ(document->blockCount(), fonts.size() + 1);
    EXPECT_TRUE(document->lastBlock().text().isEmpty());
    for (int i = 0; i < fonts.size(); ++i) {
        const QTextBlock line = document->findBlockByNumber(i);
        EXPECT_EQ(line.text(), fonts[i] + QLatin1Char('\t') + FontSampleText) << i;
        // The sample is written in the line's own font at 24 points, or a
        // bitmap-only family at one of its own sizes.
        QTextCursor at(line);
        at.setPosition(line.position() + int(fonts[i].size()) + 2);
        EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), fonts[i]) << i;
        if (QFontDatabase::isScalable(fonts[i]) || QFontDatabase::pointSizes(fonts[i]).isEmpty()) {
            EXPECT_EQ(at.charFormat().fontPointSize(), 24.0) << i;
        } else {
            const int pixels = at.charFormat().intProperty(QTextFormat::FontPixelSize);
            EXPECT_GT(pixels, 0) << i;
            EXPECT_EQ(QFontInfo(at.charFormat().font()).pixelSize(), pixels) << i;
        }
    }
    QTextCursor name(document->firstBlock());
    name.setPosition(1);
    EXPECT_EQ(name.charFormat().foreground().color(), QColor(0, 0, 255));
    // The second tab stop lies beyond the widest name it was given.
    const QList<QTextOption::Tab> tabs = document->firstBlock().blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_GT(tabs[1].position, QFontMetrics(style.font).horizontalAdvance(longest));

    // No fonts at all: only the empty line.
    BuildFontList(&view, {}, style, QString(), Qt::black);
    EXPECT_EQ(view.document()->blockCount(), 1);
}

TEST(FontList, SelectLineScrollsItToTheTopAndSelectsIt)
{
    QTextEdit view;
    view.resize(500, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QStringList fonts;
    for (int i = 0; i < 60; ++i)
        fonts << QStringLiteral("DejaVu Sans");
    BuildFontList(&view, fonts, {QFont(QStringLiteral("Tahoma")), Qt::blue}, QStringLiteral("DejaVu Sans"), Qt::black);

    struct Case {
        int asked;
        int line;
    };
    for (const Case& c : {Case{20, 20}, Case{-1, 0}, Case{0, 0}, Case{1000, 60}}) {
        SelectLine(&view, c.asked);
        EXPECT_EQ(CaretLine(&view), c.line) << c.asked;
        const QTextBlock line = view.document()->findBlockByNumber(c.line);
        EXPECT_EQ(view.textCursor().selectedText(), line.text()) << c.asked;
    }
    // Line 20 is at the top of the view.
    SelectLine(&view, 20);
    const QTextBlock line = view.document()->findBlockByNumber(20);
    const int top = int(view.document()->documentLayout()->blockBoundingRect(line).top());
    EXPECT_EQ(view.verticalScrollBar()->value(), top);
}

class FontsViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fonts = QFontDatabase::families();
        fonts.sort(Qt::CaseInsensitive);
        ASSERT_GE(fonts.size(), 3);
    }

    // Opens the viewer at `start`, acts on it once its list shows; returns the result.
    int run(int start, const std::function<void(TfrmFont*)>& act, const QStringList* list = nullptr)
    {
        const QStringList& shown = list ? *list : fonts;
        QString longest;
        for (const QString& name : shown)
            if (name.size() > longest.size())
                longest = name;
        whenShown<TfrmFont>([&act](TfrmFont* viewer) {
            if (!viewer) {
                ADD_FAILURE() << "no fonts viewer";
                return;
            }
            EXPECT_TRUE(QTest::qWaitFor([viewer] { return viewer->listBuilt(); }, 20000));
            act(viewer);
            if (viewer->isVisible())
                viewer->close();
        });
        const int result = ShowFontsViewer(&mainWindow, shown, longest, start);
        EXPECT_EQ(findTopLevel<TfrmFont>(), nullptr);
        return result;
    }

    QStringList fonts;
    QWidget mainWindow;
};

TEST_F(FontsViewerTest, BusyTextIsPaintedBeforeTheListIsBuilt)
{
    TfrmFont viewer(fonts, fonts.first(), 0, 478);
    EXPECT_EQ(viewer.lblStarting->text(), QStringLiteral("Formation\rPlease wait"));
    // Counts the busy text's paints up to the moment the building starts.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    viewer.lblStarting->installEventFilter(&counter);
    int paintsBeforeBuilding = -1;
    bool busyShownThen = false;
    QObject::connect(&viewer, &TfrmFont::buildingStarted, [&] {
        paintsBeforeBuilding = counter.paints;
        busyShownThen = viewer.layers->currentWidget() == viewer.pnlStarting && !viewer.listBuilt();
    });
    viewer.show();
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("“Windows” font list"));
    ASSERT_TRUE(QTest::qWaitFor([&viewer] { return viewer.listBuilt(); }, 20000));
    EXPECT_TRUE(busyShownThen);
    EXPECT_GT(paintsBeforeBuilding, 0);
    EXPECT_EQ(viewer.layers->currentWidget(), viewer.pnlViewer);
    viewer.close();
}

TEST_F(FontsViewerTest, OpensOnTheCurrentFontBesideTheMainWindow)
{
    mainWindow.setGeometry(900, 300, 478, 490);
    const int start = int(fonts.size()) / 2;
    run(start, [&](TfrmFont* viewer) {
        EXPECT_EQ(viewer->layers->currentWidget(), viewer->pnlViewer);
        EXPECT_EQ(CaretLine(viewer->RichEdit), start);
        EXPECT_EQ(FontNameOfLine(viewer->RichEdit->textCursor().selectedText()), fonts[start]);
        EXPECT_EQ(viewer->geometry(), FontsViewerPlace(WorkArea(), mainWindow.frameGeometry().width()));
    });
    // No font selected in the main window: the first line.
    run(-1, [](TfrmFont* viewer) { EXPECT_EQ(CaretLine(viewer->RichEdit), 0); });
}

TEST_F(FontsViewerTest, PasteChoosesTheSelectedLinesFont)
{
    const int result = run(0, [&](TfrmFont* viewer) {
        SelectLine(viewer->RichEdit, 2);
        // A right click over the view opens the popup for the selected line.
        const QPoint inside = viewer->RichEdit->viewport()->rect().center();
        QTimer::singleShot(0, [viewer] {
            EXPECT_TRUE(QTest::qWaitFor([viewer] { return viewer->pmFonts->isVisible(); }, 3000));
            EXPECT_EQ(viewer->pmFontName->text(), viewer->RichEdit->document()->findBlockByNumber(2).text().section('\t', 0, 0));
            EXPECT_EQ(viewer->pmFonts->defaultAction(), viewer->pmFontName);
            // The owner-drawn items of the program's popups.
            EXPECT_EQ(viewer->pmFonts->actionGeometry(viewer->pmPaste).height(), 22);
            EXPECT_EQ(viewer->pmFonts->actionGeometry(viewer->pmSeparator).height(), 3);
            EXPECT_EQ(viewer->pmPaste->text(), QStringLiteral("Click here to paste this font name"));
            viewer->pmFonts->close();
        });
        QTest::mouseClick(viewer->RichEdit->viewport(), Qt::RightButton, {}, inside);
        EXPECT_TRUE(QTest::qWaitFor([viewer] { return !viewer->pmFonts->isVisible(); }, 3000));
        // The right click did not move the caret.
        EXPECT_EQ(CaretLine(viewer->RichEdit), 2);
        EXPECT_EQ(viewer->popupLine(), 2);
        viewer->pmPaste->trigger();
    });
    EXPECT_EQ(result, 2);
}

TEST_F(FontsViewerTest, CloseEscAndTheEmptyLastLineChooseNothing)
{
    EXPECT_EQ(run(1, [](TfrmFont* viewer) { QTest::mouseClick(viewer->btnClose, Qt::LeftButton); }), -1);
    EXPECT_EQ(run(1, [](TfrmFont* viewer) { QTest::keyClick(viewer, Qt::Key_Escape); }), -1);
    EXPECT_EQ(run(1, [this](TfrmFont* viewer) {
                  // The empty line after the last font offers nothing to paste.
                  SelectLine(viewer->RichEdit, int(fonts.size()));
                  EXPECT_EQ(CaretLine(viewer->RichEdit), int(fonts.size()));
                  EXPECT_FALSE(viewer->popupAtCaret(QPoint(10, 10)));
                  EXPECT_FALSE(viewer->pmFonts->isVisible());
                  // A paste for a line beyond the list is ignored and the viewer stays.
                  viewer->pmPaste->setData(int(fonts.size()));
                  viewer->pmPaste->trigger();
                  EXPECT_TRUE(viewer->isVisible());
              }),
              -1);
}

TEST_F(FontsViewerTest, OddFontsAndNoFontsStillOpenAndClose)
{
    const QStringList odd{QString(200, QLatin1Char('X')), QStringLiteral("No Such Face At All"),
                          QStringLiteral("Symbol"), QStringLiteral("DejaVu Sans")};
    EXPECT_EQ(run(0, [&odd](TfrmFont* viewer) { EXPECT_EQ(viewer->RichEdit->document()->blockCount(), odd.size() + 1); }, &odd),
              -1);
    const QStringList none;
    EXPECT_EQ(run(0,
                  [](TfrmFont* viewer) {
                      EXPECT_EQ(viewer->RichEdit->document()->blockCount(), 1);
                      EXPECT_FALSE(viewer->popupAtCaret(QPoint(10, 10)));
                  },
                  &none),
              -1);
}

TEST_F(FontsViewerTest, HelpAndRussianTexts)
{
    LanguageForTest russian(Russian);
    run(0, [](TfrmFont* viewer) {
        EXPECT_EQ(viewer->lblStarting->text(), QStringLiteral("Формирование\rПожалуйста,\rподождите"));
        EXPECT_EQ(viewer->pmPaste->text(), QStringLiteral("Нажмите здесь, чтобы вставить это имя шрифта"));
        EXPECT_EQ(viewer->btnClose->text(), QStringLiteral("Закрыть"));
        QString shown;
        onNextMessageBox([&shown](TfrmVornMsg& box) {
            shown = box.lblTitle->text();
            box.close();
        });
        QTest::mouseClick(viewer->btnHelp, Qt::LeftButton);
        EXPECT_EQ(shown, QStringLiteral("Для копирования названия шрифта:\r• выберите строку с названием шрифта;\r• щелкните правой кнопкой мыши."));
        EXPECT_EQ(CurrentMessageKind(), 0);
    });
}

}  // namespace
