/*
 * A proxy style that hands out the two toolbar extension arrows as icons whose engine asks the
 * base style only when pixels or sizes are needed. Every other question goes straight to the base
 * style. InstallDeferredToolkitIcons wraps a freshly created style of the current style's name and
 * installs it for the application.
 */
#include "kit/DeferredToolkitIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>

namespace {

// Stands for the base style's picture and reads it at the first question
// that needs its pixels or its sizes.
class DeferredIconEngine : public QIconEngine {
public:
    // m_base is a QPointer: once the base style is deleted, icon() reads nothing and returns an
    // empty icon.
    DeferredIconEngine(QStyle* base, QStyle::StandardPixmap which) : m_base(base), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Even asking whether the icon is null reads the base style's picture.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // The copy shares the read state, so a copy of an icon already read never reads again.
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredIconEngine(m_base, m_which);
        copy->m_icon = m_icon;
        copy->m_read = m_read;
        return copy;
    }

private:
    // Reads at most once; the result is kept even when it is null.
    const QIcon& icon()
    {
        if (!m_read && m_base) {
            m_icon = m_base->standardIcon(m_which);
            m_read = true;
        }
        return m_icon;
    }

    QPointer<QStyle> m_base;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_read = false;
};

}  // namespace

bool IsDeferredToolkitIcon(QStyle::StandardPixmap which)
{
    return which == QStyle::SP_ToolBarHorizontalExtensionButton || which == QStyle::SP_ToolBarVerticalExtensionButton;
}

DeferredToolkitIcons::DeferredToolkitIcons(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredToolkitIcons::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    // The arrow's picture depends on no widget; a question with an option
    // (its direction, say) is answered at once.
    if (IsDeferredToolkitIcon(which) && !option)
        return QIcon(new DeferredIconEngine(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

void InstallDeferredToolkitIcons()
{
    // A new style of the same name is created as the base, rather than the current style object
    // being wrapped.
    QApplication::setStyle(new DeferredToolkitIcons(QStyleFactory::create(QApplication::style()->name())));
}
