#include "mainwindow/FontNameBox.h"

#include "mainwindow/WindowPictures.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// The mark of a scalable font: two overlapping T's; bitmap fonts get an empty place.
QIcon scalableMark()
{
    // Drawn ahead with the button pictures when the program starts, so the
    // first drawing need not load its font.
    const QImage ahead = drawnAhead(ScalableMarkName);
    return QIcon(QPixmap::fromImage(ahead.isNull() ? FontNameBox::drawScalableMark() : ahead));
}

// Names the font system answers with some other installed family: the
// generic families the toolkit registers and those a font configuration or a
// style sheet may name.
const QStringList GenericFamilies{
    QStringLiteral("Sans Serif"), QStringLiteral("Serif"),   QStringLiteral("Monospace"), QStringLiteral("Sans"),
    QStringLiteral("Mono"),       QStringLiteral("sans-serif"), QStringLiteral("cursive"), QStringLiteral("fantasy"),
    QStringLiteral("system-ui"),  QStringLiteral("emoji"),   QStringLiteral("math"),      QStringLiteral("fangsong"),
};

// The family name without the "[foundry]" the font system adds when more than
// one foundry makes a family.
QString plainFamily(const QString& family)
{
    // By hand rather than by a pattern: the list is built while the program
    // starts, and many names carry a foundry.
    if (family.endsWith(QLatin1Char(']'))) {
        const qsizetype open = family.lastIndexOf(QLatin1Char('['));
        if (open >= 0 && family.indexOf(QLatin1Char(']'), open) == family.size() - 1)
            return family.left(open).trimmed();
    }
    return family.trimmed();
}

QIcon blankMark()
{
    QPixmap pixmap(14, 12);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

}  // namespace

FontNameBox::FontNameBox(QWidget* parent)
    : QComboBox(parent)
{
    fill();
}

FontNameBox::FontNameBox(const QFont& font, QWidget* parent)
    : QComboBox(parent)
{
    setFont(font);
    fill();
}

void FontNameBox::fill()
{
    setEditable(false);
    setIconSize(QSize(14, 12));
    // Entries drawn as item-view rows take the list's base colour, like every
    // other list of the window.
    setItemDelegate(new QStyledItemDelegate(this));
    rebuild();
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &FontNameBox::rebuild);
}

QStringList FontNameBox::sortedFamilies(QStringList families)
{
    std::stable_sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    const auto same = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; };
    families.erase(std::unique(families.begin(), families.end(), same), families.end());
    return families;
}

QStringList FontNameBox::familyNames(const QStringList& families)
{
    QStringList names;
    names.reserve(families.size());
    for (const QString& family : families) {
        const QString plain = plainFamily(family);
        if (!plain.isEmpty() && !GenericFamilies.contains(plain, Qt::CaseInsensitive))
            names << plain;
    }
    return sortedFamilies(names);
}

void FontNameBox::rebuild()
{
    const QString chosen = currentIndex() >= 0 ? currentText() : QString();
    const QSignalBlocker quiet(this);
    clear();
    const QIcon scalable = scalableMark();
    const QIcon fixed = blankMark();
    for (const QString& family : familyNames(QFontDatabase::families()))
        addItem(QFontDatabase::isScalable(family) ? scalable : fixed, family);
    selectName(chosen);
}

void FontNameBox::selectName(const QString& name)
{
    setCurrentIndex(name.isEmpty() ? -1 : findText(name, Qt::MatchFixedString));
}

QString FontNameBox::longestFontName() const
{
    QString longest;
    for (int i = 0; i < count(); ++i)
        if (itemText(i).size() > longest.size())
            longest = itemText(i);
    return longest;
}

QImage FontNameBox::drawScalableMark()
{
    // The same pixels as a pixmap of the window system's raster kind.
    QImage image(14, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawText(QRect(0, 0, 10, 12), Qt::AlignCenter, QStringLiteral("T"));
    painter.setPen(QColor(0x00, 0x00, 0x80));
    painter.drawText(QRect(4, 0, 10, 12), Qt::AlignCenter, QStringLiteral("T"));
    painter.end();
    return image;
}
