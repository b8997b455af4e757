/*
 * Builds one colour editor on a panel. It has a colour list, a sunken block of three channel rows
 * (hex readout, scroll bar 0..255, decimal readout) and a decimal readout of the whole colour on
 * the group's caption line. The bars hold the channel values: colorFromScrollBars composes them,
 * and setColor pushes a colour into the list, bars and readouts. List activations go to listChosen
 * and bar changes go to scrollMoved. Object names are built from the kind's prefix, such as
 * "lblFG_Red_Hex".
 */
#include "mainwindow/ColorEditor.h"

#include "app/uData.h"
#include "localisation/AccessibleTexts.h"
#include "localisation/StandardColorTable.h"
#include "localisation/VornLanguageEx.h"
#include "mainwindow/ColorBox.h"
#include "mainwindow/ControlLook.h"
#include "mainwindow/GroupPanel.h"
#include "mainwindow/ReadoutLabel.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace {

constexpr int RowMargin = 5;
constexpr int HexWidth = 33;
constexpr int DecWidth = 44;
constexpr int ChannelHeight = 22;
constexpr int Bevel = 2;
constexpr int ValueLabelTop = 8;
constexpr int ValueLabelRightGap = 9;

// Index 0..2 is red, green, blue, the same order channelOf and lt::ChannelNames use.
const char* const ChannelObjectNames[3] = {"Red", "Green", "Blue"};
const QColor ChannelColors[3] = {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x00, 0x00, 0xFF)};

QLabel* readout(QWidget* parent, const QString& name, int base, const QString& text, const QColor& background,
               QRect place)
{
    // The base and the maximum of 255 are what accessibility clients see as the readout's value
    // range.
    auto* label = new ReadoutLabel(base, 255, parent);
    label->setText(text);
    label->setObjectName(name);
    label->setFont(designFont(QStringLiteral("Tahoma"), 19, true));
    label->setAlignment(Qt::AlignCenter);
    setTextColor(label, Qt::white);
    setBackgroundColor(label, background);
    label->setGeometry(place);
    return label;
}

int channelOf(Color color, int channel)
{
    switch (channel) {
    case 0: return redOf(color);
    case 1: return greenOf(color);
    default: return blueOf(color);
    }
}

}  // namespace

const char* colorEditorPrefix(ColorEditorKind kind)
{
    switch (kind) {
    case ColorEditorKind::Text: return "FG";
    case ColorEditorKind::Background: return "BG";
    case ColorEditorKind::Shadow: return "SW";
    }
    // Reached only for a value outside the enum, which falls back to the text prefix.
    return "FG";
}

// Masks to one byte, so the result is always two digits: 256 shows "00".
QString channelHex(int value) { return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); }
QString channelDec(int value) { return QString::number(value & 0xFF); }

ColorEditor::ColorEditor(ColorEditorKind kind, GroupPanel* group, QWidget* panel, int top)
    : QObject(panel)
    , m_kind(kind)
    , m_group(group)
    , m_panel(panel)
{
    const QString prefix = QLatin1String(colorEditorPrefix(kind));
    const int rowWidth = panel->width() - 2 * RowMargin;

    list = new ColorBox(panel);
    list->setObjectName(QStringLiteral("clb%1_Color").arg(prefix));
    // Centred vertically in the list row; adjustAtFirstShow widens it once the panel has its final
    // width.
    list->setGeometry(RowMargin, top + (RowHeight - ListHeight) / 2, ListDesignWidth, ListHeight);
    connect(list, &QComboBox::activated, this, &ColorEditor::listChosen);

    // Three rows inside a lowered panel, 2-pixel bevels between them.
    scrollBlock = new QFrame(panel);
    scrollBlock->setObjectName(QStringLiteral("pnl%1_Scroll").arg(prefix));
    scrollBlock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    scrollBlock->setLineWidth(Bevel);
    scrollBlock->setGeometry(RowMargin, top + RowHeight, rowWidth, ScrollBlockHeight);
    // The bevel on both sides is excluded from the inner width.
    const int innerWidth = rowWidth - 2 * Bevel;
    for (int c = 0; c < 3; ++c) {
        // With rows 22 high and 2-pixel bevels between them, the rows start at y 2, 26 and 50.
        const int y = Bevel + c * (ChannelHeight + Bevel);
        const QString channel = QLatin1String(ChannelObjectNames[c]);
        hexLabels[c] = readout(scrollBlock, QStringLiteral("lbl%1_%2_Hex").arg(prefix, channel), 16, QStringLiteral("AA"),
                               ChannelColors[c], QRect(Bevel, y, HexWidth, ChannelHeight));
        // The decimal readout sits against the inner right edge.
        decLabels[c] = readout(scrollBlock, QStringLiteral("lbl%1_%2_Dec").arg(prefix, channel), 10, QStringLiteral("255"),
                               ChannelColors[c], QRect(Bevel + innerWidth - DecWidth, y, DecWidth, ChannelHeight));
        auto* bar = new QScrollBar(Qt::Horizontal, scrollBlock);
        bar->setObjectName(QStringLiteral("scb%1_%2").arg(prefix, channel));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(16);
        // With tracking on, valueChanged fires while the thumb is dragged, not only when it is
        // released.
        bar->setTracking(true);
        // The bar fills the gap between the hex and decimal readouts.
        bar->setGeometry(Bevel + HexWidth, y, innerWidth - HexWidth - DecWidth, ChannelHeight);
        setClickCursor(bar);
        connect(bar, &QScrollBar::valueChanged, this, &ColorEditor::scrollMoved);
        bars[c] = bar;
        // Separator lines go only between rows, so there are two for three rows.
        if (c < 2) {
            auto* line = new QFrame(scrollBlock);
            line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
            line->setGeometry(Bevel, y + ChannelHeight, innerWidth, Bevel);
        }
    }

    // The maximum 0xFFFFFF is the largest whole colour value this readout shows.
    valueLabel = new ReadoutLabel(10, 0xFFFFFF, group);
    valueLabel->setObjectName(QStringLiteral("lbl%1_Decimal").arg(prefix));
    valueLabel->setFont(designFont(QStringLiteral("Tahoma"), 11, true));
    setTextColor(valueLabel, Qt::black);
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A first position only; adjustAtFirstShow moves the label against the group's right edge.
    valueLabel->setGeometry(group->width() / 2, ValueLabelTop, 80, 14);
}

void ColorEditor::adjustAtFirstShow()
{
    list->setGeometry(RowMargin, list->y(), m_panel->width() - 2 * RowMargin, ListHeight);
    // On the group's caption line, its right edge 9 pixels plus the edge width inside the group.
    const int right = m_group->width() - ValueLabelRightGap - EdgeWidth;
    const int width = 80;
    valueLabel->setGeometry(right - width, ValueLabelTop, width, valueLabel->height());
}

// setValue emits valueChanged when a bar's value changes, so scrollMoved runs for each changed
// channel during this call.
void ColorEditor::setColor(Color color)
{
    list->selectColor(color);
    showValue(color);
    for (int c = 0; c < 3; ++c)
        bars[c]->setValue(channelOf(color, c));
    // The readouts are refreshed here directly, because a bar that already holds the value emits
    // no signal.
    showChannelReadouts();
}

Color ColorEditor::colorFromScrollBars() const
{
    return composeColor(bars[0]->value(), bars[1]->value(), bars[2]->value());
}

void ColorEditor::showChannelReadouts()
{
    for (int c = 0; c < 3; ++c) {
        hexLabels[c]->setText(channelHex(bars[c]->value()));
        decLabels[c]->setText(channelDec(bars[c]->value()));
    }
}

// The colour is shown as one plain decimal number.
void ColorEditor::showValue(Color color) { valueLabel->setText(QString::number(color)); }

void ColorEditor::refillList(int indexWhenNone)
{
    // Keeps the current entry across the refill and uses the fallback only when nothing is
    // selected.
    int index = list->currentIndex();
    if (index < 0)
        index = indexWhenNone;
    list->fill(index);
}

void ColorEditor::nameControls(const QString& groupCaption)
{
    // Names take the form "caption: channel, hexadecimal name", so each readout is told apart by a
    // screen reader.
    const QString caption = groupCaption.trimmed();
    const QString colon = QStringLiteral(": ");
    const QString comma = QStringLiteral(", ");
    list->setAccessibleName(caption + colon + lt::ColorListName());
    scrollBlock->setAccessibleName(caption);
    for (int c = 0; c < 3; ++c) {
        const QString channel = caption + colon + lt::ChannelNames[c]();
        bars[c]->setAccessibleName(channel);
        hexLabels[c]->setAccessibleName(channel + comma + lt::HexadecimalName());
        decLabels[c]->setAccessibleName(channel + comma + lt::DecimalName());
    }
}

// The channel bars and readouts are children of scrollBlock, so they show and hide with it.
void ColorEditor::setEditorVisible(bool visible)
{
    list->setVisible(visible);
    scrollBlock->setVisible(visible);
    valueLabel->setVisible(visible);
}
