/*
 * Checks the program's cursors: the step lists that drive the animated ones, the
 * tick-to-millisecond conversion, and the installed pictures as a widget and the whole application
 * see them. InstallCursors must run before the picture checks, and the test installs them again
 * after RestoreCursors.
 */
#include "kit/VornCursor.h"

#include <QDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(CursorSteps, WaitAndMoveRounds)
{
    // The wait cursor runs its 15 frames in order: frames 0 to 10 stay 14 ticks, frame 11 holds
    // 40, and frames 12 to 14 take 5 each.
    const std::vector<CursorStep> wait = AnimatedCursorSteps(cur3DWait);
    ASSERT_EQ(wait.size(), 15u);
    for (int frame = 0; frame < 15; ++frame) {
        EXPECT_EQ(wait[std::size_t(frame)].frame, frame);
        EXPECT_EQ(wait[std::size_t(frame)].ticks, frame < 11 ? 14 : frame == 11 ? 40 : 5) << frame;
    }
    const std::vector<CursorStep> move = AnimatedCursorSteps(cur3DMove);
    // The move cursor swings out and back, 0-1-2-1-0 then 3-4-3, three ticks a step; still cursors
    // and the unused number 4 get no steps.
    const std::vector<CursorStep> expected{{0, 3}, {1, 3}, {2, 3}, {1, 3}, {0, 3}, {3, 3}, {4, 3}, {3, 3}};
    EXPECT_EQ(move, expected);
    EXPECT_TRUE(AnimatedCursorSteps(cur3DArrow).empty());
    EXPECT_TRUE(AnimatedCursorSteps(cur3DHand).empty());
    EXPECT_TRUE(AnimatedCursorSteps(4).empty());
    // The three results fit ticks of a sixtieth of a second rounded to the nearest millisecond: 14
    // gives 233.3, 3 gives 50, 40 gives 666.7 and so 667.
    EXPECT_EQ(CursorTicksToMs(14), 233);
    EXPECT_EQ(CursorTicksToMs(3), 50);
    EXPECT_EQ(CursorTicksToMs(40), 667);
}

TEST(Cursors, ProgramPicturesAnimateAndLeaveNoFileBehind)
{
    // Listing the temporary folder before and after shows that installing leaves no VornCur file
    // there.
    const QStringList before = QDir::temp().entryList({QStringLiteral("VornCur*")});
    InstallCursors();
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("VornCur*")}), before);
    for (int number : {int(cur3DArrow), int(cur3DHand), int(cur3DWait), int(cur3DMove)}) {
        ASSERT_TRUE(HasProgramCursor(number)) << number;
        EXPECT_EQ(ProgramCursorFrame(number, 0).shape(), Qt::BitmapCursor) << number;
        EXPECT_EQ(ProgramCursorFrame(number, 0).pixmap().size(), QSize(32, 32)) << number;
    }
    // The frames differ from each other; a still cursor has one.
    EXPECT_NE(ProgramCursorFrame(cur3DWait, 0).pixmap().toImage(), ProgramCursorFrame(cur3DWait, 5).pixmap().toImage());
    EXPECT_NE(ProgramCursorFrame(cur3DMove, 2).pixmap().toImage(), ProgramCursorFrame(cur3DMove, 4).pixmap().toImage());
    EXPECT_EQ(ProgramCursorFrame(cur3DArrow, 3).pixmap().toImage(), ProgramCursorFrame(cur3DArrow, 0).pixmap().toImage());
    // Unused numbers show the toolkit's arrow.
    EXPECT_FALSE(HasProgramCursor(4));
    EXPECT_EQ(ProgramCursorFrame(4, 0).shape(), Qt::ArrowCursor);

    // A widget with the wait cursor goes through its frames.
    QWidget widget;
    SetProgramCursor(&widget, cur3DWait);
    EXPECT_EQ(ProgramCursorOf(&widget), int(cur3DWait));
    const QImage first = widget.cursor().pixmap().toImage();
    // The frames advance only while the event loop runs, so the wait gives the picture up to 2000
    // ms to change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.cursor().pixmap().toImage() != first; }, 2000));
    SetProgramCursor(&widget, cur3DArrow);
    EXPECT_EQ(widget.cursor().pixmap().toImage(), ProgramCursorFrame(cur3DArrow, 0).pixmap().toImage());

    // The whole application shows the move arrows while a drag lasts.
    SetApplicationCursor(cur3DMove);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ApplicationCursorNumber(), int(cur3DMove));
    ApplicationCursorDone();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ApplicationCursorNumber(), 0);

    // Without the pictures every number shows the toolkit's cursor of its meaning.
    RestoreCursors();
    EXPECT_EQ(ProgramCursorFrame(cur3DHand, 0).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ProgramCursorFrame(cur3DWait, 0).shape(), Qt::WaitCursor);
    EXPECT_EQ(ProgramCursorFrame(cur3DMove, 0).shape(), Qt::SizeAllCursor);
    // Reinstalled so the pictures are back for later tests.
    InstallCursors();
}

}  // namespace
