/*
 * Builds the font controls at fixed design pixel positions: the font-name button and list in
 * grbText, then grbFontParam with an inner panel holding four rows. The panel is placed before its
 * rows are built, because the size, style and alignment rows measure their right edge from its
 * width. Clicks and choices are passed on unchanged as this object's signals, and the helpers at
 * the end read or press buttons by style bits, alignment tags and charset numbers. The values
 * shown at start come from initialParams().
 */
#include "mainwindow/FontControls.h"

#include "app/uData.h"
#include "mainwindow/ControlLook.h"
#include "mainwindow/FontNameBox.h"
#include "mainwindow/GroupPanel.h"
#include "mainwindow/ItemHeightDelegate.h"
#include "mainwindow/SizeEdit.h"
#include "mainwindow/SpinButton.h"
#include "mainwindow/WindowPictures.h"
#include "picture/TextImageParams.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {

// Places inside grbText and grbFontParam, in pixels.
constexpr int TextColumn = 5;         // the empty columns at the left and right of grbText
constexpr int TextWidth = 454;
constexpr int FontRowTop = 22;
constexpr int FontRowHeight = 22;
constexpr int FontNameGap = 5;
constexpr QRect FontParamPlace{TextColumn, 52, 215, 128};
constexpr int RowHeight = 26;
constexpr int RowMargin = 5;
constexpr int ButtonWidth = 23;
constexpr int ButtonHeight = 22;
constexpr int Bevel = 2;
constexpr int CharsetDesignWidth = 145;
constexpr int CharsetHeight = 24;

// Row captions share one font, a dark red text colour and left, vertically centred alignment; the
// caller gives the place in the panel.
QLabel* rowLabel(QWidget* parent, const char* name, QRect place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setTextColor(label, QColor(0x80, 0x00, 0x00));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

// A checkable picture button at the strip's top bevel; with no focus policy a click leaves the
// keyboard focus where it was.
QToolButton* pictureButton(QWidget* parent, const char* name, const char* picture, int left)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setIcon(windowPicture(QString::fromLatin1(picture)));
    button->setIconSize(QSize(WindowPictureSide, WindowPictureSide));
    button->setGeometry(left, Bevel, ButtonWidth, ButtonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    setClickCursor(button);
    return button;
}

// A strip of picture buttons with 2-pixel bevels between and around them.
QFrame* buttonStrip(QWidget* parent, const char* name, int buttons, int right, int top)
{
    auto* strip = new QFrame(parent);
    strip->setObjectName(QString::fromLatin1(name));
    strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    strip->setLineWidth(1);
    // Example: four buttons give 4 × 23 + 5 × 2 = 102 pixels, three give 3 × 23 + 4 × 2 = 77; the
    // height is 22 + 4 = 26.
    const int width = buttons * ButtonWidth + (buttons + 1) * Bevel;
    // The strip is placed by its right edge, so it ends at the row margin whatever the button
    // count.
    strip->setGeometry(right - width, top, width, ButtonHeight + 2 * Bevel);
    return strip;
}

}  // namespace

FontControls::FontControls(GroupPanel* grbText, QWidget* parent)
    : QObject(parent)
{
    buildFontNameRow(grbText);

    grbFontParam = new GroupPanel(QStringLiteral("grbFontParam"), designFont(QStringLiteral("Tahoma"), 13, true),
                                  QColor(0x80, 0x00, 0x80), grbText);
    grbFontParam->setGeometry(FontParamPlace);
    pnlFontParam = new QWidget(grbFontParam);
    pnlFontParam->setObjectName(QStringLiteral("pnlFontParam"));
    // Bottom-aligned in the group and shorter by the edge width.
    const int innerHeight = 4 * RowHeight;
    // With a 128-pixel group and a 104-pixel panel, the panel's top is 24 − EdgeWidth, leaving
    // that much room for the caption above it.
    pnlFontParam->setGeometry(EdgeWidth, FontParamPlace.height() - EdgeWidth - innerHeight,
                              FontParamPlace.width() - 2 * EdgeWidth, innerHeight);
    // The rows come after the panel's geometry is set, since they read pnlFontParam->width().
    buildSizeRow();
    buildStyleRow();
    buildAlignmentRow();
    buildCharsetRow();
}

void FontControls::buildFontNameRow(GroupPanel* grbText)
{
    btnFontName = new QToolButton(grbText);
    btnFontName->setObjectName(QStringLiteral("btnFontName"));
    btnFontName->setAutoRaise(true);
    btnFontName->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnFontName->setIcon(windowPicture(QStringLiteral("fonts")));
    btnFontName->setIconSize(QSize(WindowPictureSide, WindowPictureSide));
    btnFontName->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setTextColor(btnFontName, QColor(0x80, 0x00, 0x00));
    btnFontName->setFocusPolicy(Qt::NoFocus);
    setClickCursor(btnFontName);
    btnFontName->setGeometry(TextColumn, FontRowTop, 80, FontRowHeight);
    connect(btnFontName, &QToolButton::clicked, this, &FontControls::fontsViewerRequested);

    cmbFontName = new FontNameBox(designFont(QStringLiteral("Times New Roman"), 15, true), grbText);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    setBackgroundColor(cmbFontName, InfoBackground);
    setTextColor(cmbFontName, QColor(0x00, 0x00, 0x80));
    setClickCursor(cmbFontName);
    // activated fires only on a user choice, not on selectName or other changes made in code.
    connect(cmbFontName, &QComboBox::activated, this, &FontControls::fontNameChosen);
    // The design value shows from the start, as the size and the character set do.
    cmbFontName->selectName(initialParams().FontName);
    // At build time the button is 80 wide, so the list starts at 5 + 80 + 5 = 90 and is 449 − 90 =
    // 359 wide.
    placeFontNameRow(btnFontName->width());
}

void FontControls::placeFontNameRow(int buttonWidth)
{
    // The list's left edge depends on the button width, so the two are always placed together.
    btnFontName->setGeometry(TextColumn, FontRowTop, buttonWidth, FontRowHeight);
    // 5 pixels after the button, to the end of the row.
    const int left = TextColumn + buttonWidth + FontNameGap;
    const int rowEnd = TextWidth - TextColumn;
    cmbFontName->setGeometry(left, FontRowTop, rowEnd - left, FontRowHeight);
}

void FontControls::buildSizeRow()
{
    // right is the panel's inner right edge; the spin button fills the 22 pixels before it, and
    // the 35-pixel edit sits a bevel further left.
    const int right = pnlFontParam->width() - RowMargin;
    lblSize = rowLabel(pnlFontParam, "lblSize", QRect(RowMargin, 0, SizeLabelWidth, RowHeight));

    btnSize = new SpinButton(pnlFontParam);
    btnSize->setObjectName(QStringLiteral("btnSize"));
    btnSize->setGeometry(right - 22, 2, 22, 22);
    btnSize->setMaximum(MaxFontSize);
    connect(btnSize, &SpinButton::topClick, this, &FontControls::sizeUp);
    connect(btnSize, &SpinButton::bottomClick, this, &FontControls::sizeDown);

    edSize = new SizeEdit(pnlFontParam);
    edSize->setObjectName(QStringLiteral("edSize"));
    edSize->setFont(designFont(QStringLiteral("Tahoma"), 12, true));
    setTextColor(edSize, QColor(0x00, 0x00, 0x80));
    QPalette palette = edSize->palette();
    palette.setColor(QPalette::Base, Qt::white);
    edSize->setPalette(palette);
    edSize->setGeometry(btnSize->x() - Bevel - 35, 2, 35, 22);
    edSize->setText(QString::number(initialParams().FontSize));
    edSize->tag = initialParams().FontSize;
    // The spin button's valueSource returns edSize's tag, so both start at the initial font size.
    btnSize->valueSource = [this] { return edSize->tag; };
}

void FontControls::buildStyleRow()
{
    const int top = RowHeight;
    lblStyle = rowLabel(pnlFontParam, "lblStyle", QRect(RowMargin, top, StyleLabelWidth, 25));
    pnlStyle = buttonStrip(pnlFontParam, "pnlStyle", 4, pnlFontParam->width() - RowMargin, top);
    // Button n sits at Bevel + n × (ButtonWidth + Bevel), that is 2, 27, 52 and 77, leaving a
    // 2-pixel bevel on each side of every button.
    btnBold = pictureButton(pnlStyle, "btnBold", "bold", Bevel);
    btnItalic = pictureButton(pnlStyle, "btnItalic", "italic", Bevel + (ButtonWidth + Bevel));
    btnUnderline = pictureButton(pnlStyle, "btnUnderline", "underline", Bevel + 2 * (ButtonWidth + Bevel));
    btnStrikeout = pictureButton(pnlStyle, "btnStrikeout", "strikeout", Bevel + 3 * (ButtonWidth + Bevel));
    // All four send the same signal; the receiver reads the combination back through
    // styleFromButtons.
    for (QToolButton* button : {btnBold, btnItalic, btnUnderline, btnStrikeout})
        connect(button, &QToolButton::clicked, this, &FontControls::styleClicked);
}

void FontControls::buildAlignmentRow()
{
    const int top = 2 * RowHeight;
    lblAlignment = rowLabel(pnlFontParam, "lblAlignment", QRect(RowMargin, top, AlignmentLabelWidth, 25));
    pnlAlignment = buttonStrip(pnlFontParam, "pnlAlignment", 3, pnlFontParam->width() - RowMargin, top);
    btnLeft = pictureButton(pnlAlignment, "btnLeft", "align-left", Bevel);
    btnCenter = pictureButton(pnlAlignment, "btnCenter", "align-center", Bevel + (ButtonWidth + Bevel));
    btnRight = pictureButton(pnlAlignment, "btnRight", "align-right", Bevel + 2 * (ButtonWidth + Bevel));
    // One radio group: clicking the pressed button keeps it pressed. No button is pressed at start.
    alignmentGroup = new QButtonGroup(this);
    alignmentGroup->setExclusive(true);
    // The ids are the TextAlignment values, so checkedId, idClicked and pressAlignment all speak
    // in those tags.
    alignmentGroup->addButton(btnLeft, int(TextAlignment::Left));
    alignmentGroup->addButton(btnCenter, int(TextAlignment::Center));
    alignmentGroup->addButton(btnRight, int(TextAlignment::Right));
    connect(alignmentGroup, &QButtonGroup::idClicked, this, &FontControls::alignmentClicked);
}

void FontControls::buildCharsetRow()
{
    cmbCharset = new QComboBox(pnlFontParam);
    cmbCharset->setObjectName(QStringLiteral("cmbCharset"));
    cmbCharset->setEditable(false);
    cmbCharset->setFont(designFont(QStringLiteral("Tahoma"), 13));
    setBackgroundColor(cmbCharset, InfoBackground);
    setTextColor(cmbCharset, Qt::black);
    cmbCharset->setItemDelegate(new ItemHeightDelegate(16, cmbCharset));
    // maxVisibleItems equals the table's size, so a list-style popup shows every entry without
    // scrolling.
    cmbCharset->setMaxVisibleItems(int(CharsetTable.size()));
    setClickCursor(cmbCharset);
    for (const CharsetEntry& entry : CharsetTable) {
        // Each entry's text is a space, the table name and "_CHARSET"; the charset number rides
        // along as item data for charsetNumberAt.
        const QString text = QLatin1Char(' ') + QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()))
                             + QLatin1String("_CHARSET");
        cmbCharset->addItem(text, entry.number);
    }
    cmbCharset->setCurrentIndex(DefaultCharsetIndex);
    // The fourth row starts one pixel below 3 × 26 = 78, at 79; widenCharsetList later replaces
    // the design width.
    cmbCharset->setGeometry(RowMargin, 3 * RowHeight + 1, CharsetDesignWidth, CharsetHeight);
    connect(cmbCharset, &QComboBox::activated, this, &FontControls::charsetChosen);
}

void FontControls::widenCharsetList()
{
    // Keeps the current top; the width becomes the panel's width less a 5-pixel margin on each
    // side.
    cmbCharset->setGeometry(RowMargin, cmbCharset->y(), pnlFontParam->width() - 2 * RowMargin, CharsetHeight);
}

int FontControls::styleFromButtons() const
{
    // Each pressed button adds its own bit, so as long as the bits are distinct the sum equals
    // their bitwise or.
    return (btnBold->isChecked() ? FontStyleBits::Bold : 0) + (btnItalic->isChecked() ? FontStyleBits::Italic : 0)
           + (btnUnderline->isChecked() ? FontStyleBits::Underline : 0)
           + (btnStrikeout->isChecked() ? FontStyleBits::Strikeout : 0);
}

void FontControls::pressStyleButtons(int style)
{
    // Each button takes the state of its own bit and other bits are ignored; setChecked emits no
    // clicked, so no styleClicked is sent.
    btnBold->setChecked(style & FontStyleBits::Bold);
    btnItalic->setChecked(style & FontStyleBits::Italic);
    btnUnderline->setChecked(style & FontStyleBits::Underline);
    btnStrikeout->setChecked(style & FontStyleBits::Strikeout);
}

void FontControls::pressAlignment(int tag)
{
    // A tag with no button in the group is ignored, and the pressed button stays as it is.
    if (QAbstractButton* button = alignmentGroup->button(tag))
        button->setChecked(true);
}

// checkedId gives -1 while no button is checked, which holds until the first press.
int FontControls::pressedAlignment() const { return alignmentGroup->checkedId(); }

// An index out of range gives empty item data, which converts to 0.
int FontControls::charsetNumberAt(int index) const { return cmbCharset->itemData(index).toInt(); }
