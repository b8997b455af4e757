// The shadow lists: size 0 hides the position list and the shadow colour
// editor, a size above 0 shows them and draws the shadow.

#include "MainWindowFixture.h"

#include "localisation/StandardColorTable.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

class ShadowControlsTest : public MainWindowTest {
protected:
    // Typing into the memo takes the preview past its placeholder, so later checks see a real
    // picture; if the ASSERT fails, gtest leaves only this helper, and the calling test carries
    // on.
    void typeText()
    {
        QTest::keyClicks(window->Memo, QStringLiteral("Shadow"));
        ASSERT_FALSE(view->isPlaceholder());
    }
    // The position list's visibility is the answer, and the shadow colour editor's list, scroll
    // block and value label must match it, so one call checks that all four appear and disappear
    // together; a mismatch records a failure but still returns the position list's state.
    bool shadowEditorShown() const
    {
        ColorEditor* sw = editor(ColorEditorKind::Shadow);
        const bool pos = shadow().cmbShadow_Pos->isVisible();
        EXPECT_EQ(sw->list->isVisible(), pos);
        EXPECT_EQ(sw->scrollBlock->isVisible(), pos);
        EXPECT_EQ(sw->valueLabel->isVisible(), pos);
        return pos;
    }
};

TEST_F(ShadowControlsTest, SizeAboveZeroShowsTheControlsAndDrawsTheShadow)
{
    typeText();
    EXPECT_FALSE(shadowEditorShown());
    // Teal ink appears only once a shadow is drawn, so none may be found before a size is chosen.
    EXPECT_EQ(picturePixels(Teal), 0);

    // Entry 3 of the size list is size 3, and the new shadow takes the LeftTop position until
    // another is chosen.
    choose(shadow().cmbShadow_Size, 3);
    EXPECT_TRUE(shadowEditorShown());
    EXPECT_EQ(label().look().shadowSize, 3);
    EXPECT_EQ(label().look().shadowPos, ShadowPosition::LeftTop);
    EXPECT_GT(picturePixels(Teal), 0);
    EXPECT_TRUE(window->mnInitial->isEnabled());
    // After a choice that changes the picture, the focus goes back to the memo.
    EXPECT_TRUE(window->Memo->hasFocus());
}

TEST_F(ShadowControlsTest, SizeZeroHidesTheControlsAndRemovesTheShadow)
{
    typeText();
    choose(shadow().cmbShadow_Size, 3);
    ASSERT_GT(picturePixels(Teal), 0);
    // The focus is put on the size list first, so the test can tell that choosing 0 leaves it
    // there instead of sending it to the memo as choosing 3 does.
    shadow().cmbShadow_Size->setFocus();
    choose(shadow().cmbShadow_Size, 0);
    EXPECT_FALSE(shadowEditorShown());
    EXPECT_EQ(window->params().ShadowSize, 0);
    EXPECT_EQ(label().look().shadowSize, 0);
    EXPECT_EQ(picturePixels(Teal), 0);
    // The focus stays where it was.
    EXPECT_TRUE(shadow().cmbShadow_Size->hasFocus());
}

TEST_F(ShadowControlsTest, SizeZeroDoesNotEnableInitial)
{
    typeText();
    ASSERT_FALSE(window->mnInitial->isEnabled());
    // Clearing the flag first means any redraw caused by choosing 0 again would set it and show up
    // below.
    view->PictureModified = false;
    choose(shadow().cmbShadow_Size, 0);
    EXPECT_FALSE(window->mnInitial->isEnabled());
    // No refresh either.
    EXPECT_FALSE(view->PictureModified);
}

TEST_F(ShadowControlsTest, SizeListDropsDownWithSixteenEntries)
{
    // Only rows whose whole rectangle fits inside the open popup's viewport count, so this checks
    // how many entries are visible without scrolling, not how many the list holds.
    QAbstractItemView* entries = dropDown(shadow().cmbShadow_Size);
    int shown = 0;
    for (int row = 0; row < shadow().cmbShadow_Size->count(); ++row)
        shown += entries->viewport()->rect().contains(entries->visualRect(entries->model()->index(row, 0)));
    EXPECT_EQ(shown, 16);
    // Closing the popup keeps it from staying open after the test.
    shadow().cmbShadow_Size->hidePopup();
}

TEST_F(ShadowControlsTest, NewPositionMovesTheShadowAtOnce)
{
    typeText();
    choose(shadow().cmbShadow_Size, 3);
    // Entry 2 of the position list is RightBottom; the size chosen before stays 3.
    choose(shadow().cmbShadow_Pos, 2);
    EXPECT_EQ(window->params().ShadowPos, ShadowPosition::RightBottom);
    EXPECT_EQ(label().look().shadowPos, ShadowPosition::RightBottom);
    EXPECT_EQ(window->params().ShadowSize, 3);
}

TEST_F(ShadowControlsTest, ShadowColourReachesThePicture)
{
    typeText();
    choose(shadow().cmbShadow_Size, 3);
    choose(editor(ColorEditorKind::Shadow)->list, 10);  // Red
    // Colours keep red in the low byte, so entry 10, Red, is stored as 0x0000FF; with it in place
    // no teal shadow ink is left.
    EXPECT_EQ(window->params().ShadowColor, 0x0000FFu);
    EXPECT_GT(picturePixels(0x0000FF), 0);
    EXPECT_EQ(picturePixels(Teal), 0);
}

TEST_F(ShadowControlsTest, ShadowColourKeepsItsValueWhileTheShadowIsOff)
{
    typeText();
    choose(shadow().cmbShadow_Size, 3);
    // Entry 13 is Blue, stored as 0xFF0000.
    choose(editor(ColorEditorKind::Shadow)->list, 13);  // Blue
    choose(shadow().cmbShadow_Size, 0);
    choose(shadow().cmbShadow_Size, 2);
    // Turning the shadow off and on again keeps the colour chosen before, both in the picture and
    // in the editor's list.
    EXPECT_EQ(label().look().shadowColor, 0xFF0000u);
    EXPECT_EQ(editor(ColorEditorKind::Shadow)->list->currentText(), QStringLiteral("Blue"));
}

// Ink of one entry of the size list, drawn by ComboBoxDrawItem on white.
struct EntryInk {
    // Only pixels of exactly pure red or navy are counted; rightmost stays -1 when nothing is
    // drawn.
    int red = 0;
    int navy = 0;
    int rightmost = -1;
};

EntryInk drawEntry(const QString& text, const QFont& font)
{
    // The painter lives in its own block so that painting has finished before the pixels are read.
    QImage image(50, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ComboBoxDrawItem(painter, image.rect(), text, font);
    }
    EntryInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Masking off the alpha byte compares RGB only; antialiased edge pixels still move
            // rightmost but count as neither colour.
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == 0xFFFFFF)
                continue;
            ink.rightmost = std::max(ink.rightmost, x);
            ink.red += p == 0xFF0000;
            ink.navy += p == 0x000080;
        }
    return ink;
}

TEST_F(ShadowControlsTest, SizeEntriesAreZeroBoldRedOthersNavyFlushRight)
{
    const QFont listFont = shadow().cmbShadow_Size->font();
    const EntryInk zero = drawEntry(QStringLiteral("0"), listFont);
    EXPECT_GT(zero.red, 0);
    EXPECT_EQ(zero.navy, 0);
    const EntryInk seven = drawEntry(QStringLiteral("17"), listFont);
    EXPECT_GT(seven.navy, 0);
    EXPECT_EQ(seven.red, 0);
    // 6 pixels of room at the right edge; glyphs stop at most 2 pixels short of their advance.
    for (const EntryInk& ink : {zero, seven}) {
        // On the 50-pixel image this places the last inked column between 40 and 43.
        EXPECT_LE(ink.rightmost, 50 - 6 - 1);
        EXPECT_GE(ink.rightmost, 50 - 6 - 4);
    }
    // "0" is bold: more ink than the regular weight of the same glyph.
    QFont regular = listFont;
    // Image a holds "0" drawn by ComboBoxDrawItem with the regular font, which it makes bold
    // itself, and image b holds the same glyph drawn in red with the plain regular weight, right
    // and top aligned, as the reference.
    QImage a(20, 16, QImage::Format_RGB32), b(20, 16, QImage::Format_RGB32);
    a.fill(Qt::white);
    b.fill(Qt::white);
    {
        QPainter pa(&a);
        ComboBoxDrawItem(pa, a.rect(), QStringLiteral("0"), regular);
        QPainter pb(&b);
        pb.setFont(regular);
        pb.setPen(QColor(0xFF, 0, 0));
        pb.drawText(b.rect(), Qt::AlignRight | Qt::AlignTop, QStringLiteral("0"));
    }
    // Any colour that is not white counts as ink, so bold and regular are compared on coverage
    // alone.
    auto inkCount = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    };
    EXPECT_GT(inkCount(a), inkCount(b));
}

}  // namespace
