/*
 * Builds the small picture-code window of the About window and the glyph of the button that opens
 * it. ShowAboutQR creates a TfrmAboutQR, sets its caption and runs it modally, and destroys the
 * window when the run returns. The constructor fixes the window to a square client area and
 * centres the QR image on a white sunken panel. It then places the window over the owner
 * rectangle, or in the middle of the work area without one. The first activation sets the caption
 * again and processes pending events, and Esc closes the window.
 */
#include "kit/VornAboutQR.h"

#include "kit/KitLook.h"
#include "kit/KitModal.h"
#include "kit/KitWindowMenu.h"
#include "kit/MakerDetails.h"
#include "kit/QrCode.h"
#include "kit/VornCursor.h"
#include "localisation/AboutTexts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <memory>

// Encodes the maker's contact card as a square image AboutQRPictureSide pixels wide.
QImage AboutQRPicture() { return QrCodeImage(maker::ContactCard(), AboutQRPictureSide); }

QPixmap QrButtonGlyph()
{
    // Three finder squares and a few modules: a picture code in miniature.
    QPixmap glyph(16, 16);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    const QColor dark(0x40, 0x40, 0x00);
    // Each finder is a dark 6-pixel square, with a white 4-pixel square inset by 1 and a dark
    // 2-pixel centre inset by 2. The corners at 0 and 10 end at pixel 15, inside the 16-pixel
    // glyph.
    for (QPoint corner : {QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}) {
        painter.fillRect(QRect(corner, QSize(6, 6)), dark);
        painter.fillRect(QRect(corner + QPoint(1, 1), QSize(4, 4)), Qt::white);
        painter.fillRect(QRect(corner + QPoint(2, 2), QSize(2, 2)), dark);
    }
    for (QPoint module : {QPoint(8, 8), QPoint(11, 9), QPoint(13, 12), QPoint(9, 13), QPoint(14, 14), QPoint(7, 3)})
        painter.fillRect(QRect(module, QSize(2, 2)), dark);
    return glyph;
}

TfrmAboutQR::TfrmAboutQR(const OwnerRect& owner)
{
    setObjectName(QStringLiteral("frmAboutQR"));
    setWindowFlag(Qt::Tool);
    KitFrameStyle style;
    style.gradientStart = QColor(0, 255, 0);
    style.captionFont = designFont(QStringLiteral("Times New Roman"), 16);
    style.captionColor = Qt::white;
    style.menuVariant = WindowMenuVariant::NoAbout;
    setFrameStyle(style);

    setClientSize(QSize(AboutQRClientSide, AboutQRClientSide));
    // The size is fixed only after setClientSize, so the window's whole size, not just its client
    // area, is fixed.
    setFixedSize(size());
    pnlQR = new QFrame(clientArea());
    pnlQR->setObjectName(QStringLiteral("pnlQR"));
    pnlQR->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlQR->setGeometry(0, 0, AboutQRClientSide, AboutQRClientSide);
    pnlQR->setAutoFillBackground(true);
    QPalette white = pnlQR->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlQR->setPalette(white);
    imgQR = new QLabel(pnlQR);
    imgQR->setObjectName(QStringLiteral("imgQR"));
    // The margin is (177 - 159) / 2 = 9 pixels on each side of the picture.
    const int margin = (AboutQRClientSide - AboutQRPictureSide) / 2;
    imgQR->setGeometry(margin, margin, AboutQRPictureSide, AboutQRPictureSide);
    imgQR->setPixmap(QPixmap::fromImage(AboutQRPicture()));

    // An owner height of 0 means there is no owner, and the window is centred on the work area
    // instead.
    move(owner.height != 0 ? PlaceOverOwner(WorkArea(), owner, width(), height())
                           : PlaceOnWorkArea(WorkArea(), width(), height(), PlaceCenter, PlaceCenter));
    for (QWidget* passive : std::initializer_list<QWidget*>{this, pnlQR, imgQR})
        SetProgramCursor(passive, cur3DArrow);
    TrimAboutWindowMenu(this);
}

bool TfrmAboutQR::event(QEvent* event)
{
    const bool handled = KitWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TfrmAboutQR::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    setTitleText(lt::AboutQRCaption());
    // Handles pending events, such as the caption change, before activation returns.
    QCoreApplication::processEvents();
}

void TfrmAboutQR::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    KitWindow::keyPressEvent(event);
}

void ShowAboutQR(const OwnerRect& owner)
{
    // The unique_ptr frees the window when runModal returns.
    auto window = std::make_unique<TfrmAboutQR>(owner);
    // The caption is there from the start, also where no activation comes.
    window->setTitleText(lt::AboutQRCaption());
    runModal(*window);
}
