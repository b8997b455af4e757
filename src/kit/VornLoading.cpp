/*
 * Builds and runs the start-up splash: a frameless, always-on-top window sized by the current
 * language and centred on the work area, whose painted teal frame holds a white working panel with
 * the icon and the shadowed word. A guarded pointer tracks the one splash; ShowSplash sets it and
 * CloseSplash clears it. Showing waits briefly for the window system to expose the window, then
 * forces a paint so the splash is seen before the rest of start-up runs.
 */
#include "kit/VornLoading.h"

#include "kit/KitLook.h"
#include "kit/ProgramIcon.h"
#include "kit/ShadowedLabel.h"
#include "kit/VornCursor.h"
#include "kit/VornPlacement.h"
#include "localisation/LanguageState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// The frame: a one-pixel border, a raised bevel of 13 and a border of 13.
constexpr int FrameBorder = 1;
constexpr int FrameBevel = 13;
constexpr int FrameWidth = 13;
// 1 + 13 + 13 = 27, so the working panel is 27 pixels in from each side: 392 x 80 in a 446 x 134
// splash.
constexpr int FrameInset = FrameBorder + FrameBevel + FrameWidth;
constexpr int IconSide = 64;
constexpr QPoint IconPlace{7, 7};
constexpr QPoint WordPlace{80, 0};

const QColor Teal(0, 128, 128);

// The thick teal frame with its raised bevel.
class TealFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Fills everything teal and shades the bevel ring that lies between the rectangle inside the
    // one-pixel border and the one a further 13 in: the top and left band lighter, the bottom and
    // right band darker. A black outline is drawn last.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect all = rect();
        painter.fillRect(all, Teal);
        const QRect bevel = all.adjusted(FrameBorder, FrameBorder, -FrameBorder, -FrameBorder);
        const QRect inner = bevel.adjusted(FrameBevel, FrameBevel, -FrameBevel, -FrameBevel);
        // QRect's right and bottom name the last pixel inside, so the +1 offsets carry the
        // polygons out to its outer edge.
        const QPolygon lit{bevel.topLeft(), bevel.topRight() + QPoint(1, 0), inner.topRight() + QPoint(1, 0),
                           inner.topLeft(), inner.bottomLeft() + QPoint(0, 1), bevel.bottomLeft() + QPoint(0, 1)};
        const QPolygon shaded{bevel.bottomRight() + QPoint(1, 1), bevel.topRight() + QPoint(1, 0),
                              inner.topRight() + QPoint(1, 0), inner.bottomRight() + QPoint(1, 1),
                              inner.bottomLeft() + QPoint(0, 1), bevel.bottomLeft() + QPoint(0, 1)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(Teal.lighter(150));
        painter.drawPolygon(lit);
        painter.setBrush(Teal.darker(160));
        painter.drawPolygon(shaded);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a rectangle one pixel wider and taller than it is given, so
        // shrinking it keeps the outline on the outermost pixels.
        painter.drawRect(all.adjusted(0, 0, -1, -1));
    }
};

// A QPointer turns null when the window is deleted, for example when a close deletes it, so
// ShowSplash can then make a new one.
QPointer<TfrmLoading> splash;

}  // namespace

TfrmLoading::TfrmLoading()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmLoading"));
    setWindowTitle(QCoreApplication::applicationName());

    // 1.-2. Wider in Russian; centred on the work area by its size.
    const QSize size(LoadingWidthFor(CurrentLanguage()), LoadingClientHeight);
    // The size is fixed first because the move, and the panels' geometry from rect(), are computed
    // from it.
    setFixedSize(size);
    move(PlaceOnWorkArea(WorkArea(), size.width(), size.height(), PlaceCenter, PlaceCenter));

    pnlGeneralPanel = new TealFrame(this);
    pnlGeneralPanel->setObjectName(QStringLiteral("pnlGeneralPanel"));
    pnlGeneralPanel->setGeometry(rect());
    pnlWorkingPanel = new QWidget(pnlGeneralPanel);
    pnlWorkingPanel->setObjectName(QStringLiteral("pnlWorkingPanel"));
    pnlWorkingPanel->setGeometry(rect().adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset));
    // Without auto-fill the white palette would not be painted, and the teal would show through.
    pnlWorkingPanel->setAutoFillBackground(true);
    QPalette white = pnlWorkingPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlWorkingPanel->setPalette(white);

    // 4. The icon, drawn large.
    imgIcon = new QLabel(pnlWorkingPanel);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(QRect(IconPlace, QSize(IconSide, IconSide)));
    imgIcon->setPixmap(ProgramIconPixmap(IconSide));

    // 6. The word, sized to itself, with its yellow shadow up and to the left.
    lblLoading = new ShadowedLabel(pnlWorkingPanel);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    lblLoading->setFont(designFont(QStringLiteral("Times New Roman"), 64, true));
    lblLoading->setTextColor(QColor(128, 0, 128));
    lblLoading->setShadow(QColor(255, 255, 0), 1, ShadowPosition::LeftTop);
    lblLoading->setText(CurrentLanguage() == Russian ? QStringLiteral("Загрузка...") : QStringLiteral("Loading..."));
    lblLoading->move(WordPlace);
    lblLoading->adjustSizeToText();

    // 5. The wait cursor everywhere on it.
    for (QWidget* surface : {static_cast<QWidget*>(this), pnlGeneralPanel, pnlWorkingPanel})
        SetProgramCursor(surface, cur3DWait);
}

// Gives false at once for a widget that has no native window or is hidden. It returns whether the
// window is exposed when the loop ends, so it returns false when the limit runs out first.
bool WaitUntilOnScreen(QWidget* widget, int limitMs)
{
    const QPointer<QWindow> window = widget->windowHandle();
    if (!window || !widget->isVisible())
        return false;
    bool timeUp = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&timeUp] { timeUp = true; });
    limit.start(limitMs);
    // WaitForMoreEvents blocks until an event comes instead of spinning; the limit timer's timeout
    // is itself an event, so it wakes the loop when time is up. The QPointer stops the loop if the
    // window is destroyed meanwhile.
    while (window && !window->isExposed() && !timeUp)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return window && window->isExposed();
}

void ShowSplash()
{
    // Only one splash at a time; a second call does nothing.
    if (splash)
        return;
    splash = new TfrmLoading;
    // A close from the window system then deletes it, and the guarded pointer goes null.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    // Until the window system has put the window on the screen a repaint
    // paints nothing, and the splash would first show when the windows are
    // built, beside the main window.
    WaitUntilOnScreen(splash, SplashShowWaitMs);
    // Paints at once instead of waiting for a later pass of the event loop.
    splash->repaint();
    QCoreApplication::processEvents();
}

void CloseSplash()
{
    if (!splash)
        return;
    TfrmLoading* window = splash;
    // Cleared before hiding, so SplashWindow gives null at once and ShowSplash can open a new
    // splash.
    splash = nullptr;
    window->hide();
    // Deferred, so an event that is being handled can finish before the window is destroyed.
    window->deleteLater();
}

TfrmLoading* SplashWindow() { return splash; }
