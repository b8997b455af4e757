// The hover button and the hover label: the hover colour and style while the
// mouse is over them and their own look back after, a new hover colour at the
// next entry, grey text when disabled; the standard two-state button pictures.

#include "kit/ButtonGlyphs.h"
#include "kit/VornBitBtn.h"
#include "kit/VornCursor.h"
#include "kit/VornLabel.h"

#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Red(255, 0, 0);
const QColor Fuchsia(255, 0, 255);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Blue(0, 0, 255);

void enter(QWidget* widget)
{
    // The enter event carries a local position and its global equivalents. sendEvent delivers it
    // at once, so the hover state can be checked on the very next line.
    QEnterEvent event(QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget)
{
    // A bare Leave event is enough to end the hover, without moving any real mouse.
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// grab renders the widget without showing it. Converting to RGB32 lets pixel values from different
// shots be compared directly.
QImage shot(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The pixels the caption puts on the control: those that change when the
// text is taken away.
QList<QColor> textPixels(QWidget& widget, const std::function<void(const QString&)>& setText, const QString& text)
{
    // The widget is shot once with no text and once with the caption. The changed pixels include
    // anti-aliased edge colours as well as the pure text colour, which is why the checks below
    // look for any pixel of a colour rather than require all of them.
    setText(QString());
    const QImage bare = shot(widget);
    setText(text);
    const QImage shown = shot(widget);
    QList<QColor> pixels;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y))
                pixels << QColor(shown.pixel(x, y));
    return pixels;
}

bool anyOf(const QList<QColor>& pixels, const QColor& color)
{
    // The match is exact, so each test colour must appear unblended somewhere in the solid strokes
    // of the text.
    return std::any_of(pixels.begin(), pixels.end(), [&](const QColor& pixel) { return pixel == color; });
}

// A grey pixel: its three channels within a few steps of one another.
bool allGrey(const QList<QColor>& pixels)
{
    return std::all_of(pixels.begin(), pixels.end(), [](const QColor& p) {
        // A tolerance of 8 lets anti-aliased greys pass: (120,125,128) counts as grey, while red
        // (255,0,0) does not.
        return qAbs(p.red() - p.green()) <= 8 && qAbs(p.green() - p.blue()) <= 8;
    });
}

// Both controls go through the same cases.
template <typename Control>
class HoverControlTest : public ::testing::Test {
protected:
    // A 20-pixel bold caption in a 200x30 control gives strokes thick enough to hold pixels of the
    // exact text colour.
    HoverControlTest()
    {
        QFont font = control.font();
        font.setPixelSize(20);
        font.setBold(true);
        control.setFont(font);
        control.resize(200, 30);
        setText(QStringLiteral("Cancel"));
    }
    void setText(const QString& text) { control.setText(text); }
    QList<QColor> drawnText()
    {
        return textPixels(control, [this](const QString& text) { setText(text); }, QStringLiteral("Cancel"));
    }
    Control control;
};

using Controls = ::testing::Types<TVornBitBtn, TVornLabel>;
TYPED_TEST_SUITE(HoverControlTest, Controls);

TYPED_TEST(HoverControlTest, HoverColourAndStyleWhileOverAndTheOwnLookAfter)
{
    struct Case {
        const char* name;
        bool designBold;
        QColor color;
        QColor colorMove;
        bool boldMove;
    };
    const Case cases[] = {
        {"red text, fuchsia and plain under the mouse", false, Red, Fuchsia, false},
        {"bold design font, plain under the mouse", true, Navy, Teal, false},
        {"plain design font, bold under the mouse", false, Blue, Teal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the same control and sets its font, colours and hover style again, so
        // what a case sees does not depend on the case before it.
        TypeParam& control = this->control;
        QFont font = control.font();
        font.setBold(c.designBold);
        control.setFont(font);
        control.setFontColor(c.color);
        control.setFontColorMove(c.colorMove);
        HoverFontStyle style;
        style.bold = c.boldMove;
        control.setFontStyleMove(style);
        // Before any entry, the control draws in its own colour.
        EXPECT_TRUE(anyOf(this->drawnText(), c.color));

        enter(&control);
        EXPECT_TRUE(control.hovered());
        EXPECT_EQ(control.fontColor(), c.colorMove);
        EXPECT_EQ(control.font().bold(), c.boldMove);
        const QList<QColor> over = this->drawnText();
        EXPECT_TRUE(anyOf(over, c.colorMove));
        // Under the mouse, the hover colour must replace the own colour entirely; no pixel may
        // keep the old one.
        EXPECT_FALSE(anyOf(over, c.color));

        leave(&control);
        EXPECT_FALSE(control.hovered());
        EXPECT_EQ(control.fontColor(), c.color);
        // Leaving restores the design font's boldness whichever way it was, rather than switching
        // it.
        EXPECT_EQ(control.font().bold(), c.designBold);
        const QList<QColor> after = this->drawnText();
        EXPECT_TRUE(anyOf(after, c.color));
        EXPECT_FALSE(anyOf(after, c.colorMove));
    }
    // Both control types carry the program's hand cursor.
    EXPECT_EQ(ProgramCursorOf(&this->control), cur3DHand);
}

TYPED_TEST(HoverControlTest, ChangesMadeWhileHoveredShowAtTheNextEntryOrAfterLeaving)
{
    TypeParam& control = this->control;
    control.setFontColor(Red);
    control.setFontColorMove(Fuchsia);

    enter(&control);
    // Changing the hover colour while the mouse is over the control does not repaint it. The new
    // colour waits for the next entry.
    control.setFontColorMove(Teal);
    EXPECT_EQ(control.fontColor(), Fuchsia);
    // A second entry without leaving keeps the colour saved at the first.
    enter(&control);
    // An own colour set while hovered is held back until the leave. Until then the hover colour
    // stays on show.
    control.setFontColor(Navy);
    EXPECT_EQ(control.fontColor(), Fuchsia);

    leave(&control);
    EXPECT_EQ(control.fontColor(), Navy);
    // A second leave with no entry between changes nothing.
    leave(&control);
    EXPECT_EQ(control.fontColor(), Navy);

    // The next entry picks up Teal, the hover colour set during the earlier hover.
    enter(&control);
    EXPECT_EQ(control.fontColor(), Teal);
    leave(&control);
    EXPECT_EQ(control.fontColor(), Navy);
}

TYPED_TEST(HoverControlTest, DisabledTextIsGreyUnderTheMouseAndAway)
{
    TypeParam& control = this->control;
    control.setFontColor(Red);
    control.setFontColorMove(Fuchsia);
    // Disabled, the control draws its caption in a grey disabled colour, ignoring both of its own
    // colours.
    control.setEnabled(false);

    const QList<QColor> away = this->drawnText();
    ASSERT_FALSE(away.isEmpty());
    EXPECT_TRUE(allGrey(away));

    // The hover change still happens; the text is drawn grey all the same.
    enter(&control);
    EXPECT_EQ(control.fontColor(), Fuchsia);
    const QList<QColor> over = this->drawnText();
    ASSERT_FALSE(over.isEmpty());
    EXPECT_TRUE(allGrey(over));
    leave(&control);
    EXPECT_EQ(control.fontColor(), Red);
}

TEST(HoverLabel, ClicksOnlyWhileEnabled)
{
    TVornLabel label;
    label.setText(QStringLiteral("Replace existing file."));
    label.resize(label.sizeHint());
    QSignalSpy clicks(&label, &TVornLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // Pressed on the label, released away from it: no click.
    QTest::mousePress(&label, Qt::LeftButton);
    // The release at (-5,-5) lies outside the label, so no click is emitted even though the press
    // was on it.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(clicks.count(), 1);
    label.setEnabled(false);
    QTest::mouseClick(&label, Qt::LeftButton);
    // A disabled label emits no click.
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ButtonGlyphs, TenPicturesOfTwoStatesUnderTheirNames)
{
    const char* names[] = {"BBABORT", "BBALL", "BBCANCEL", "BBCLOSE", "BBHELP",
                           "BBIGNORE", "BBNO", "BBOK", "BBRETRY", "BBYES"};
    // Codes 0 to 9 map in order to these ten names.
    for (int code = 0; code < 10; ++code) {
        SCOPED_TRACE(names[code]);
        EXPECT_EQ(ButtonGlyphName(code), QLatin1String(names[code]));
        const QPixmap glyph = ButtonGlyph(code);
        // Each glyph is two 18x18 halves side by side. The device-independent size keeps this
        // check the same at any screen scale.
        ASSERT_EQ(glyph.deviceIndependentSize().toSize(), QSize(36, 18));
        // The two halves, normal and disabled, must differ.
        EXPECT_NE(glyph.copy(0, 0, 18, 18).toImage(), glyph.copy(18, 0, 18, 18).toImage());
    }
    // Codes outside 0 to 9 give a null pixmap.
    EXPECT_TRUE(ButtonGlyph(10).isNull());
    EXPECT_TRUE(ButtonGlyph(-1).isNull());
}

// How many pixels of a picture are exactly this colour.
int countOf(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color.rgb();
    return count;
}

TEST(ButtonGlyphs, OkButtonShowsTheFirstHalfNormallyAndTheSecondWhenDisabled)
{
    // The OK picture: a green tick, grey in its disabled half.
    const QColor green(0, 128, 0);
    const QColor grey(128, 128, 128);
    const QImage glyph = ButtonGlyph(GlyphOk).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(countOf(glyph.copy(0, 0, 18, 18), green), 0);
    // The green tick lives only in the first half; the second half draws it grey.
    ASSERT_EQ(countOf(glyph.copy(18, 0, 18, 18), green), 0);
    ASSERT_GT(countOf(glyph.copy(18, 0, 18, 18), grey), 0);

    TVornBitBtn button;
    button.setGlyph(ButtonGlyph(GlyphOk));
    button.resize(40, 25);
    // The button shows one 18x18 half of the glyph as its icon, not the whole 36x18 strip.
    EXPECT_EQ(button.iconSize(), QSize(18, 18));
    const QImage normal = shot(button);
    EXPECT_GT(countOf(normal, green), 0);
    button.setEnabled(false);
    const QImage disabled = shot(button);
    // Disabled, the button switches to the grey half, so no green is left.
    EXPECT_EQ(countOf(disabled, green), 0);
    EXPECT_GT(countOf(disabled, grey), 0);
}

}  // namespace
