// The size edit's key check, Enter and Delete, the spin button counting from
// the last applied size, and sizes that arrive by pasting.

#include "MainWindowFixture.h"

#include "mainwindow/SizeText.h"
#include "mainwindow/WarningBeep.h"
#include "picture/LabelLook.h"
#include "picture/ScreenMetrics.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

class SizeControlsTest : public MainWindowTest {
protected:
    // The warning beep is turned into a counter so that tests can count beeps; TearDown clears it,
    // since the lambda captures this and would point into a destroyed fixture.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        setWarningBeepSound([this] { ++beeps; });
    }
    void TearDown() override
    {
        setWarningBeepSound({});
        MainWindowTest::TearDown();
    }

    SizeEdit* edit() const { return font().edSize; }
    // Applies a size as if typed, with the caret at the end.
    void typeSize(const QString& text)
    {
        // Selecting everything first makes the typed text replace the old size; the ASSERT stops
        // the helper if the key check refused any of the characters.
        edit()->setFocus();
        edit()->selectAll();
        QTest::keyClicks(edit(), text);
        ASSERT_EQ(edit()->text(), text);
    }
    void pressSpin(bool up)
    {
        // On the square button tested below, the top-left point lies in the up half and the
        // bottom-right one in the down half.
        const QPoint at = up ? QPoint(3, 3) : QPoint(18, 18);
        QTest::mousePress(font().btnSize, Qt::LeftButton, {}, at);
        QTest::mouseRelease(font().btnSize, Qt::LeftButton, {}, at);
    }

    // Each warning beep raised by the window during the test adds one here.
    int beeps = 0;
};

// One keystroke into the size edit: the starting text, where the caret stands, the key pressed and
// the text expected afterwards.
struct KeyCase {
    const char* before;
    int caret;  // -1: the whole text selected
    char typed;
    const char* after;
};

class SizeKeyCheckTest : public SizeControlsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SizeKeyCheckTest, TypedCharacterPassesOnlyWhileTheTextStaysASize)
{
    const KeyCase& c = GetParam();
    edit()->setText(QString::fromLatin1(c.before));
    edit()->setFocus();
    if (c.caret < 0)
        edit()->selectAll();
    else
        edit()->setCursorPosition(c.caret);
    QTest::keyClick(edit(), c.typed);
    EXPECT_EQ(edit()->text(), QString::fromLatin1(c.after));
    // An edit left empty, as when a refused key still deletes the selection, applies no size, so
    // only a text that reads as a size is checked against the parameters.
    if (const std::optional<int> size = sizeFromText(QString::fromLatin1(c.after))) {
        EXPECT_EQ(window->params().FontSize, *size);
    }
}

// "00" passes because it still reads as size 0, while a digit typed in front of 25 gives 325 for
// '3', which is refused, and 125 for '1'.
INSTANTIATE_TEST_SUITE_P(Cases, SizeKeyCheckTest,
                         ::testing::Values(KeyCase{"25", 2, '5', "255"},   // 255 is the largest size
                                           KeyCase{"25", 2, '6', "25"},    // 256 is not
                                           KeyCase{"255", -1, '7', "7"},   // a selection is replaced
                                           KeyCase{"255", -1, 'x', ""},    // and deleted even when the key is refused
                                           KeyCase{"2", 1, '-', "2"}, KeyCase{"2", 1, 'a', "2"},
                                           KeyCase{"2", 1, ' ', "2"}, KeyCase{"0", 1, '0', "00"},
                                           // A digit in front may not pass 255 either.
                                           KeyCase{"25", 0, '3', "25"}, KeyCase{"25", 0, '1', "125"}));

TEST_F(SizeControlsTest, BackspaceIsRefusedAndDeleteWorks)
{
    typeSize(QStringLiteral("25"));
    // Backspace at the end of "25" changes nothing, while Delete at position 0 removes the 2 and
    // applies size 5 at once.
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(edit()->text(), QStringLiteral("25"));
    edit()->setCursorPosition(0);
    QTest::keyClick(edit(), Qt::Key_Delete);
    EXPECT_EQ(edit()->text(), QStringLiteral("5"));
    EXPECT_EQ(window->params().FontSize, 5);
}

// Enter clears the fully selected text and sends the focus to the memo, while the size 255 stays
// in effect and the edit's tag keeps it.
TEST_F(SizeControlsTest, EnterEmptiesAFullySelectedEditAndMovesTheFocusWithoutChangingTheSize)
{
    typeSize(QStringLiteral("255"));
    edit()->selectAll();
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_TRUE(edit()->text().isEmpty());
    EXPECT_TRUE(window->Memo->hasFocus());
    EXPECT_EQ(window->params().FontSize, 255);
    EXPECT_EQ(edit()->tag, 255);
}

TEST_F(SizeControlsTest, SpinButtonCountsFromTheLastAppliedSize)
{
    typeSize(QStringLiteral("30"));
    edit()->selectAll();
    QTest::keyClick(edit(), Qt::Key_Delete);
    ASSERT_TRUE(edit()->text().isEmpty());
    // Deleting all the text leaves the applied size at 30, and the spin button counts from that,
    // not from the empty edit: up gives 31, then two steps down give 29.
    EXPECT_EQ(window->params().FontSize, 30);
    pressSpin(true);
    EXPECT_EQ(edit()->text(), QStringLiteral("31"));
    EXPECT_EQ(window->params().FontSize, 31);
    pressSpin(false);
    pressSpin(false);
    EXPECT_EQ(edit()->text(), QStringLiteral("29"));
    EXPECT_EQ(window->params().FontSize, 29);
    EXPECT_EQ(label().look().font, pictureFont(window->params(), screenDotsPerInch()));
    EXPECT_EQ(beeps, 0);
}

TEST_F(SizeControlsTest, SpinButtonBeepsAndChangesNothingAtTheLimits)
{
    typeSize(QStringLiteral("255"));
    // Past 255 upwards or 0 downwards, each press beeps once and leaves both the text and the size
    // as they were.
    pressSpin(true);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(edit()->text(), QStringLiteral("255"));
    EXPECT_EQ(window->params().FontSize, 255);

    typeSize(QStringLiteral("0"));
    pressSpin(false);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(edit()->text(), QStringLiteral("0"));
    EXPECT_EQ(window->params().FontSize, 0);
}

TEST_F(SizeControlsTest, HeldSpinButtonRepeatsUntilReleased)
{
    typeSize(QStringLiteral("10"));
    SpinButton* spin = font().btnSize;
    QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(3, 3));
    // The press applies one step at once, 10 to 11, and each repeat adds one more: the first after
    // FirstRepeatMs, then one per RepeatMs, so after the wait at most four repeats reach 15, and a
    // slow machine gives at least the first, 12.
    EXPECT_EQ(window->params().FontSize, 11);  // once at once
    QTest::qWait(SpinButton::FirstRepeatMs + 3 * SpinButton::RepeatMs);
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(3, 3));
    const int held = window->params().FontSize;
    // Timers fire late on a busy machine, never early.
    EXPECT_GE(held, 12);
    EXPECT_LE(held, 15);
    EXPECT_FALSE(spin->isRepeating());
    // Three more periods after the release may add nothing, so the repeating really stopped.
    QTest::qWait(3 * SpinButton::RepeatMs);
    EXPECT_EQ(window->params().FontSize, held);
}

TEST(SpinButtonHalves, DiagonalFromBottomLeftToTopRightSplitsUpAndDown)
{
    // In a 22 by 22 square, (10,10) and (20,0), whose coordinates sum to 20, are in the up half,
    // and (12,12), (21,21) and (1,21), which sum to 22 or more, are in the down half.
    const QSize square(22, 22);
    EXPECT_TRUE(SpinButton::isUpperHalf(QPoint(0, 0), square));
    EXPECT_TRUE(SpinButton::isUpperHalf(QPoint(20, 0), square));
    EXPECT_TRUE(SpinButton::isUpperHalf(QPoint(10, 10), square));
    EXPECT_FALSE(SpinButton::isUpperHalf(QPoint(12, 12), square));
    EXPECT_FALSE(SpinButton::isUpperHalf(QPoint(21, 21), square));
    EXPECT_FALSE(SpinButton::isUpperHalf(QPoint(1, 21), square));
}

// A clipboard text to paste over the whole edit and the size expected afterwards.
struct PasteCase {
    const char* pasted;
    int size;  // the size that must be in effect afterwards
};

class SizePasteTest : public SizeControlsTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(SizePasteTest, PastedTextNeverTakesTheSizeOutOfRange)
{
    // Starting from 40 makes every refused paste visible as an unchanged 40.
    typeSize(QStringLiteral("40"));
    QApplication::clipboard()->setText(QString::fromLatin1(GetParam().pasted));
    ASSERT_EQ(QApplication::clipboard()->text(), QString::fromLatin1(GetParam().pasted));
    edit()->selectAll();
    edit()->paste();

    const int size = window->params().FontSize;
    EXPECT_EQ(size, GetParam().size);
    // After any paste, the tag, the text in the edit, the label's font and the parameters all
    // agree on one size, and no update is left running.
    EXPECT_EQ(edit()->tag, size);
    // The edit shows a size the picture really has.
    EXPECT_EQ(sizeFromText(edit()->text()), std::optional<int>(size));
    EXPECT_EQ(label().look().font, pictureFont(window->params(), screenDotsPerInch()));
    EXPECT_FALSE(window->Updating);
}

// A leading space, a sign, letters and values above 255 are refused; leading zeros are read, so
// "007" gives 7 and a long zero-padded 12 gives 12.
INSTANTIATE_TEST_SUITE_P(Cases, SizePasteTest,
                         ::testing::Values(PasteCase{"abc", 40}, PasteCase{"-5", 40}, PasteCase{"99999", 40},
                                           PasteCase{"256", 40}, PasteCase{" 12", 40}, PasteCase{"007", 7},
                                           PasteCase{"0000000000000000000012", 12}));

TEST(SizeText, ReadsOnlyWholeNumbersFrom0To255)
{
    EXPECT_EQ(sizeFromText(QStringLiteral("0")), 0);
    EXPECT_EQ(sizeFromText(QStringLiteral("255")), 255);
    EXPECT_EQ(sizeFromText(QStringLiteral("007")), 7);
    EXPECT_EQ(sizeFromText(QStringLiteral("256")), std::nullopt);
    EXPECT_EQ(sizeFromText(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(sizeFromText(QStringLiteral("+5")), std::nullopt);
    EXPECT_EQ(sizeFromText(QStringLiteral("1 ")), std::nullopt);
    // A number far too large for an int is refused rather than overflowing, and only ASCII digits
    // are read.
    EXPECT_EQ(sizeFromText(QStringLiteral("99999999999999999999")), std::nullopt);
    EXPECT_EQ(sizeFromText(QStringLiteral("١٢")), std::nullopt);  // digits of other scripts are no size
}

}  // namespace
