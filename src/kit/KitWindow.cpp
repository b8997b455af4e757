#include "kit/KitWindow.h"

#include "kit/ShowAboutHook.h"

#include <QKeyEvent>
#include <QVBoxLayout>

KitWindow::KitWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_layout->addWidget(m_client, 1);
}

void KitWindow::setClientSize(QSize size)
{
    // The frame around the client area adds nothing yet beyond the window's own border.
    resize(size);
}

void KitWindow::setTitleText(const QString& text)
{
    setWindowTitle(text);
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
