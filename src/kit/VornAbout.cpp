/*
 * Builds and runs the About window. ShowAboutOver packs the owner rectangle, version, years and
 * beta flag into an AboutRequest, records the window in openAbout and runs it modally. The
 * constructor lays out fixed-size panels with buildControls. FormCreate then picks an animation
 * from the clock's seconds, works out the target rectangle and the opening motion, fills the texts
 * and starts the clock-speed measurement, whose result fills lblSpeed later. The first show or
 * activation plays the opening motion. A close is held back until the closing motion ends, with
 * m_closing and m_closed guarding each stage.
 */
#include "kit/VornAbout.h"

#include "kit/ButtonGlyphs.h"
#include "kit/ClockSpeed.h"
#include "kit/HintPart.h"
#include "kit/KitLook.h"
#include "kit/KitModal.h"
#include "kit/KitSound.h"
#include "kit/KitWindowMenu.h"
#include "kit/MakerDetails.h"
#include "kit/PaletteColors.h"
#include "kit/ProgramIcon.h"
#include "kit/ShadowedLabel.h"
#include "kit/SystemInformation.h"
#include "kit/VornAboutQR.h"
#include "kit/VornBitBtn.h"
#include "kit/VornCursor.h"
#include "kit/VornLabel.h"
#include "kit/VornMessages.h"
#include "kit/VornUnitEx.h"
#include "kit/WindowMotion.h"
#include "localisation/AboutTexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {
using namespace palette;

// The inner border of the lowered frame and the rows of the window, top down.
constexpr int InnerBorder = 5;
// The work panel sits inside the sunken frame with InnerBorder on each side, so it is 476 - 2*5 =
// 466 pixels wide and 207 - 2*5 = 197 pixels high.
constexpr int WorkWidth = AboutClientWidth - 2 * InnerBorder;
constexpr int WorkHeight = AboutClientHeight - 2 * InnerBorder;
constexpr int IconSide = 64;
constexpr int IconTitleHeight = 64;
constexpr int VersionHeight = 16;
// This is an empty band below the icon-and-title row. buildControls only adds it to the running
// top and places no widget in it.
constexpr int NullHeight = 13;
constexpr int CopyrightHeight = 48;
constexpr int NoticeHeight = 24;
constexpr int TelephoneHeight = 23;
constexpr int BevelHeight = 2;
constexpr int WindowsHeight = 14;
constexpr int InfoRowHeight = 14;
// The button panel sits at the lower right. Its height also sets the height of the information
// panel, and its width is taken off that panel's width: 466 - 155 = 311.
constexpr QSize ButtonsSize{155, 29};
constexpr QSize ButtonSize{75, 25};
constexpr QSize QRButtonSize{68, 22};
constexpr int QRBevel = 2;


// The title's shadow lies this far to the lower right.
constexpr int TitleShadow = 2;

// Holds the window that ShowAboutOver has open, if any. The destructor clears it, and both the
// guard against a second window and AboutWindowOpen read it.
TfrmAbout* openAbout = nullptr;

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Creates a QLabel under parent with its name, font and text colour set. Its text and position are
// filled in later.
QLabel* plainLabel(QWidget* parent, const char* name, const QFont& font, const QColor& color)
{
    auto* label = named(new QLabel(parent), name);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

// A label as wide as its text, at least one pixel.
void fitWidth(QLabel* label, int height)
{
    // The width follows the size hint of the current text. A hint of 0 or less still gives a width
    // of 1, so the text must be set before this is called.
    label->resize(qMax(1, label->sizeHint().width()), height);
}

// A label centred in its panel; one wider than the panel starts at its left
// edge, so the beginning of its text stays readable.
void centreIn(QWidget* label)
{
    // Example: in a 466-pixel panel, a 300-pixel label gets room 166 and x = 83. A 500-pixel label
    // gets room -34, so -17 is clamped to x = 0.
    const int room = label->parentWidget()->width() - label->width();
    label->move(qMax(0, room / 2), label->y());
}

}  // namespace

QString AboutTitleFor(const QString& programTitle, const QString& programFile)
{
    if (!programTitle.isEmpty())
        return programTitle;
    // The extension is cut at the last dot only when that dot is not the first character. So
    // "tool.exe" gives "tool" and "a.b.c" gives "a.b", while ".hidden" and "noext" stay whole.
    const QString name = QFileInfo(programFile).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

std::function<int()>& AboutClockSeconds()
{
    // The static is created on the first call and lives for the rest of the program. A caller may
    // assign another function through the returned reference, and FormCreate calls whatever it
    // holds at that moment.
    static std::function<int()> seconds = [] { return QTime::currentTime().second(); };
    return seconds;
}

// The order of steps matters. The motion and clock objects and the measured connection must exist
// before FormCreate, because FormCreate starts the measurement and so no early result can be lost.
TfrmAbout::TfrmAbout(const AboutRequest& request)
    : m_request(request)
{
    setObjectName(QStringLiteral("frmAbout"));
    KitFrameStyle style;
    style.gradientStart = Lime;
    style.captionFont = designFont(QStringLiteral("Times New Roman"), 19, true);
    style.captionColor = Qt::white;
    style.menuVariant = WindowMenuVariant::NoAbout;
    setFrameStyle(style);
    // The window rolls open from a height of 1: nothing may hold it larger.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(1, 1);
    clientArea()->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));

    m_motion = new WindowMotion(this);
    m_clock = new ClockSpeedMeasure(this);
    connect(m_clock, &ClockSpeedMeasure::measured, this, &TfrmAbout::showClockSpeed);

    buildControls();
    FormCreate();
}

TfrmAbout::~TfrmAbout()
{
    if (openAbout == this)
        openAbout = nullptr;
}

// This is true only from the first activation until the motion stops. Once m_closing is set, the
// closing motion's running no longer counts as opening.
bool TfrmAbout::opening() const { return m_activated && !m_closing && m_motion->running(); }

void TfrmAbout::buildControls()
{
    QWidget* client = clientArea();
    pnlGeneralPanel = named(new QFrame(client), "pnlGeneralPanel");
    pnlGeneralPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlGeneralPanel->setGeometry(0, 0, AboutClientWidth, AboutClientHeight);
    pnlGeneralWork = named(new QFrame(pnlGeneralPanel), "pnlGeneralWork");
    pnlGeneralWork->setGeometry(InnerBorder, InnerBorder, WorkWidth, WorkHeight);

    int top = 0;
    pnlIconTitle = named(new QWidget(pnlGeneralWork), "pnlIconTitle");
    pnlIconTitle->setGeometry(0, top, WorkWidth, IconTitleHeight);
    imgIcon = named(new QLabel(pnlIconTitle), "imgIcon");
    imgIcon->setGeometry(0, 0, IconSide, IconSide);
    const int titleWidth = WorkWidth - IconSide;
    lblTitle = named(new ShadowedLabel(pnlIconTitle), "lblTitle");
    // The title takes the row's width to the right of the icon, 466 - 64 = 402. Its height is the
    // row's height less the version strip below it, 64 - 16 = 48.
    lblTitle->setGeometry(IconSide, 0, titleWidth, IconTitleHeight - VersionHeight);
    lblTitle->setFont(designFont(QStringLiteral("Times New Roman"), 37, true));
    lblTitle->setTextColor(Purple);
    lblTitle->setShadow(Aqua, TitleShadow, ShadowPosition::RightBottom);
    lblTitle->setAlignment(Qt::AlignCenter);
    pnlVersion = named(new QWidget(pnlIconTitle), "pnlVersion");
    pnlVersion->setGeometry(IconSide, IconTitleHeight - VersionHeight, titleWidth, VersionHeight);
    lblBeta = plainLabel(pnlVersion, "lblBeta", designFont(QStringLiteral("Times New Roman"), 15, true), Olive);
    lblVersion = plainLabel(pnlVersion, "lblVersion", designFont(QStringLiteral("Tahoma"), 15, true), Navy);
    lblVM = plainLabel(pnlVersion, "lblVM", designFont(QStringLiteral("MS Sans Serif"), 11), Maroon);
    lblVM->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    top += IconTitleHeight + NullHeight;

    pnlCopyright = named(new QWidget(pnlGeneralWork), "pnlCopyright");
    pnlCopyright->setGeometry(0, top, WorkWidth, CopyrightHeight);
    lblCopyright = named(new TVornLabel(pnlCopyright), "lblCopyright");
    lblCopyright->setFont(designFont(QStringLiteral("Times New Roman"), 19, true));
    pnlCoAutor = named(new QWidget(pnlCopyright), "pnlCoAutor");
    pnlCoAutor->setGeometry(0, NoticeHeight, WorkWidth, CopyrightHeight - NoticeHeight);
    lblTelephone = named(new TVornLabel(pnlCoAutor), "lblTelephone");
    lblTelephone->setFont(designFont(QStringLiteral("Tahoma"), 15, true));
    // Both link labels get the same hover colour. Each also gets a hover style taken from its own
    // font, which is why this step comes after setFont.
    for (TVornLabel* label : {lblCopyright, lblTelephone}) {
        label->setFontColor(label == lblCopyright ? Blue : Navy);
        label->setFontColorMove(Teal);
        label->setFontStyleMove(HoverFontStyle::of(label->font()));
    }
    connect(lblCopyright, &TVornLabel::clicked, this, &TfrmAbout::lblCopyrightClick);
    connect(lblTelephone, &TVornLabel::clicked, this, &TfrmAbout::lblTelephoneClick);
    top += CopyrightHeight;

    pnlTelephone = named(new QWidget(pnlGeneralWork), "pnlTelephone");
    pnlTelephone->setGeometry(0, top, WorkWidth, TelephoneHeight);
    lblCoAutor = plainLabel(pnlTelephone, "lblCoAutor", designFont(QStringLiteral("Times New Roman"), 15, true), Blue);
    pnlQR = named(new QFrame(pnlTelephone), "pnlQR");
    pnlQR->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlQR->setLineWidth(QRBevel);
    const QSize qrPanel = QRButtonSize + QSize(2 * QRBevel, 2 * QRBevel);
    // The QR panel is the button plus QRBevel on each side, 72 x 26. It is right-aligned at x =
    // 466 - 72 = 394, and its height is clipped to min(26, 23) = 23.
    pnlQR->setGeometry(WorkWidth - qrPanel.width(), 0, qrPanel.width(), qMin(qrPanel.height(), TelephoneHeight));
    btnQR = named(new QToolButton(pnlQR), "btnQR");
    btnQR->setAutoRaise(true);
    btnQR->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnQR->setIcon(QIcon(QrButtonGlyph()));
    btnQR->setFocusPolicy(Qt::NoFocus);
    btnQR->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setTextColor(btnQR, Olive);
    // The button starts at x = QRBevel so it clears the left bevel. It is centred vertically by
    // (23 - 22) / 2 = 0, and its height is clipped to the panel's height.
    btnQR->setGeometry(QRBevel, qMax(0, (pnlQR->height() - QRButtonSize.height()) / 2), QRButtonSize.width(),
                       qMin(QRButtonSize.height(), pnlQR->height()));
    connect(btnQR, &QToolButton::clicked, this, &TfrmAbout::btnQRClick);
    top += TelephoneHeight;

    BevelForm = named(new QFrame(pnlGeneralWork), "BevelForm");
    BevelForm->setFrameStyle(QFrame::HLine | QFrame::Raised);
    BevelForm->setLineWidth(1);
    BevelForm->setGeometry(0, top, WorkWidth, BevelHeight);
    top += BevelHeight;

    pnlWindows = named(new QWidget(pnlGeneralWork), "pnlWindows");
    pnlWindows->setGeometry(0, top, WorkWidth, WindowsHeight);
    lblWindows = plainLabel(pnlWindows, "lblWindows", designFont(QStringLiteral("Tahoma"), 12), Blue);
    lblCSDV = plainLabel(pnlWindows, "lblCSDV", designFont(QStringLiteral("Tahoma"), 12), Olive);

    // The information row and the buttons share the bottom band, which starts at y = 197 - 29 =
    // 168, just below the system line that ends at 164.
    const int informationTop = WorkHeight - ButtonsSize.height();
    pnlInformation = named(new QWidget(pnlGeneralWork), "pnlInformation");
    pnlInformation->setGeometry(0, informationTop, WorkWidth - ButtonsSize.width(), ButtonsSize.height());
    pnlInfo = named(new QWidget(pnlInformation), "pnlInfo");
    pnlInfo->setGeometry(0, 0, pnlInformation->width(), InfoRowHeight);
    pnlInfo->setFont(designFont(QStringLiteral("Tahoma"), 12));
    // The four info labels share pnlInfo's font. layInfoRow places them left to right once they
    // have text.
    lblType = plainLabel(pnlInfo, "lblType", pnlInfo->font(), Blue);
    lbl64 = plainLabel(pnlInfo, "lbl64", pnlInfo->font(), Maroon);
    lblCpu = plainLabel(pnlInfo, "lblCpu", pnlInfo->font(), Black);
    lblSpeed = plainLabel(pnlInfo, "lblSpeed", pnlInfo->font(), Navy);
    lblFreeware = plainLabel(pnlInformation, "lblFreeware", designFont(QStringLiteral("Times New Roman"), 12), Teal);
    // The licence text fills the space below the info row, 29 - 14 = 15 pixels high.
    lblFreeware->setGeometry(0, InfoRowHeight, pnlInformation->width(), ButtonsSize.height() - InfoRowHeight);

    pnlButtons = named(new QWidget(pnlGeneralWork), "pnlButtons");
    pnlButtons->setGeometry(WorkWidth - ButtonsSize.width(), informationTop, ButtonsSize.width(), ButtonsSize.height());
    btnSysInfo = named(new TVornBitBtn(pnlButtons), "btnSysInfo");
    btnSysInfo->setGeometry(0, 2, ButtonSize.width(), ButtonSize.height());
    btnSysInfo->setFontColor(Navy);
    btnSysInfo->setFontColorMove(Teal);
    // Takes the style's information icon at 16 x 16. Passing its device-independent size keeps the
    // shown size in window pixels whatever the device pixel ratio.
    const QPixmap info = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16);
    btnSysInfo->setPicture(QIcon(info), info.deviceIndependentSize().toSize());
    btnClose = named(new TVornBitBtn(pnlButtons), "btnClose");
    // The Close button sits at the panel's right edge, x = 155 - 75 = 80, with Info at x = 0.
    btnClose->setGeometry(ButtonsSize.width() - ButtonSize.width(), 2, ButtonSize.width(), ButtonSize.height());
    btnClose->setFontColor(Red);
    btnClose->setFontColorMove(Fuchsia);
    btnClose->setGlyph(ButtonGlyph(GlyphAbort));
    for (TVornBitBtn* button : {btnSysInfo, btnClose}) {
        button->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
        button->setFontStyleMove(HoverFontStyle::of(button->font()));
    }
    connect(btnSysInfo, &QPushButton::clicked, this, &TfrmAbout::btnSysInfoClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmAbout::CloseClick);
}

// Must run after buildControls, because it fills the labels that buildControls created. size() is
// read after setClientSize, so placement and the motion use the window's size at that point.
void TfrmAbout::FormCreate()
{
    // 1. The sound and the passive surfaces' cursor.
    PlayResourceSound(QStringLiteral("VornAbout"));
    for (QWidget* passive : std::initializer_list<QWidget*>{this, pnlGeneralPanel, pnlGeneralWork, pnlIconTitle,
                                                            pnlVersion, pnlCopyright, pnlCoAutor, pnlTelephone,
                                                            pnlWindows, pnlInformation, pnlInfo, pnlButtons})
        SetProgramCursor(passive, cur3DArrow);

    // 2.-4. The animation, its target and the steps.
    setClientSize(QSize(AboutClientWidth, AboutClientHeight));
    const QSize size = this->size();
    // The seconds come through AboutClockSeconds, so a replaced function decides which animation
    // is used.
    m_animation = AboutAnimationFor(AboutClockSeconds()());
    const QRect workArea = WorkArea();
    QPoint target = PlaceOnWorkArea(workArea, size.width(), size.height(), PlaceCenter, PlaceCenter);
    // An owner height of 0 means there is no owner. Even with an owner, only animations for which
    // AboutOpensOverOwner holds move the window over it; the others keep the centred spot.
    if (m_request.owner.height != 0 && AboutOpensOverOwner(m_animation))
        target = PlaceOverOwner(workArea, m_request.owner, size.width(), size.height());
    m_target = QRect(target, size);

    // 5. The start of the opening motion.
    m_opening = AboutOpeningMotion(m_animation, m_target, workArea.size());
    // The window starts at the opening plan's first frame, not at the target, and the motion
    // carries it to the target after activation. This requires the plan to have at least one
    // frame.
    setGeometry(m_opening.frames.front());

    // 6.-17. Pictures and texts.
    imgIcon->setPixmap(ProgramIconPixmap(IconSide));
    fillTexts();
    fillSystemLine();

    // 18. Move and Close only.
    TrimAboutWindowMenu(this);
    // The measurement starts last, and showClockSpeed fills lblSpeed once measured is emitted.
    m_clock->start();
}

void TfrmAbout::fillTexts()
{
    lblTitle->setText(AboutTitleFor(QApplication::applicationName(), QCoreApplication::applicationFilePath()));

    lblVersion->setText(m_request.version);
    lblVM->setText(QString::fromLatin1(lt::lblVMCaption));
    lblBeta->setText(QString::fromLatin1(lt::lblBetaCaption));
    // lblBeta gets its text even when it is hidden. layVersionRow skips it in that case, so the
    // version moves to the right edge.
    lblBeta->setVisible(m_request.beta);
    layVersionRow();

    lblCopyright->setText(maker::Notice(m_request.years));
    lblCopyright->setToolTip(TooltipPartOf(lt::ClickHereTo() + lt::lblCopyrightHintEnd()));
    lblCoAutor->setText(maker::CreditLine());
    lblTelephone->setText(QString::fromUtf8(maker::Telephone));
    lblTelephone->setToolTip(TooltipPartOf(lt::ClickHereTo() + lt::lblTelephoneHintEnd()));
    // Widths are fitted only after the texts are set. Each height is the label's band: 24 for the
    // notice, 48 - 24 = 24 for the telephone and 23 for the credit line.
    fitWidth(lblCopyright, NoticeHeight);
    fitWidth(lblTelephone, CopyrightHeight - NoticeHeight);
    fitWidth(lblCoAutor, TelephoneHeight);
    // This first centring uses the panels' fixed widths. FormActivate centres the labels again,
    // and so does the end of the opening motion.
    centreContactLabels();

    btnQR->setText(lt::btnQRCaption());
    btnQR->setToolTip(TooltipPartOf(lt::ClickHereTo() + lt::btnQRHintEnd()));
    btnSysInfo->setText(QString::fromLatin1(lt::btnSysInfoCaption));
    btnSysInfo->setToolTip(TooltipPartOf(lt::ClickHereTo() + lt::btnSysInfoHintEnd()));
    btnClose->setText(lt::CloseCaption());
    btnClose->setToolTip(TooltipPartOf(lt::CloseHint()));
    // Only these five clickable controls get the hand cursor. The passive panels got the arrow in
    // FormCreate.
    for (QWidget* active : std::initializer_list<QWidget*>{lblCopyright, lblTelephone, btnQR, btnSysInfo, btnClose})
        SetProgramCursor(active, cur3DHand);

    lblFreeware->setText(maker::Licence());
}

void TfrmAbout::fillSystemLine()
{
    lblWindows->setText(SystemProductName());
    lblCSDV->setText(KernelVersionText(SystemKernelVersion()));
    fitWidth(lblWindows, WindowsHeight);
    fitWidth(lblCSDV, WindowsHeight);
    // The kernel text starts exactly where the product name ends, so the two read as one line.
    lblCSDV->move(lblWindows->width(), 0);

    const QString architecture = SystemArchitecture();
    lbl64->setText(BitnessText(Is64BitArchitecture(architecture)));
    lblType->setText(ProcessorTypeText(ProcessorTypeFor(architecture)));
    lblCpu->setText(CpuCountText(SystemProcessorCount()));
    // The speed follows when the measurement is done.
    lblSpeed->clear();
    // lblSpeed is still empty at this point, so layInfoRow hides it until the measurement arrives.
    layInfoRow();
}

// Hides each empty label and packs the visible ones left to right with no gaps. Example: widths 40
// and 50 with lbl64 empty give lblType x = 0, lbl64 hidden at 40 and not counted, lblCpu x = 40,
// and lblSpeed hidden at 90.
void TfrmAbout::layInfoRow()
{
    int left = 0;
    for (QLabel* label : {lblType, lbl64, lblCpu, lblSpeed}) {
        label->setVisible(!label->text().isEmpty());
        fitWidth(label, InfoRowHeight);
        label->move(left, 0);
        // isVisibleTo(pnlInfo) judges the label relative to its panel, so the packing is already
        // right before the window is shown.
        if (label->isVisibleTo(pnlInfo))
            left += label->width();
    }
}

// Packs the labels from the right edge of the 402-pixel strip. Example: beta 30, version 60 and
// lblVM 25 give x = 372, 312 and 287. Without beta the version takes 342 and lblVM 317, even
// though lblBeta's width is still fitted.
void TfrmAbout::layVersionRow()
{
    // From the right: the beta mark, the version, "v.m. ".
    int right = pnlVersion->width();
    for (QLabel* label : {lblBeta, lblVersion, lblVM}) {
        fitWidth(label, VersionHeight);
        if (label == lblBeta && !m_request.beta)
            continue;
        right -= label->width();
        label->move(right, 0);
    }
}

void TfrmAbout::centreContactLabels()
{
    for (QWidget* label : std::initializer_list<QWidget*>{lblCopyright, lblTelephone, lblCoAutor})
        centreIn(label);
}

// Runs on the measurer's measured signal. Laying out the row again shows lblSpeed, which now has
// text, after lblCpu; only then is clockMeasured emitted.
void TfrmAbout::showClockSpeed(double mhz)
{
    lblSpeed->setText(ClockSpeedText(mhz));
    layInfoRow();
    emit clockMeasured();
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // Both this timer and the WindowActivate case in event() call FormActivate. Its m_activated
    // guard lets only the first call play the opening.
    KitWindow::showEvent(event);
    // A window placed beyond the screen's edge may not be activated by the
    // desktop; the opening then starts as soon as the window is shown.
    QTimer::singleShot(0, this, &TfrmAbout::FormActivate);
}

bool TfrmAbout::event(QEvent* event)
{
    // The base handles the event first, and its result is returned unchanged. Activation only adds
    // the call to FormActivate.
    const bool handled = KitWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TfrmAbout::FormActivate()
{
    // The opening happens once, never after a close has begun and never while the window is
    // hidden.
    if (m_activated || m_closing || !isVisible())
        return;
    m_activated = true;
    // Replaces every %s in the caption format with the title shown in lblTitle.
    setTitleText(QString(lt::AboutCaptionFormat()).replace(QLatin1String("%s"), lblTitle->text()));
    centreContactLabels();
    // This handler stays connected until closeEvent disconnects every finished handler of this
    // window before adding its own.
    connect(m_motion, &WindowMotion::finished, this, [this] {
        if (m_closing)
            return;
        centreContactLabels();
        emit openingFinished();
    });
    m_motion->play(this, m_opening);
}

// The close works in two passes. The first pass ignores the event, sets m_closing, stops the
// opening motion and plays the closing one. Its finished handler sets m_closed and calls close()
// again, and this time the event reaches the base. Any close in between is ignored.
void TfrmAbout::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        KitWindow::closeEvent(event);
        return;
    }
    // The window leaves with its motion first; the close comes at its end.
    event->ignore();
    if (m_closing)
        return;
    m_closing = true;
    m_motion->stop();
    // Removes the opening handler before the closing one is attached, so the end of the closing
    // motion only closes the window and never emits openingFinished.
    disconnect(m_motion, &WindowMotion::finished, this, nullptr);
    // The close comes after the event that ends the motion: a motion of one
    // step ends inside this very close, which would ignore a second one.
    connect(
        m_motion, &WindowMotion::finished, this,
        [this] {
            m_closed = true;
            close();
        },
        Qt::QueuedConnection);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The closing motion gets the primary screen's full height, or the work area's height when
    // there is no primary screen.
    const int screenHeight = screen ? screen->geometry().height() : WorkArea().height();
    // The motion starts from the current geometry, so a window closed during its opening leaves
    // from wherever it stopped.
    m_motion->play(this, AboutClosingMotion(m_animation, geometry(), screenHeight));
}

void TfrmAbout::keyPressEvent(QKeyEvent* event)
{
    // Esc goes through CloseClick, so it takes the same animated path as the Close button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        CloseClick();
        return;
    }
    KitWindow::keyPressEvent(event);
}

void TfrmAbout::CloseClick() { close(); }

void TfrmAbout::lblCopyrightClick() { ShellOpenIfGiven(QString::fromUtf8(maker::WebPage)); }

void TfrmAbout::lblTelephoneClick() { ShellMail(QString::fromUtf8(maker::Mail), QString()); }

// The QR window is centred over this window's own rectangle.
void TfrmAbout::btnQRClick() { ShowAboutQR(OwnerRectOf(this)); }

void TfrmAbout::btnSysInfoClick()
{
    const QString tool = SystemInformationTool();
    // Runs the tool that SystemInformationTool names, or the first entry of SystemInformationTools
    // when it names none.
    const int result = ShellRun(tool.isEmpty() ? QString::fromLatin1(SystemInformationTools.front()) : tool,
                                QString(), ShellShowNormal, QStringLiteral("open"), this, QString());
    // A result above 32 counts as started. Any other result is shown to the user as
    // ShellErrorText.
    if (result > 32)
        return;
    // The toolkit's plain message; the About window stays open behind it.
    QMessageBox::critical(this, lt::ProgramTitle(), ShellErrorText(result));
}

void ShowAboutOver(QWidget* window, const QString& version, const QString& years, bool beta)
{
    if (openAbout)
        return;
    AboutRequest request;
    if (window)
        request.owner = OwnerRectOf(window->window());
    request.version = version;
    request.years = years;
    request.beta = beta;
    // Freed on every way out, an error during the modal run included.
    auto about = std::make_unique<TfrmAbout>(request);
    // openAbout is set before the modal run so that AboutWindowOpen reports true throughout. The
    // destructor clears it when the unique_ptr frees the window after runModal returns.
    openAbout = about.get();
    runModal(*about);
}

bool AboutWindowOpen() { return openAbout != nullptr; }
