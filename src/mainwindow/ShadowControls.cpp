/*
 * Builds the shadow row from two lists. The size list runs from 0 to MaxShadowSize and draws its
 * entries right-aligned, with 0 in bold red and the others in navy, both in the closed box and in
 * the drop-down. The position list starts hidden with four placeholder entries, which
 * renamePositions names. A user choice in either list is reported through parametersChosen.
 * adjustAtFirstShow moves the position list flush against the panel's right edge, which is known
 * only once the panel has its width.
 */
#include "mainwindow/ShadowControls.h"

#include "localisation/VornLanguageEx.h"
#include "mainwindow/ControlLook.h"
#include "mainwindow/DropDownStyle.h"
#include "mainwindow/ItemHeightDelegate.h"
#include "picture/TextImageParams.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
constexpr int RowMargin = 5;
constexpr int EntryHeight = 16;
constexpr int ListHeight = 22;
constexpr int RightGap = 6;
constexpr int PositionCount = 4;
}  // namespace

void ComboBoxDrawItem(QPainter& painter, const QRect& rect, const QString& text, const QFont& listFont)
{
    const bool zero = text == QLatin1String("0");
    QFont font = listFont;
    font.setBold(zero);
    painter.save();
    painter.setFont(font);
    painter.setPen(zero ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x80));
    const QFontMetrics metrics(font);
    // Right alignment: for a rect with left 0 and width 50 and text 8 wide, left is 50 - 8 - 6 =
    // 36, and the text is drawn in the 14 pixels from 36 to 49.
    const int left = rect.left() + rect.width() - metrics.horizontalAdvance(text) - RightGap;
    painter.drawText(QRect(left, rect.top(), rect.right() - left + 1, rect.height()), Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

ShadowSizeBox::ShadowSizeBox(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new ShadowSizeDelegate(this));
}

void ShadowSizeBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    // The current text is cleared so the style draws only the frame and arrow; the text is then
    // drawn by ComboBoxDrawItem.
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The entry's text stands at the field's top; centre the entry height in the field.
    const QRect entry(field.left(), field.top() + (field.height() - EntryHeight) / 2, field.width(), EntryHeight);
    ComboBoxDrawItem(painter, entry, text, font());
}

void ShadowSizeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool highlighted = option.state & QStyle::State_Selected;
    // The delegate fills the background itself because ComboBoxDrawItem draws only the text.
    painter->fillRect(option.rect, highlighted ? option.palette.highlight() : option.palette.base());
    ComboBoxDrawItem(*painter, option.rect, index.data(Qt::DisplayRole).toString(), option.font);
}

QSize ShadowSizeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Every drop-down row is EntryHeight high; only the width comes from the base delegate.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), EntryHeight);
}

ShadowControls::ShadowControls(QWidget* panel)
    : QObject(panel)
    , m_panel(panel)
{
    cmbShadow_Size = new ShadowSizeBox(panel);
    cmbShadow_Size->setObjectName(QStringLiteral("cmbShadow_Size"));
    cmbShadow_Size->setFont(designFont(QStringLiteral("Tahoma"), 12));
    setBackgroundColor(cmbShadow_Size, InfoBackground);
    cmbShadow_Size->setMaxVisibleItems(16);
    dropDownBelow(cmbShadow_Size);
    // Each entry's data is its size, so index and size match.
    for (int size = 0; size <= MaxShadowSize; ++size)
        cmbShadow_Size->addItem(QString::number(size), size);
    cmbShadow_Size->setCurrentIndex(0);
    // The list is centred vertically in the row.
    cmbShadow_Size->setGeometry(RowMargin, (RowHeight - ListHeight) / 2, 50, ListHeight);
    setClickCursor(cmbShadow_Size);

    cmbShadow_Pos = new QComboBox(panel);
    cmbShadow_Pos->setObjectName(QStringLiteral("cmbShadow_Pos"));
    cmbShadow_Pos->setFont(designFont(QStringLiteral("Tahoma"), 12));
    setBackgroundColor(cmbShadow_Pos, InfoBackground);
    setTextColor(cmbShadow_Pos, QColor(0x00, 0x00, 0xFF));
    cmbShadow_Pos->setItemDelegate(new ItemHeightDelegate(EntryHeight, cmbShadow_Pos));
    // Each entry is a single space until the language is applied.
    for (int pos = 0; pos < PositionCount; ++pos)
        cmbShadow_Pos->addItem(QStringLiteral(" "), pos);
    cmbShadow_Pos->setCurrentIndex(0);
    // Placed just right of the size list at first; adjustAtFirstShow moves it to the right edge.
    cmbShadow_Pos->setGeometry(RowMargin + 50 + RowMargin, (RowHeight - ListHeight) / 2, 131, ListHeight);
    cmbShadow_Pos->setVisible(false);
    setClickCursor(cmbShadow_Pos);

    connect(cmbShadow_Size, &QComboBox::activated, this, &ShadowControls::parametersChosen);
    connect(cmbShadow_Pos, &QComboBox::activated, this, &ShadowControls::parametersChosen);
}

void ShadowControls::renamePositions()
{
    // The selection is restored after the texts are replaced, so renaming never changes the chosen
    // position.
    const int selected = cmbShadow_Pos->currentIndex();
    for (int pos = 0; pos < PositionCount; ++pos)
        cmbShadow_Pos->setItemText(pos, QLatin1Char(' ') + lt::ShadowPositionNames[pos]());
    cmbShadow_Pos->setCurrentIndex(selected);
}

void ShadowControls::adjustAtFirstShow()
{
    // Worked case: a panel 300 wide and a list 131 wide give x = 300 - 5 - 131 = 164.
    cmbShadow_Pos->move(m_panel->width() - RowMargin - cmbShadow_Pos->width(), cmbShadow_Pos->y());
}
