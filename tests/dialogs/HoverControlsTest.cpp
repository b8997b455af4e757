#include "kit/HoverGlyphButton.h"
#include "kit/HoverTextLabel.h"

#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void enter(QWidget* widget)
{
    QEnterEvent event(QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

TEST(HoverControls, ButtonShowsTheHoverColourAndStyleAndGetsItsOwnBack)
{
    HoverGlyphButton button;
    QFont bold = button.font();
    bold.setBold(true);
    button.setFont(bold);
    button.setTextColor(QColor(255, 0, 0));
    button.setFontColorMove(QColor(255, 0, 255));
    button.setFontStyleMove(HoverFontStyle{});  // plain while hovered

    enter(&button);
    EXPECT_TRUE(button.hovered());
    EXPECT_EQ(button.textColor(), QColor(255, 0, 255));
    EXPECT_FALSE(button.font().bold());

    // A new hover colour waits for the next entry.
    button.setFontColorMove(QColor(0, 128, 128));
    EXPECT_EQ(button.textColor(), QColor(255, 0, 255));

    leave(&button);
    EXPECT_EQ(button.textColor(), QColor(255, 0, 0));
    EXPECT_TRUE(button.font().bold());

    enter(&button);
    EXPECT_EQ(button.textColor(), QColor(0, 128, 128));
    leave(&button);
    leave(&button);  // a second leave changes nothing
    EXPECT_EQ(button.textColor(), QColor(255, 0, 0));
}

TEST(HoverControls, LabelClicksOnlyWhileEnabledAndStaysGreyedWhenDisabled)
{
    HoverTextLabel label;
    label.setText(QStringLiteral("Replace existing file."));
    label.setTextColor(QColor(0, 0, 128));
    label.setFontColorMove(QColor(0, 128, 128));
    label.resize(label.sizeHint());
    QSignalSpy clicks(&label, &HoverTextLabel::clicked);

    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    enter(&label);
    EXPECT_EQ(label.textColor(), QColor(0, 128, 128));
    leave(&label);
    EXPECT_EQ(label.textColor(), QColor(0, 0, 128));

    label.setEnabled(false);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // The text shows grey, not in the label's own colour.
    const QImage shown = label.grab().toImage();
    bool grey = false, navy = false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            grey = grey || (c.red() == c.blue() && c.red() < 160 && c.red() > 90);
            navy = navy || (c.blue() > 100 && c.red() < 40);
        }
    EXPECT_TRUE(grey);
    EXPECT_FALSE(navy);
}

}  // namespace
