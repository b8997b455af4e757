// The renderer: sizing rule, prefix characters, tabs, alignment inside the
// one-pixel inset, shadow offsets and their cut-off.

#include "picture/LabelLook.h"
#include "picture/PictureRenderer.h"
#include "picture/PreviewLabel.h"

#include "support/QtPrinters.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Colours keep red in the lowest byte, so Red is 0x0000FF and appears in a picture as qRgb(255, 0,
// 0).
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Red = 0x0000FF;

// Black text on white with a red shadow lets a test find text pixels and shadow pixels by their
// exact colour; the shadow stays off until a test sets its size.
LabelLook plainLook(const QString& text, int pixels = 40)
{
    LabelLook look;
    look.text = text;
    look.font = QFont(QStringLiteral("DejaVu Sans"));
    look.font.setPixelSize(pixels);
    look.fontColor = Black;
    look.background = White;
    look.shadowSize = 0;
    look.shadowPos = ShadowPosition::RightBottom;
    look.shadowColor = Red;
    return look;
}

// The box starts inverted so the first pixel found sets all four sides; a right side below zero
// means no pixel was found.
struct InkBox {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// Bounding box of the pixels of one exact colour within a band of rows.
InkBox inkOf(const QImage& image, QRgb color, int fromRow = 0, int toRow = -1)
{
    InkBox box;
    // A negative toRow stands for the image's last row.
    if (toRow < 0)
        toRow = image.height();
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Pixels that are not the background: the ink of text drawn with antialiasing.
InkBox nonBackground(const QImage& image, int fromRow, int toRow)
{
    // Only the left and right sides are tracked; top and bottom keep their start values because
    // callers choose the rows themselves.
    InkBox box;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
            }
    return box;
}

QImage render(const LabelLook& look)
{
    // The label measures and draws the look as the preview does, so the image has the label's
    // size.
    PreviewLabel label;
    label.setLook(look);
    return label.toImage();
}

}  // namespace

TEST(SizingRule, ShadowGrowsThePictureOnlyToTheRightAndBottom)
{
    const QSize text(100, 30);
    struct Case {
        ShadowPosition pos;
        int size;
        QSize expected;
    };
    // Width is the text extent plus 2 (a one-pixel inset on each side), and the shadow size is
    // added only on the sides the shadow falls on. Right-bottom 5 gives 100 + 2 + 5 = 107 by 30 +
    // 5 = 35, left-top gives 102 by 30, and size 0 adds nothing at any position.
    const Case cases[] = {
        {ShadowPosition::RightBottom, 5, {107, 35}},
        {ShadowPosition::LeftTop, 5, {102, 30}},
        {ShadowPosition::LeftBottom, 5, {102, 35}},
        {ShadowPosition::RightTop, 5, {107, 30}},
        {ShadowPosition::RightBottom, 0, {102, 30}},
        {ShadowPosition::RightBottom, 31, {133, 61}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(labelSizeFor(text, c.size, c.pos), c.expected) << int(c.pos) << " size " << c.size;
}

TEST(SizingRule, SizeFollowsThePositionOnlyAtSizingMoments)
{
    PreviewLabel label;
    label.setLook(plainLook(QStringLiteral("Hello")));
    // The block's extent is the text size without inset or shadow, and every expected size below
    // is based on it.
    const QSize text = label.block().extent();

    // Setting the position alone does not resize; the position is only stored, and the size change
    // that follows reads it.
    label.setShadowPos(ShadowPosition::LeftTop);
    label.setShadowSize(5);  // a sizing moment: left-top adds nothing
    EXPECT_EQ(label.size(), QSize(text.width() + 2, text.height()));

    label.setShadowPos(ShadowPosition::RightBottom);  // repaint only
    EXPECT_EQ(label.size(), QSize(text.width() + 2, text.height()));
    // Colours, background and alignment also repaint without resizing.
    label.setShadowColor(Black);
    label.setBackground(Red);
    label.setAlignment(TextAlignment::Right);
    EXPECT_EQ(label.size(), QSize(text.width() + 2, text.height()));

    label.setText(QStringLiteral("Hello"));  // the next sizing takes the stored position
    // With the stored right-bottom position, the shadow of 5 now adds 5 in both directions: width
    // is text + 2 + 5 and height is text + 5.
    EXPECT_EQ(label.size(), QSize(text.width() + 7, text.height() + 5));
}

TEST(SizingRule, EmptyTextAndLoneAmpersandMeasureAsOneSpace)
{
    // Faces and sizes where a space's advance falls between whole pixels.
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "Liberation Sans", "Liberation Serif"}) {
        for (int pixels : {11, 13, 15, 22, 29, 30, 96}) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(pixels));
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(pixels);
            // A single space is the reference, with a positive width and the font's line height.
            const QSize space = TextBlock(QStringLiteral(" "), font).extent();
            EXPECT_GT(space.width(), 0);
            EXPECT_EQ(space.height(), QFontMetrics(font).height());
            // Empty text and a lone ampersand, which leave nothing to display, take the space's
            // extent, so they keep a positive width.
            EXPECT_EQ(TextBlock(QString(), font).extent(), space);
            EXPECT_EQ(TextBlock(QStringLiteral("&"), font).extent(), space);
        }
    }
}

TEST(SizingRule, LinesStackAtTheLineHeight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const TextBlock one(QStringLiteral("abc"), font);
    const TextBlock three(QStringLiteral("abc\r\nabcdefgh\r\nx"), font);
    EXPECT_EQ(three.lineCount(), 3);
    EXPECT_EQ(three.extent().height(), 3 * one.extent().height());
    EXPECT_EQ(three.extent().width(), three.lineWidth(1));
    EXPECT_GT(three.lineWidth(1), one.lineWidth(0));
}

TEST(TextLines, SplitAtEveryKindOfLineBreak)
{
    // \r\n counts as one break, and a lone \r or \n counts as one break each.
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
    // An empty string still gives one empty line, and a trailing break gives an empty last line;
    // the parameter file writer drops that last line.
    EXPECT_EQ(splitLines(QString()), QStringList{QString()});
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n")), (QStringList{"a", ""}));
}

TEST(PrefixCharacters, AmpersandUnderlinesTheNextCharacter)
{
    struct Case {
        const char* raw;
        const char* display;
        std::vector<int> underlined;
    };
    // The underlined list holds indices into the display text. A doubled ampersand becomes a
    // literal one that marks nothing, so "&&&x" shows "&x" with index 1 underlined; a trailing "&"
    // marks nothing and disappears.
    const Case cases[] = {
        {"A&B", "AB", {1}},
        {"A&&B", "A&B", {}},
        {"&", "", {}},
        {"ab&", "ab", {}},
        {"&&&x", "&x", {1}},
        {"&a&b", "ab", {0, 1}},
    };
    for (const Case& c : cases) {
        const PrefixedLine line = resolvePrefixes(QString::fromUtf8(c.raw));
        EXPECT_EQ(line.display, QString::fromUtf8(c.display)) << c.raw;
        EXPECT_EQ(line.underlined, c.underlined) << c.raw;
    }
}

TEST(PrefixCharacters, UnderlineIsDrawnUnderTheMarkedCharacterOnly)
{
    const QImage marked = render(plainLook(QStringLiteral("A&B")));
    const QImage plain = render(plainLook(QStringLiteral("AB")));
    ASSERT_EQ(marked.size(), plain.size());
    EXPECT_NE(marked, plain);
    // The difference lies under the B, right of the A.
    const QFontMetrics metrics(plainLook(QString()).font);
    // The B starts after the one-pixel inset and the A's advance; every column up to two before
    // that start must match the plain picture pixel for pixel.
    const int bStart = 1 + metrics.horizontalAdvance(QLatin1Char('A'));
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < bStart - 1; ++x)
            ASSERT_EQ(marked.pixel(x, y), plain.pixel(x, y)) << x << "," << y;

    const QImage doubled = render(plainLook(QStringLiteral("A&&B")));
    const QImage literal = render(plainLook(QStringLiteral("A")));
    // A doubled ampersand draws a visible character, so the picture is wider than the A alone.
    EXPECT_GT(doubled.width(), literal.width());
}

TEST(Tabs, TabMovesToTheNextStopOfEightAverageCharacters)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    // A tab stop is eight average character widths, measured from the line start.
    const int stop = 8 * metrics.averageCharWidth();
    const TextBlock tabbed(QStringLiteral("\tX"), font);
    const TextBlock plain(QStringLiteral("X"), font);
    // One pixel of tolerance allows for rounding of the advances.
    EXPECT_NEAR(tabbed.lineWidth(0), stop + plain.lineWidth(0), 1);

    const TextBlock shortFirst(QStringLiteral("i\tX"), font);
    // The narrow i ends before the first stop, so the tab still takes X to the same stop as a tab
    // at the line start.
    EXPECT_NEAR(shortFirst.lineWidth(0), tabbed.lineWidth(0), 1);
}

TEST(Alignment, LinesAreAlignedInsideTheOnePixelInset)
{
    // Two lines of very different width; the short one shows the alignment.
    const QString text = QStringLiteral("HHHHHHHH\r\nH");
    for (TextAlignment alignment : {TextAlignment::Left, TextAlignment::Right, TextAlignment::Center}) {
        LabelLook look = plainLook(text);
        look.alignment = alignment;
        PreviewLabel label;
        label.setLook(look);
        const QImage image = label.toImage();
        const int lineHeight = label.block().lineHeight();
        // Rows are split at the line height, so each band holds the ink of one line; where the
        // short line sits against the long one shows the alignment.
        const InkBox first = nonBackground(image, 0, lineHeight);
        const InkBox second = nonBackground(image, lineHeight, 2 * lineHeight);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(second.empty());
        switch (alignment) {
        case TextAlignment::Left:
            EXPECT_NEAR(second.left, first.left, 1);
            // A margin of 20 pixels only requires the short line to end clearly before the long
            // one.
            EXPECT_LT(second.right, first.right - 20);
            break;
        case TextAlignment::Right:
            EXPECT_NEAR(second.right, first.right, 1);
            EXPECT_GT(second.left, first.left + 20);
            break;
        case TextAlignment::Center:
            // Comparing sums compares twice the centres, hence a tolerance of 2.
            EXPECT_NEAR(second.left + second.right, first.left + first.right, 2);
            break;
        }
    }
}

TEST(Shadow, RightBottomShadowLiesBesideTheTextInsideThePicture)
{
    LabelLook look = plainLook(QStringLiteral("H"), 60);
    look.shadowSize = 5;
    look.shadowPos = ShadowPosition::RightBottom;
    const QImage image = render(look);
    const InkBox text = inkOf(image, qRgb(0, 0, 0));
    const InkBox shadow = inkOf(image, qRgb(255, 0, 0));
    ASSERT_FALSE(text.empty());
    ASSERT_FALSE(shadow.empty());
    // The shadow's exact-red ink reaches 5 pixels further right and further down than the black
    // text.
    EXPECT_EQ(shadow.right - text.right, 5);
    EXPECT_EQ(shadow.bottom - text.bottom, 5);
}

TEST(Shadow, LeftTopShadowIsCutAtTheLeftAndTopEdges)
{
    LabelLook look = plainLook(QStringLiteral("H"), 60);
    look.shadowSize = 31;
    look.shadowPos = ShadowPosition::LeftTop;
    PreviewLabel label;
    label.setLook(look);
    // A left-top shadow adds nothing to the size, even at 31 pixels.
    EXPECT_EQ(label.size(), label.block().extent() + QSize(2, 0));
    const QImage image = label.toImage();
    const InkBox text = inkOf(image, qRgb(0, 0, 0));
    const InkBox shadow = inkOf(image, qRgb(255, 0, 0));
    ASSERT_FALSE(shadow.empty());
    // The H's ink starts closer to the edges than the shadow's offset, so the
    // shadow is cut at x = 0 and y = 0.
    ASSERT_LT(text.left, 31);
    ASSERT_LT(text.top, 31);
    EXPECT_EQ(shadow.left, 0);
    EXPECT_EQ(shadow.top, 0);
    // The right edge is not cut, so it lies exactly 31 pixels left of the text's right edge.
    EXPECT_EQ(shadow.right, text.right - 31);
}

TEST(Picture, RenderedImageHasExactlyTheLabelSizeAndIsOpaque)
{
    PreviewLabel label;
    LabelLook look = plainLook(QStringLiteral("Hello\r\nworld"));
    look.shadowSize = 3;
    label.setLook(look);
    const QImage image = label.toImage();
    EXPECT_EQ(image.size(), label.size());
    // RGB32 has no alpha channel, so the picture is opaque whatever the colours are.
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);  // the background fills the corner
}

TEST(Picture, SizesBeyondWhatCanBeAllocatedAreRefused)
{
    // A size must be positive in both directions. The cases only bracket the limit: 3400 by 820
    // passes, while 2^30 pixels and 600 million pixels in one row are refused.
    EXPECT_TRUE(pictureSizeAllowed(QSize(3400, 820)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(0, 10)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(10, 0)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(1 << 20, 1 << 10)));
    EXPECT_FALSE(pictureSizeAllowed(QSize(600'000'000, 1)));
    // renderLabel checks the size itself and returns a null image instead of allocating.
    EXPECT_TRUE(renderLabel(plainLook(QStringLiteral("x")), TextBlock(), QSize(1 << 20, 1 << 10)).isNull());
}

TEST(FontRule, CharacterHeightFollowsPointsAndScreenResolution)
{
    // Height is points times dots per inch over 72: 22 × 96 / 72 = 29.33 gives 29, 255 × 96 / 72
    // gives exactly 340, and at 72 dpi points and pixels agree.
    EXPECT_EQ(fontPixelHeight(22, 96), 29);
    EXPECT_EQ(fontPixelHeight(255, 96), 340);
    EXPECT_EQ(fontPixelHeight(12, 72), 12);
    EXPECT_EQ(fontPixelHeight(0, 96), 0);

    TextImageParams params = initialParams();
    params.FontStyle = FontStyleBits::Bold | FontStyleBits::Underline;
    // The initial parameters name Tahoma at 22 points, so at 96 dpi the pixel size is 29; each
    // style bit maps to one of bold, italic, underline and strike-out.
    const QFont font = pictureFont(params, 96);
    EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(font.pixelSize(), 29);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());
}

TEST(Picture, LongAndOddTextsStayWithinLimits)
{
    // 100 000 characters on one line at a large size: measurable, not allocatable.
    LabelLook look = plainLook(QString(100'000, QLatin1Char('W')), 340);
    PreviewLabel label;
    label.setLook(look);
    // Measuring does not allocate, so the width can pass a million pixels while toImage, which
    // must allocate, returns a null image.
    EXPECT_GT(label.width(), 1'000'000);
    EXPECT_TRUE(label.toImage().isNull());

    LabelLook tabs = plainLook(QStringLiteral("\t\t\t"));
    label.setLook(tabs);
    // Tabs alone still advance, so the width goes beyond the two-pixel inset and the picture can
    // be drawn.
    EXPECT_GT(label.width(), 2);
    EXPECT_FALSE(label.toImage().isNull());
}

// A large picture must not depend on what smaller text was drawn before it in
// the same thread: the toolkit's glyph cache used to leave a sub-pixel shift
// on the font face that its outline drawing then took over. The design font
// (whose glyphs the toolkit places at fractions of a pixel) shows it.
TEST(Picture, LargeTextIsTheSameWhateverSmallTextWasDrawnBefore)
{
    LabelLook large = plainLook(QStringLiteral("Same text everywhere\r\nsecond line"), 80);
    large.font.setFamily(QStringLiteral("Tahoma"));
    large.shadowSize = 3;
    large.alignment = TextAlignment::Center;
    // The first render of the large look is the reference; the exact image comparison below allows
    // no pixel to differ.
    const QImage first = render(large);
    ASSERT_FALSE(first.isNull());

    // Small text at several sizes is drawn between renders of the large look, and after each one
    // the large picture must match the reference.
    for (int pixels : {22, 40, 13}) {
        LabelLook small = plainLook(QStringLiteral("Same text everywhere, a little smaller"), pixels);
        small.font.setFamily(QStringLiteral("Tahoma"));
        ASSERT_FALSE(render(small).isNull());
        EXPECT_TRUE(render(large) == first) << "after text of " << pixels << " pixels";
    }
}
