/*
 * Checks the progress window that a ProgressScope opens over an owner: what each mode shows, its
 * titles in both languages, its placement, dragging, the stop question and the percent gauge. The
 * fixture builds an owner holding a focused line edit and saves the stop-question function before
 * each test. Afterwards it restores that function, closes any window still open and flushes
 * deferred deletions, so one test's window cannot reach the next. A scope that finds a window
 * already showing opens nothing. A scope's destruction, including during exception unwinding,
 * closes the window it opened and enables the owner again. A stop request outlives the window and
 * is cleared by the next opening.
 */
#include "DialogTestSupport.h"

#include "kit/ProgressParts.h"
#include "kit/ShowAboutHook.h"
#include "kit/VornFormProgress.h"
#include "kit/VornMessageWindow.h"
#include "kit/VornPlacement.h"
#include "support/ScreenMouse.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The Save command's title: "Formation" CR "Please wait".
const QString SaveTitle = QStringLiteral("Formation\rPlease wait");

// An owner window with a text field that has the keyboard focus.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.resize(800, 600);
        owner.move(100, 80);
        auto* layout = new QVBoxLayout(&owner);
        edit = new QLineEdit(&owner);
        layout->addWidget(edit);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        // The owner is activated and its edit focused, so the tests can see the progress window
        // take the keyboard and give it back.
        QApplication::setActiveWindow(&owner);
        edit->setFocus();
        QApplication::processEvents();
        // Several tests replace the stop-question function, so the original is kept here and put
        // back in TearDown.
        askedBefore = StopQuestionSlot();
    }
    void TearDown() override
    {
        if (ProgressShowing())
            CloseProgress();
        StopQuestionSlot() = askedBefore;
        // This flush deletes windows scheduled with deleteLater, so nothing from this test remains
        // when the next one starts.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    StopQuestionFunction askedBefore;
    QWidget owner;
    QLineEdit* edit = nullptr;
};

TEST_F(ProgressTest, SaveModeShowsOnlyItsTwoLineTitleAndDisablesTheOwner)
{
    {
        ProgressScope scope(&owner, 9, 0, false, SaveTitle, 10);
        ASSERT_TRUE(scope.opened());
        TfrmProgress* window = ProgressWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->size(), QSize(ProgressClientWidth, ProgressClientHeight));
        EXPECT_EQ(window->lblTitle->text(), SaveTitle);
        // The carriage return in SaveTitle splits the title into two lines.
        EXPECT_EQ(window->lblTitle->lineCount(), 2);
        // The label grows past its design height so that both lines fit.
        EXPECT_GT(window->lblTitle->height(), ShadowTitleLabel::DesignHeight);
        // The whole title is inside the window.
        EXPECT_LE(window->lblTitle->mapTo(window, QPoint(0, window->lblTitle->height())).y(), window->height());
        // Save mode shows the title alone: the information panel, notebook, gauge, bar and stop
        // button are all hidden.
        for (QWidget* part : std::initializer_list<QWidget*>{window->pnlInformation, window->_Notebook, window->Gauge,
                                                             window->ProgressBar, window->btnStop})
            EXPECT_FALSE(part->isVisible()) << part->objectName().toStdString();

        EXPECT_FALSE(owner.isEnabled());
        // The owner takes no typing while the window is open.
        QTest::keyClicks(edit, QStringLiteral("abc"));
        // The edit gets no text because the disabled owner refuses keyboard input.
        EXPECT_TRUE(edit->text().isEmpty());
    }
    EXPECT_FALSE(ProgressShowing());
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(owner.isEnabled());
    QTest::keyClicks(edit, QStringLiteral("abc"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
}

TEST_F(ProgressTest, AnErrorLeavingTheScopeClosesTheWindowAndEnablesTheOwner)
{
    // QPointer becomes null once the window is deleted, which lets the test tell deletion apart
    // from hiding.
    QPointer<TfrmProgress> window;
    auto exportThatFails = [&] {
        ProgressScope scope(&owner, 9, 0, false, SaveTitle, 10);
        window = ProgressWindow();
        EXPECT_FALSE(owner.isEnabled());
        throw std::runtime_error("disk full");
    };
    // The scope's destructor runs while the exception unwinds, so the window is closed before
    // EXPECT_THROW sees the exception.
    EXPECT_THROW(exportThatFails(), std::runtime_error);
    EXPECT_FALSE(ProgressShowing());
    EXPECT_TRUE(owner.isEnabled());
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    // Closing only schedules the deletion; this flush carries it out.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());  // destroyed, not only hidden
}

TEST_F(ProgressTest, OwnerGetsTheKeyboardBackAfterClosing)
{
    if (!owner.isActiveWindow())
        GTEST_SKIP() << "this platform does not activate windows";
    {
        ProgressScope scope(&owner, 9, 0, false, SaveTitle, 10);
        EXPECT_FALSE(edit->hasFocus());
    }
    // Processing events lets the activation and focus return to the owner after the scope closes
    // the window.
    QApplication::processEvents();
    EXPECT_TRUE(owner.isActiveWindow());
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(ProgressTest, ASecondOpeningChangesNothingAndLeavesTheWindowToItsOpener)
{
    ProgressScope outer(&owner, 3, 50, false, QStringLiteral("First"), 10);
    TfrmProgress* window = ProgressWindow();
    {
        ProgressScope inner(&owner, 9, 0, false, QStringLiteral("Second"), 10);
        // A second scope opens nothing while a window is showing, and the window keeps the first
        // scope's title and mode.
        EXPECT_FALSE(inner.opened());
        EXPECT_EQ(ProgressWindow(), window);
        EXPECT_EQ(window->lblTitle->text(), QStringLiteral("First"));
        EXPECT_EQ(window->mode(), 3);
    }
    // The inner scope's end leaves the window open, because it belongs to the outer scope that
    // opened it.
    EXPECT_TRUE(ProgressShowing());
    EXPECT_FALSE(owner.isEnabled());
}

TEST_F(ProgressTest, ScanModeShowsZeroCountersAndAnEmptyBar)
{
    ProgressScope scope(&owner, 0, 1000, true, QString(), 10);
    TfrmProgress* window = ProgressWindow();
    EXPECT_TRUE(window->pnlInformation->isVisible());
    EXPECT_EQ(window->_Notebook->currentWidget(), window->pageScan);
    EXPECT_EQ(window->lblScan_01->text(), QStringLiteral("Scanning"));
    EXPECT_EQ(window->lblScan_05->text(), QStringLiteral("found"));
    for (QLabel* counter : {window->lblScan_File, window->lblScan_Dir, window->lblScan_Find}) {
        EXPECT_EQ(counter->text(), QStringLiteral("0"));
        // Each counter label carries a numeric tag next to its text, and both start at 0.
        EXPECT_EQ(TfrmProgress::tagOf(counter), 0);
    }
    EXPECT_EQ(window->lblScan_Dir->toolTip(), QStringLiteral(" number of folders "));
    EXPECT_TRUE(window->ProgressBar->isVisible());
    EXPECT_FALSE(window->Gauge->isVisible());
    EXPECT_EQ(window->ProgressBar->position(), 0);
    EXPECT_EQ(window->ProgressBar->maximum(), 1000);
    window->ProgressBar->stepIt();
    // With a step of 10, as given by the scope's last argument, one stepIt moves the bar from 0 to
    // 10 out of 1000.
    EXPECT_EQ(window->ProgressBar->position(), 10);
    EXPECT_TRUE(window->btnStop->isVisible());
    // An empty title is replaced by the word for the mode.
    EXPECT_EQ(window->lblTitle->text(), QStringLiteral("Scanning..."));
}

TEST_F(ProgressTest, WorkModeShowsTheRemainingCountWithThousandsSeparatorsAndAGaugeAtZero)
{
    ProgressScope scope(&owner, 3, 1234567, false, QString(), 10);
    TfrmProgress* window = ProgressWindow();
    EXPECT_EQ(window->_Notebook->currentWidget(), window->pageWork);
    EXPECT_EQ(window->lblFileTitle->text(), QStringLiteral("Remained for processing: "));
    // The count is formatted with the locale's thousands separators, for example 1,234,567 in an
    // English locale. The raw number is kept in the tag.
    EXPECT_EQ(window->lblFile->text(), QLocale().toString(qlonglong(1234567)));
    EXPECT_EQ(TfrmProgress::tagOf(window->lblFile), 1234567);
    EXPECT_TRUE(window->Gauge->isVisible());
    EXPECT_FALSE(window->ProgressBar->isVisible());
    EXPECT_EQ(window->Gauge->percentText(), QStringLiteral("0%"));
    EXPECT_FALSE(window->btnStop->isVisible());
    // The counter line sits at the right edge: the count ends where the page ends.
    EXPECT_EQ(window->lblFile->geometry().right(), window->pageWork->width() - 1);
    EXPECT_EQ(window->lblFileTitle->geometry().right() + 1, window->lblFile->geometry().left());
    EXPECT_EQ(window->lblTitle->text(), QStringLiteral("Saving..."));
}

TEST(ProgressTitles, EmptyTitlesTakeTheModesWordInTheInterfaceLanguage)
{
    struct Case {
        int mode;
        LanguageIndex language;
        const char* title;
    };
    const Case cases[] = {
        {8, English, "Please wait..."},    {8, Russian, "Пожалуйста, подождите..."},
        {0, Russian, "Сканирование..."},    {1, English, "Loading..."},
        {2, English, "Processing..."},     {4, English, "Search..."},
        {5, Russian, "Копирование..."},     {6, English, "Delete..."},
        {6, Russian, "Удалить..."},         {7, English, "Sorting..."},
        {9, English, ""},                  {9, Russian, ""},
    };
    for (const Case& c : cases) {
        LanguageForTest language(c.language);
        TfrmProgress window;
        // Prepare sets up the window before SetMode. Each case uses a fresh window in the language
        // of that case.
        window.Prepare(0, false);
        window.SetMode(c.mode, 0, QString(), 10);
        // Mode 9 keeps an empty title in both languages, while every other mode listed gets its
        // word.
        EXPECT_EQ(window.lblTitle->text(), QString::fromUtf8(c.title)) << c.mode << " " << int(c.language);
    }
}

TEST(ProgressTitles, RussianCaptionsAndTooltips)
{
    LanguageForTest language(Russian);
    TfrmProgress window;
    window.Prepare(5, true);
    EXPECT_EQ(window.lblFileTitle->text(), QStringLiteral("Осталось для обработки: "));
    EXPECT_EQ(window.lblScan_01->text(), QStringLiteral("Сканирование"));
    EXPECT_EQ(window.lblScan_05->text(), QStringLiteral("найдено"));
    EXPECT_EQ(window.lblScan_File->toolTip(), QStringLiteral(" количество файлов "));
    EXPECT_EQ(window.btnStop->toolTip(), QStringLiteral(" нажмите здесь, чтобы остановить сканирование "));
}

TEST_F(ProgressTest, TitleOnlyModesHideTheInformationAndCounterModesShowIt)
{
    for (int mode = 0; mode < ProgressModeCount; ++mode) {
        ProgressScope scope(&owner, mode, 10, false, QStringLiteral("T"), 1);
        // Every mode below 7 shows the information panel. Modes 7 and above show only the title.
        // Each scope closes at the end of its iteration, before the next mode opens.
        EXPECT_EQ(ProgressWindow()->pnlInformation->isVisible(), mode < 7) << mode;
    }
}

TEST_F(ProgressTest, OpensCentredOverItsOwnerOrOnTheWorkArea)
{
    const QRect area = WorkArea();
    {
        ProgressScope scope(&owner, 9, 0, false, SaveTitle, 10);
        const QRect outer = owner.frameGeometry();
        // The window is centred on the owner's frame using the client size and integer division.
        EXPECT_EQ(ProgressWindow()->pos(), QPoint(outer.left() + (outer.width() - ProgressClientWidth) / 2,
                                                  outer.top() + (outer.height() - ProgressClientHeight) / 2));
    }
    // When the owner is narrower than the window, the window is centred on the work area instead.
    // A null owner gets the same place.
    owner.resize(300, 400);  // narrower than the progress window
    QApplication::processEvents();
    {
        ProgressScope scope(&owner, 9, 0, false, SaveTitle, 10);
        EXPECT_EQ(ProgressWindow()->pos(), PlaceOnWorkArea(area, ProgressClientWidth, ProgressClientHeight,
                                                           PlaceCenter, PlaceCenter));
    }
    {
        ProgressScope scope(nullptr, 9, 0, false, SaveTitle, 10);
        EXPECT_EQ(ProgressWindow()->pos(), PlaceOnWorkArea(area, ProgressClientWidth, ProgressClientHeight,
                                                           PlaceCenter, PlaceCenter));
    }
}

TEST_F(ProgressTest, StopButtonAsksOverTheWindowAndKeepsItOpen)
{
    QString asked;
    OwnerRect askedOver;
    bool answer = false;
    // The fake question captures answer by reference, so setting answer later changes the reply to
    // the next click.
    StopQuestionSlot() = [&](const OwnerRect& over, const QString& question) {
        asked = question;
        askedOver = over;
        return answer;
    };
    ProgressScope scope(&owner, 0, 100, true, QString(), 1);
    TfrmProgress* window = ProgressWindow();
    EXPECT_FALSE(StopRequested());

    QTest::mouseClick(window->btnStop, Qt::LeftButton);
    EXPECT_EQ(asked, QStringLiteral("Are you sure you want to abort this process?"));
    const QRect bounds = window->frameGeometry();
    // The question receives the progress window's frame rectangle, so it is placed over that
    // window.
    EXPECT_EQ(askedOver.left, bounds.left());
    EXPECT_EQ(askedOver.top, bounds.top());
    EXPECT_EQ(askedOver.height, bounds.height());
    EXPECT_EQ(askedOver.width, bounds.width());
    // Answering No leaves no stop request.
    EXPECT_FALSE(StopRequested());  // answered No

    answer = true;
    QTest::mouseClick(window->btnStop, Qt::LeftButton);
    EXPECT_TRUE(StopRequested());
    // Answering Yes sets the request but leaves the window open, for its opener to close.
    EXPECT_TRUE(ProgressShowing());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ProgressTest, TheStopQuestionIsTheMessageBoxsQuestion)
{
    ProgressScope scope(&owner, 0, 100, true, QString(), 1);
    int kind = -1;
    // The zero-delay timer fires inside the modal loop that the click starts. The fallback closes
    // any other modal widget so the click can return.
    QTimer::singleShot(0, [&kind] {
        if (auto* box = findTopLevel<TfrmVornMsg>()) {
            kind = box->kind();
            // On this question box, the OK button is the Yes answer.
            box->btnOkClick();  // Yes
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    QTest::mouseClick(ProgressWindow()->btnStop, Qt::LeftButton);
    EXPECT_EQ(kind, int(MessageQuestion));
    EXPECT_TRUE(StopRequested());
}

TEST_F(ProgressTest, StopRequestOutlivesTheWindowUntilTheNextOpening)
{
    StopQuestionSlot() = [](const OwnerRect&, const QString&) { return true; };
    {
        ProgressScope scope(&owner, 0, 100, true, QString(), 1);
        QTest::mouseClick(ProgressWindow()->btnStop, Qt::LeftButton);
    }
    // The request survives the window's closing.
    EXPECT_TRUE(StopRequested());
    ProgressScope next(&owner, 0, 100, true, QString(), 1);
    // The next opening clears the request left from before.
    EXPECT_FALSE(StopRequested());
}

TEST_F(ProgressTest, DraggingMovesTheWindowAndReleasingOffTheWorkAreaSnapsBack)
{
    ProgressScope scope(&owner, 9, 0, false, SaveTitle, 10);
    TfrmProgress* window = ProgressWindow();
    const QRect area = WorkArea();
    const QPoint start = window->pos();
    QWidget* title = window->lblTitle;
    const QPoint grab(20, 10);

    QTest::mousePress(title, Qt::LeftButton, {}, grab);
    // While the window is being dragged, the application's cursor is overridden with the move
    // shape.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    QTest::mouseMove(title, grab + QPoint(30, 20));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));

    // Far past the left and top edges of the work area.
    QTest::mouseMove(title, grab - start + QPoint(-200, -100) - QPoint(30, 20));
    EXPECT_EQ(window->pos(), QPoint(-200, -100));
    QTest::mouseRelease(title, Qt::LeftButton, {}, grab);
    // On release, the window is pushed back inside the work area. Since it was off the left and
    // top edges, it lands on the area's top-left corner.
    EXPECT_EQ(window->pos(), KeepInWorkArea(area, -200, -100, window->width(), window->height()));
    EXPECT_EQ(window->pos(), area.topLeft());
    EXPECT_FALSE(window->dragging());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    // After the release, the override is set back to an arrow, not removed.
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    // Dragged by a panel over the right edge: it touches the right edge.
    QWidget* panel = window->pnlViewing;
    const QPoint at(5, 60);
    QTest::mousePress(panel, Qt::LeftButton, {}, at);
    QTest::mouseMove(panel, at + QPoint(area.width(), 0));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, at);
    // A drag past the right edge snaps the window so its right side meets the edge; this check
    // assumes the work area starts at x 0.
    EXPECT_EQ(window->x(), area.width() - window->width());

    CloseProgress();
    // The application's cursor is as it was before the window opened.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ProgressTest, FirstDragMovesByTheMousesTravelFromWhereTheWindowReallyIs)
{
    ProgressScope scope(&owner, 9, 0, false, SaveTitle, 10);
    TfrmProgress* window = ProgressWindow();
    // The window shows elsewhere than it believes it is, as before a window
    // system has reported its place; the mouse events tell the truth.
    const QPoint onScreen = window->pos() + QPoint(-60, 45);
    QWidget* title = window->lblTitle;
    const QPoint grab(20, 10);
    const QPoint inWindow = title->mapTo(window, grab);
    const auto send = [title, grab](QEvent::Type type, QPoint screen, Qt::MouseButtons buttons) {
        // sendMouseAt lets each event carry a screen position that differs from the one implied by
        // the window's believed place.
        sendMouseAt(title, type, grab, screen, buttons);
    };
    const QPoint pressed = onScreen + inWindow;
    send(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
    send(QEvent::MouseMove, pressed + QPoint(10, 5), Qt::LeftButton);
    // The press implies the window is really at pressed - inWindow = onScreen. The 10,5 move is
    // applied from there, not from the position the window believed it had.
    EXPECT_EQ(window->pos(), onScreen + QPoint(10, 5));
    send(QEvent::MouseButtonRelease, pressed + QPoint(10, 5), Qt::NoButton);
    EXPECT_FALSE(window->dragging());
    CloseProgress();
}

TEST_F(ProgressTest, EscapeDoesNothingAndF1OpensAbout)
{
    int aboutCalls = 0;
    ShowAboutHookSlot() = [&aboutCalls] { ++aboutCalls; };
    ProgressScope scope(&owner, 9, 0, false, SaveTitle, 10);
    TfrmProgress* window = ProgressWindow();
    // Escape and a window-system close are both ignored, so the window stays up until its scope
    // ends.
    QTest::keyClick(window, Qt::Key_Escape);
    window->close();  // a close from the window system is refused as well
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ProgressShowing());
    QTest::keyClick(window, Qt::Key_F1);
    // F1 calls the About hook once; the hook is cleared afterwards.
    EXPECT_EQ(aboutCalls, 1);
    ShowAboutHookSlot() = nullptr;
}

TEST(PercentGauge, WholePercentRoundedDown)
{
    struct Case {
        qint64 maximum, progress;
        int percent;
    };
    // The percentage is rounded down: 1/3 gives 33 and 2/3 gives 66, and 617283/1234567 is just
    // under one half, giving 49. A maximum of 0 gives 0, progress past the maximum gives 100, and
    // negative progress gives 0. For the last case, 4.5e18 times 100 would exceed qint64, yet 50
    // is expected.
    const Case cases[] = {
        {0, 0, 0},       {0, 5, 0},         {100, 0, 0},        {100, 100, 100},     {3, 1, 33},
        {3, 2, 66},      {1234567, 617283, 49}, {200, 300, 100},  {100, -5, 0},
        {Q_INT64_C(9000000000000000000), Q_INT64_C(4500000000000000000), 50},
    };
    for (const Case& c : cases) {
        PercentGauge gauge;
        gauge.setMaximum(c.maximum);
        gauge.setProgress(c.progress);
        EXPECT_EQ(gauge.percentDone(), c.percent) << c.maximum << " " << c.progress;
        // The text is the whole percentage followed by a percent sign, such as "33%".
        EXPECT_EQ(gauge.percentText(), QString::number(c.percent) + QLatin1Char('%'));
    }
}

}  // namespace
