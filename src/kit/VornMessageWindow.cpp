/*
 * Builds the message box window: a panel holding the icon, the text label and a strip of three
 * buttons, all styled once in the constructor. prepare then adapts the window to one message kind
 * by setting the sound, the button captions and visibility, the message font, the text and the
 * icon, and it clears the outcome flags. The first show runs FormActivate, which sizes the box
 * from the laid-out label and the caption bar, positions the button strip and places the box over
 * the owner rectangle or on the work area. Yes and No record the outcome before closing; Cancel,
 * Escape and the close button close with the flags as prepare left them.
 */
#include "kit/VornMessageWindow.h"

#include "app/uData.h"
#include "kit/ButtonGlyphs.h"
#include "kit/KitLook.h"
#include "kit/KitTitleBar.h"
#include "kit/PaletteColors.h"
#include "kit/VornBitBtn.h"
#include "kit/VornCursor.h"
#include "kit/VornMessageText.h"
#include "kit/VornMessages.h"
#include "localisation/MessageBoxTexts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
using namespace palette;


QFont designMessageFont() { return designFont(QStringLiteral("Times New Roman"), 16); }

QStyle::StandardPixmap iconPixmapOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Error: return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
    }
    // Any value outside the four listed icons falls back to the information icon.
    return QStyle::SP_MessageBoxInformation;
}

// The box's buttons change only their colour under the mouse.
TVornBitBtn* makeButton(QWidget* parent, const char* name, int left, int width, const QFont& font,
                        const QColor& color, const QColor& hover, ButtonGlyphCode glyph)
{
    auto* button = new TVornBitBtn(parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(font);
    button->setFontColor(color);
    button->setFontColorMove(hover);
    button->setFontStyleMove(HoverFontStyle::of(font));
    button->setGlyph(ButtonGlyph(glyph));
    button->setGeometry(left, 0, width, MessageButtonHeight);
    return button;
}

// The caption, and a width of the caption's plus the buttons' extra.
void setCaption(TVornBitBtn* button, const QString& caption)
{
    button->setText(caption);
    // The width follows the caption: a caption 40 pixels wide gives 40 plus
    // MessageButtonExtraWidth, and the height stays MessageButtonHeight.
    button->resize(button->fontMetrics().horizontalAdvance(caption) + MessageButtonExtraWidth, MessageButtonHeight);
}

void setButtonCaption(TVornBitBtn* button, MessageButtonText text)
{
    // A hidden button keeps its earlier caption and width, and only its visibility changes.
    if (text == MessageButtonText::Hidden) {
        button->hide();
        return;
    }
    setCaption(button, MessageButtonCaption(text)());
}

}  // namespace

TfrmVornMsg::TfrmVornMsg(QWidget* parent)
    : KitWindow(parent)
{
    setObjectName(QStringLiteral("frmVornMsg"));
    // The window stays alive after closing so the caller can still read confirmed and noChosen
    // after the modal run; the owning unique_ptr in the showing routine destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    KitFrameStyle style;
    style.gradientStart = Blue;
    style.captionFont = designFont(QStringLiteral("Times New Roman"), 19);
    style.captionFont.setItalic(true);
    style.captionColor = Aqua;
    style.minimizeButton = false;
    style.resizable = false;
    style.menuVariant = WindowMenuVariant::Plain;
    setFrameStyle(style);

    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette look = palette();
    look.setColor(QPalette::WindowText, Qt::black);
    setPalette(look);

    auto* clientLayout = new QVBoxLayout(clientArea());
    clientLayout->setContentsMargins(0, 0, 0, 0);
    pnlGeneralPanel = new QWidget(clientArea());
    pnlGeneralPanel->setObjectName(QStringLiteral("pnlGeneralPanel"));
    pnlGeneralPanel->setBackgroundRole(QPalette::Button);
    pnlGeneralPanel->setAutoFillBackground(true);
    SetProgramCursor(pnlGeneralPanel, cur3DArrow);
    clientLayout->addWidget(pnlGeneralPanel);

    imgIcon = new QLabel(pnlGeneralPanel);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(QRect(MessageIconPos, QSize(MessageIconSize, MessageIconSize)));

    lblTitle = new MessageTextLabel(pnlGeneralPanel);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(designMessageFont());
    lblTitle->setTextColor(Blue);
    lblTitle->move(MessageTextPos);
    // However long a line or a file name in it, the box fits the screen.
    lblTitle->setWidthLimit(MessageTextWidthLimit(WorkArea().width(), BorderThickness));

    pnlButton = new QWidget(pnlGeneralPanel);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    pnlButton->resize(MessageButtonStripSize);
    btnOk = makeButton(pnlButton, "btnOk", 0, 75, designFont(QStringLiteral("MS Sans Serif"), 13), Green, Teal,
                       GlyphYes);
    setCaption(btnOk, lt::YesCaption());
    btnNo = makeButton(pnlButton, "btnNo", 80, 75, font(), Red, Fuchsia, GlyphAbort);
    setCaption(btnNo, QStringLiteral("btnNo"));
    btnClose = makeButton(pnlButton, "btnClose", 160, 90, font(), Red, Fuchsia, GlyphAbort);
    setCaption(btnClose, lt::CancelCaption());

    connect(btnOk, &QPushButton::clicked, this, &TfrmVornMsg::btnOkClick);
    connect(btnNo, &QPushButton::clicked, this, &TfrmVornMsg::btnNoClick);
    // Cancel only closes, so confirmed and noChosen stay false, as prepare set them.
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    setMinimumSize(MessageBoxMinWidth, MessageBoxMinHeight);
    setClientSize(MessageBoxDesignClient);
    // Below the visible screen until the first activation has laid the box
    // out, so nothing shows at the design size.
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(0, (screen ? screen->geometry().height() : 0) + 1);
    setWindowIcon(QApplication::windowIcon());
}

void TfrmVornMsg::prepare(const QString& text, int kind, bool stayOnTop, const OwnerRect& owner)
{
    m_kind = kind;
    m_owner = owner;
    m_confirmed = false;
    m_noChosen = false;
    if (stayOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);

    const MessageButtonPlaces places = MessageButtonPlacesOf(kind);
    // Kinds with no middle place hide No and move Yes into its slot at x 80, which leaves Yes at
    // 80 and Close at 160.
    if (places.middle < 0) {
        btnNo->hide();
        btnOk->move(80, 0);
    }

    const MessageKindLook look = MessageKindLookOf(kind);
    PlayMessageSound(look.sound);
    setButtonCaption(btnOk, look.left);
    setButtonCaption(btnNo, look.middle);
    setButtonCaption(btnClose, look.right);
    // Kinds that do not use the design font change the size, boldness and colour, but they keep
    // the family set from designMessageFont.
    if (!look.font.design) {
        QFont message = lblTitle->font();
        message.setPointSize(look.font.pointSize);
        message.setBold(look.font.bold);
        lblTitle->setFont(message);
        lblTitle->setTextColor(QColor::fromRgb(look.font.color));
    }

    // The right button's tooltip is the part before the bar; the part after it
    // (the status-line hint) is empty.
    if (places.middle < 0) {
        const QString hint = lt::CloseHint();
        // When the hint has no bar, indexOf returns -1, and left(-1) yields the whole hint.
        btnClose->setToolTip(hint.left(hint.indexOf(QLatin1Char('|'))));
    }

    // Setting the text resizes the label, and FormActivate later reads that size, so the text must
    // be set before the box is first shown.
    lblTitle->setText(text);
    imgIcon->setPixmap(style()->standardIcon(iconPixmapOf(look.icon), nullptr, this).pixmap(MessageIconSize));
    // Cleared so that the next show lays the box out for this text.
    m_activated = false;
}

void TfrmVornMsg::btnOkClick()
{
    m_confirmed = true;
    close();
}

void TfrmVornMsg::btnNoClick()
{
    m_confirmed = true;
    m_noChosen = true;
    close();
}

void TfrmVornMsg::showEvent(QShowEvent* event)
{
    KitWindow::showEvent(event);
    // Laid out as the box first appears, before the desktop draws it.
    if (!m_activated)
        FormActivate();
}

void TfrmVornMsg::FormActivate()
{
    m_activated = true;
    MessageLayoutInput input;
    input.kind = m_kind;
    input.captionBarHeight = titleBar()->height();
    input.borderThickness = BorderThickness;
    input.textSize = lblTitle->size();
    const QSize size = MessageBoxSize(input);
    resize(size);
    // The strip is placed in the client part, which is the outer height minus the caption bar; for
    // example, a 200-pixel box with a 20-pixel bar gives 180.
    pnlButton->move(MessageButtonStripPos(QSize(size.width(), size.height() - titleBar()->height())));
    // Uses the owner rectangle stored by prepare; an owner height of 0 centres the box on the work
    // area.
    move(MessageBoxPlace(WorkArea(), m_owner, size));
    setTitleText(ProductName);
}

void TfrmVornMsg::keyPressEvent(QKeyEvent* event)
{
    // Escape closes like Cancel and leaves the outcome unconfirmed; every other key goes to the
    // base window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    KitWindow::keyPressEvent(event);
}
