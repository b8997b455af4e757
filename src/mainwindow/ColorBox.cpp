/*
 * A non-editable combo box that lists the StandardColorTable entries. Each item carries a swatch
 * icon, its name and the colour value as item data. The swatches are painted once on first use and
 * shared. fill rebuilds the items from the table. entryColor reads an item's colour back from its
 * data, and selectColor finds the index through standardColorIndex.
 */
#include "mainwindow/ColorBox.h"

#include "localisation/StandardColorTable.h"
#include "mainwindow/AccessibleControls.h"
#include "mainwindow/ControlLook.h"
#include "mainwindow/ItemHeightDelegate.h"

#include <QPainter>
#include <QPixmap>

#include <vector>

namespace {

constexpr QSize SwatchSize{20, 12};

QIcon swatch(Color value)
{
    QPixmap pixmap(SwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The box is inset by 1 and 3 pixels smaller, so the 1-pixel outline drawn later stays inside
    // the 20x12 pixmap.
    const QRect box(1, 1, SwatchSize.width() - 3, SwatchSize.height() - 3);
    if (value == CustomColorValue) {
        // The custom entry stands for any other colour: a band of hues.
        QLinearGradient hues(box.topLeft(), box.topRight());
        // Seven stops at hues 0, 60, ..., 360 mod 360, so the band starts and ends in red.
        for (int i = 0; i <= 6; ++i)
            hues.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
        painter.fillRect(box, hues);
    } else {
        painter.fillRect(box, toQColor(value));
    }
    painter.setPen(Qt::black);
    painter.drawRect(box);
    return QIcon(pixmap);
}

// The swatches of the table's entries, in its order: drawn once and shared by
// every colour list (the window has three, each filled again on a language
// change).
const std::vector<QIcon>& tableSwatches()
{
    // The lambda runs once, on the first call; later calls return the same vector.
    static const std::vector<QIcon>* const swatches = [] {
        auto* made = new std::vector<QIcon>;
        for (const StandardColorEntry& entry : StandardColorTable)
            made->push_back(swatch(entry.value));
        return made;
    }();
    return *swatches;
}

}  // namespace

ColorBox::ColorBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    setFont(designFont(QStringLiteral("Tahoma"), 12));
    setBackgroundColor(this, InfoBackground);
    setTextColor(this, Qt::black);
    setIconSize(SwatchSize);
    setItemDelegate(new ItemHeightDelegate(16, this));
    setMaxVisibleItems(int(StandardColorTable.size()));
    setClickCursor(this);
    installAccessibleControls();
}

void ColorBox::fill(int selectIndex)
{
    clear();
    const std::vector<QIcon>& swatches = tableSwatches();
    for (std::size_t i = 0; i < StandardColorTable.size(); ++i)
        addItem(swatches[i], StandardColorTable[i].name(), QVariant::fromValue(StandardColorTable[i].value));
    setCurrentIndex(selectIndex);
}

Color ColorBox::entryColor(int index) const { return itemData(index).value<Color>(); }

void ColorBox::selectColor(Color color) { setCurrentIndex(standardColorIndex(color)); }
