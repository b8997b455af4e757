#include "kit/KitWindow.h"

#include "kit/KitBorderResizer.h"
#include "kit/KitTitleBar.h"
#include "kit/ShowAboutHook.h"
#include "kit/VornCursor.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace {
constexpr int CornerGripSize = 16;
}

KitWindow::KitWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // The program's windows are used side by side (the preview beside the main
    // window): a control shows its tooltip under the mouse whichever of them
    // has the keyboard.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Every surface of a window, its title bar included, shows the program's
    // arrow unless it is given a cursor of its own (the hand on what takes a
    // click, the text cursor in an edit).
    SetProgramCursor(this, cur3DArrow);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_titleBar = new KitTitleBar(this);
    m_layout->addWidget(m_titleBar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_layout->addWidget(m_client, 1);
    m_borderResizer = new KitBorderResizer(this);
    setFrameStyle(m_style);
}

void KitWindow::setMenuBar(QMenuBar* bar)
{
    m_menuBar = bar;
    bar->setParent(this);
    m_layout->insertWidget(1, bar);
}

void KitWindow::setClientSize(QSize size)
{
    // The menu bar is as high as its items need at the window's width; it
    // keeps that height, so the client area keeps its size.
    int menuHeight = 0;
    if (m_menuBar) {
        menuHeight = m_menuBar->heightForWidth(size.width());
        m_menuBar->setFixedHeight(menuHeight);
    }
    resize(size.width(), size.height() + m_titleBar->height() + menuHeight);
}

void KitWindow::setTitleText(const QString& text)
{
    // The window's title is also what the desktop shows for it (task bar);
    // the title bar paints it.
    setWindowTitle(text);
}

void KitWindow::setFrameStyle(const KitFrameStyle& style)
{
    m_style = style;
    const int oldBarHeight = m_titleBar->height();
    m_titleBar->setGradientStart(style.gradientStart);
    m_titleBar->setCaptionColor(style.captionColor);
    m_titleBar->setCaptionFont(style.captionFont);
    m_titleBar->setMinimizeButton(style.minimizeButton);
    m_titleBar->setMenuVariant(style.menuVariant);
    m_titleBar->setCloseCommand(style.closeCommand);
    const int grown = m_titleBar->height() - oldBarHeight;
    // Only a size someone set is kept up: an unsized window still takes its
    // natural size when first shown.
    if (grown != 0 && testAttribute(Qt::WA_Resized))
        resize(width(), height() + grown);
    m_borderResizer->setEnabled(style.resizable);
    updateCornerGrip();
}

KitFrameStyle KitWindow::frameStyle() const
{
    // The menu may have been trimmed since through the window-menu helpers.
    KitFrameStyle style = m_style;
    style.menuVariant = m_titleBar->menuVariant();
    style.closeCommand = m_titleBar->hasCloseCommand();
    return style;
}

void KitWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowAboutHook();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KitWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateCornerGrip();
}

void KitWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_cornerGrip)
        m_cornerGrip->move(width() - m_cornerGrip->width(), height() - m_cornerGrip->height());
}

void KitWindow::updateCornerGrip()
{
    if (!m_style.resizable) {
        if (m_cornerGrip)
            m_cornerGrip->hide();
        return;
    }
    if (!m_cornerGrip) {
        // A window that brings its own grip (the view window's status line)
        // keeps it as the only one.
        const auto grips = findChildren<QSizeGrip*>();
        if (!grips.isEmpty() || !isVisible())
            return;
        m_cornerGrip = new QSizeGrip(this);
        m_cornerGrip->setObjectName(QStringLiteral("kitSizeGrip"));
        m_cornerGrip->setFixedSize(CornerGripSize, CornerGripSize);
    }
    m_cornerGrip->move(width() - m_cornerGrip->width(), height() - m_cornerGrip->height());
    m_cornerGrip->show();
    m_cornerGrip->raise();
}
