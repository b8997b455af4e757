/*
 * Loads numbered menu pictures from the resources and wraps them in icons that draw late.
 * MenuImage turns an index into a two-digit resource name and draws it at the fixed menu size.
 * MenuIcon gives out an icon whose engine calls MenuImage only when a paint, pixmap or size query
 * first reaches it. Every later query is answered from the icon it keeps.
 */
#include "kit/MenuImages.h"

#include <QIconEngine>

namespace {

// An icon of a menu picture that draws the picture when it is first asked
// for, and from then on is that picture's icon.
class MenuPictureEngine final : public QIconEngine {
public:
    explicit MenuPictureEngine(int index) : m_index(index) {}

    // The copy keeps the icon already drawn, so a clone made after the first query does not draw
    // it again.
    QIconEngine* clone() const override { return new MenuPictureEngine(*this); }
    QString key() const override { return QStringLiteral("MenuPicture"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        picture().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return picture().availableSizes(mode, state);
    }

private:
    QIcon& picture()
    {
        // A null icon means the picture is not drawn yet; a picture that loads as null leaves it
        // null, so the next query tries again.
        if (m_picture.isNull())
            m_picture = QIcon(MenuImage(m_index));
        return m_picture;
    }

    int m_index;
    QIcon m_picture;
};

}  // namespace

QPixmap MenuImage(int index)
{
    // The index is padded to two digits: 3 gives ":/menu/03.svg" and 12 gives ":/menu/12.svg"; a
    // longer index is kept whole.
    const QString path = QStringLiteral(":/menu/%1.svg").arg(index, 2, 10, QLatin1Char('0'));
    return QIcon(path).pixmap(MenuImageSize, MenuImageSize);
}

QIcon MenuIcon(int index) { return QIcon(new MenuPictureEngine(index)); }
