/*
 * Shows a modal dialog that asks whether to replace a file that already exists or to save under a
 * different name, and reports the choice as a FileExistsResult. FileAlreadyExists checks whether
 * the file is read-only, builds a TfrmFileExists over the owner's frame (or centred when there is
 * none) and runs it modally. The constructor styles the frame and builds the controls, and
 * FormCreate then sizes, places and fills them in. The radio buttons hold the choice, and their
 * labels forward clicks to them through their tags. OK turns the checked button into the result,
 * and any other close leaves Cancelled.
 */
#include "kit/VornFileAlreadyExists.h"

#include "kit/ButtonGlyphs.h"
#include "kit/DialogGlyphs.h"
#include "kit/HintPart.h"
#include "kit/KitLook.h"
#include "kit/KitModal.h"
#include "kit/KitSound.h"
#include "kit/KitWindowMenu.h"
#include "kit/PaletteColors.h"
#include "kit/VornBitBtn.h"
#include "kit/VornCursor.h"
#include "kit/VornLabel.h"
#include "kit/WrappedTitleLabel.h"
#include "localisation/FileExistsTexts.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QWindow>

#include <memory>

namespace {
using namespace palette;

// Pixel sizes of the fixed layout; the client area is FileExistsClientWidth by
// FileExistsClientHeight, with the button strip taking its bottom ButtonStripHeight pixels.
constexpr int InnerBorder = 5;
constexpr int TitleHeight = 44;
constexpr int ImageWidth = 40;
constexpr int LineHeight = 16;
constexpr int ChoiceHeight = 17;
constexpr int ButtonStripHeight = 32;
constexpr int ButtonPanelWidth = 170;
constexpr int ExclamationBeep = 2;
// The tags of the choices: 1 the different name, 2 the replace.
constexpr int SaveTag = 1;
constexpr int ReplaceTag = 2;



// Sets the object name and returns the same pointer, so a control can be created, named and stored
// in one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The title with the file's name; a name too long for the label even when
// wrapped loses characters in its middle, so its start and its extension stay
// readable and the dialog keeps its size.
QString fittedTitle(const QString& fileName, const QFont& font, QSize room)
{
    // The format's "%s" is replaced by the name; a format without "%s" gives the same title
    // whatever the name.
    const QString format = lt::FileExistsTitleFormat();
    auto titleWith = [&format](const QString& name) {
        QString title = format;
        return title.replace(QLatin1String("%s"), name);
    };
    QString title = titleWith(fileName);
    // A name that fits when wrapped is shown whole.
    if (WrappedTitleLabel::wrappedHeight(title, font, room.width()) <= room.height())
        return title;
    const QFontMetrics metrics(font);
    // The elision width starts at twice the label's width and shrinks by 8 pixels a try, until the
    // wrapped title fits the label's height. For a 315-pixel label it tries 630, 622, 614 and so
    // on.
    for (int width = 2 * room.width(); width > 0; width -= 8) {
        title = titleWith(metrics.elidedText(fileName, Qt::ElideMiddle, width));
        if (WrappedTitleLabel::wrappedHeight(title, font, room.width()) <= room.height())
            return title;
    }
    // When no width down to 8 fits, the title is shown with an empty name.
    return titleWith(QString());
}

}  // namespace

bool FileIsReadOnly(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    // Read-only when the owner's write bit is clear, or when this process may not write the file,
    // even if the bit is set.
    return !(file.permissions() & QFileDevice::WriteOwner) || !file.isWritable();
}

TfrmFileExists::TfrmFileExists(const OwnerRect& owner, const QString& fileName, bool readOnly)
    : m_fileName(fileName)
    , m_readOnly(readOnly)
{
    setObjectName(QStringLiteral("frmFileExists"));
    KitFrameStyle style;
    style.gradientStart = Blue;
    style.captionFont = designFont(QStringLiteral("Times New Roman"), 19, false, true);
    style.captionColor = Aqua;
    style.menuVariant = WindowMenuVariant::KeepSize;
    setFrameStyle(style);
    clientArea()->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    clientArea()->setAutoFillBackground(true);
    {
        QPalette pal = clientArea()->palette();
        // The client area is painted in the palette's button colour, with black text.
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
        clientArea()->setPalette(pal);
    }
    // The controls must exist before FormCreate, which places the window and sets their texts and
    // states.
    buildControls();
    FormCreate(owner);
}

void TfrmFileExists::buildControls()
{
    QWidget* client = clientArea();

    pnlGeneralPanel = named(new QFrame(client), "pnlGeneralPanel");
    // The general panel fills the client area above the button strip.
    pnlGeneralPanel->setGeometry(0, 0, FileExistsClientWidth, FileExistsClientHeight - ButtonStripHeight);
    const int inner = FileExistsClientWidth - 2 * InnerBorder;

    pnlBmpTitle = named(new QFrame(pnlGeneralPanel), "pnlBmpTitle");
    pnlBmpTitle->setGeometry(InnerBorder, InnerBorder, inner, TitleHeight);
    Image = named(new QLabel(pnlBmpTitle), "Image");
    Image->setGeometry(0, 0, ImageWidth, TitleHeight);
    Image->setAlignment(Qt::AlignCenter);
    Image->setPixmap(WarningSign());
    lblTitle = named(new WrappedTitleLabel(pnlBmpTitle), "lblTitle");
    lblTitle->setGeometry(ImageWidth, 0, inner - ImageWidth, TitleHeight);
    lblTitle->setFont(designFont(QStringLiteral("Times New Roman"), 15));
    setTextColor(lblTitle, Blue);

    lblLine_0 = named(new QLabel(pnlGeneralPanel), "lblLine_0");
    lblLine_0->setGeometry(InnerBorder, InnerBorder + TitleHeight, inner, LineHeight);
    lblLine_0->setFont(designFont(QStringLiteral("MS Sans Serif"), 15));
    setTextColor(lblLine_0, Blue);

    // The radio buttons are only as wide as their round mark; the hover
    // labels beside them carry the texts.
    rdbReplace = named(new QRadioButton(pnlGeneralPanel), "rdbReplace");
    // The x positions keep each round mark at 13 and its label at 29, 20 pixels apart per row.
    rdbReplace->setGeometry(13, 70, 13, ChoiceHeight);
    rdbSave = named(new QRadioButton(pnlGeneralPanel), "rdbSave");
    rdbSave->setGeometry(13, 90, 16, ChoiceHeight);
    lblReplace = named(new TVornLabel(pnlGeneralPanel), "lblReplace");
    lblSave = named(new TVornLabel(pnlGeneralPanel), "lblSave");
    for (TVornLabel* label : {lblReplace, lblSave}) {
        label->setFont(designFont(QStringLiteral("Tahoma"), 13));
        label->setFontColor(Navy);
        label->setFontColorMove(Teal);
        label->setFontStyleMove(HoverFontStyle::of(label->font()));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Both labels share one slot, which tells them apart by their tags.
        connect(label, &TVornLabel::clicked, this, &TfrmFileExists::WhatToDoClick);
    }
    lblReplace->move(29, 70);
    lblSave->move(29, 90);

    pnlButtons = named(new QFrame(client), "pnlButtons");
    pnlButtons->setGeometry(0, FileExistsClientHeight - ButtonStripHeight, FileExistsClientWidth, ButtonStripHeight);
    pnlButton = named(new QFrame(pnlButtons), "pnlButton");
    // The two buttons sit in a panel pinned to the right end of the strip.
    pnlButton->setGeometry(FileExistsClientWidth - ButtonPanelWidth, 0, ButtonPanelWidth, ButtonStripHeight);
    btnOk = named(new TVornBitBtn(pnlButton), "btnOk");
    btnOk->setGeometry(0, 2, 75, 25);
    btnOk->setFontColor(Green);
    btnOk->setFontColorMove(Teal);
    btnOk->setGlyph(ButtonGlyph(GlyphOk));
    btnCancel = named(new TVornBitBtn(pnlButton), "btnCancel");
    btnCancel->setGeometry(80, 2, 85, 25);
    btnCancel->setFontColor(Red);
    btnCancel->setFontColorMove(Fuchsia);
    btnCancel->setGlyph(ButtonGlyph(GlyphCancel));
    for (TVornBitBtn* button : {btnOk, btnCancel}) {
        button->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
        button->setFontStyleMove(HoverFontStyle::of(button->font()));
    }
    connect(btnOk, &QPushButton::clicked, this, &TfrmFileExists::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmFileExists::CloseClick);
}

void TfrmFileExists::FormCreate(const OwnerRect& owner)
{
    // Negative extra border sizes count as zero.
    const int extra = ExtraBorderSize() > 0 ? ExtraBorderSize() : 0;
    setClientSize(QSize(FileExistsClientWidth + extra, FileExistsClientHeight + extra));
    // The window size is fixed after the client size is set, so it includes the frame.
    setFixedSize(size());

    // A left of -1 means no owner, so the window is centred on the work area; otherwise it is
    // placed over the owner's rectangle.
    const QPoint place = owner.left == -1
                             ? PlaceOnWorkArea(WorkArea(), width(), height(), PlaceCenter, PlaceCenter)
                             : PlaceOverOwner(WorkArea(), owner, width(), height());
    move(place);

    ApplyTexts();
    TrimSystemMenu(this, true);
}

void TfrmFileExists::ApplyTexts()
{
    // 1. Passive areas show the arrow, everything that takes a click the hand.
    for (QWidget* passive : std::initializer_list<QWidget*>{this, pnlGeneralPanel, pnlBmpTitle, pnlButtons, pnlButton})
        SetProgramCursor(passive, cur3DArrow);
    // The radio buttons are in the hand list too, since they take clicks.
    for (QWidget* active : std::initializer_list<QWidget*>{rdbReplace, rdbSave, lblReplace, lblSave, btnOk, btnCancel})
        SetProgramCursor(active, cur3DHand);

    // 2. The title and the question.
    lblTitle->setText(fittedTitle(m_fileName, lblTitle->font(), lblTitle->size()));
    // The title is fitted to the label's current size, so this must run after buildControls has
    // set its geometry.
    lblLine_0->setText(lt::FileExistsLine0());

    // 3. Replacing is offered, and preselected, only for a writable file.
    const bool canReplace = !m_readOnly;
    // For a read-only file, replacing is disabled and unchecked, and the different name below is
    // checked. For a writable file, replacing is checked and the different name is not.
    rdbReplace->setEnabled(canReplace);
    lblReplace->setEnabled(canReplace);
    rdbReplace->setChecked(canReplace);
    lblReplace->setText(lt::lblReplaceCaption());
    lblReplace->setTag(ReplaceTag);
    // The radio buttons carry the same tag values as their labels, as a "tag" property.
    rdbReplace->setProperty("tag", ReplaceTag);

    // 4. The different name is preselected for a read-only file.
    rdbSave->setChecked(m_readOnly);
    lblSave->setText(lt::lblSaveCaption());
    lblSave->setTag(SaveTag);
    rdbSave->setProperty("tag", SaveTag);
    // Labels are sized to their text only after the text is set; they keep ChoiceHeight so they
    // line up with their radio buttons.
    for (TVornLabel* label : {lblReplace, lblSave})
        label->resize(label->sizeHint().width(), ChoiceHeight);

    // 5. The buttons.
    btnOk->setText(lt::FileExistsOkCaption());
    btnOk->setToolTip(TooltipPartOf(lt::FileExistsOkHint()));
    btnCancel->setText(lt::CancelCaption());
    btnCancel->setToolTip(TooltipPartOf(lt::FileExistsCancelHint()));
}

void TfrmFileExists::FormShow()
{
    // The title is set on every show.
    setTitleText(lt::ProgramTitle());
}

void TfrmFileExists::showEvent(QShowEvent* event)
{
    FormShow();
    // The title text is set before the base class shows the window.
    KitWindow::showEvent(event);
}

void TfrmFileExists::FormActivate()
{
    // Pending events are handled before the beep. This runs on every activation, not only the
    // first, so each one beeps and emits the signal.
    QCoreApplication::processEvents();
    SystemBeep(ExclamationBeep);
    emit activationBeeped();
}

bool TfrmFileExists::event(QEvent* event)
{
    // The base class handles the event first, and activation is acted on afterwards.
    const bool handled = KitWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TfrmFileExists::keyPressEvent(QKeyEvent* event)
{
    // Esc closes like Cancel, and the result stays Cancelled.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        CloseClick();
        return;
    }
    KitWindow::keyPressEvent(event);
}

void TfrmFileExists::WhatToDoClick()
{
    const auto* label = qobject_cast<TVornLabel*>(sender());
    // A disabled label does nothing, such as the replace label for a read-only file.
    if (!label || !label->isEnabled())
        return;
    if (label->tag() == SaveTag)
        rdbSave->setChecked(true);
    else if (label->tag() == ReplaceTag)
        rdbReplace->setChecked(true);
}

void TfrmFileExists::btnOkClick()
{
    // Anything other than a checked replace button counts as the different name.
    m_result = rdbReplace->isChecked() ? FileExistsResult::Replace : FileExistsResult::SaveWithDifferentName;
    close();
}

void TfrmFileExists::CloseClick()
{
    // Closing alone leaves m_result as it is, which is Cancelled unless OK set it.
    close();
}

FileExistsResult FileAlreadyExists(QWidget* owner, const QString& path)
{
    // All -1 means no owner, and the dialog is centred.
    OwnerRect over{-1, -1, -1, -1};
    if (owner) {
        const QRect outer = owner->window()->frameGeometry();
        // OwnerRect takes left, top, height, width, in that order.
        over = {outer.left(), outer.top(), outer.height(), outer.width()};
    }
    const QString fileName = QFileInfo(path).fileName();
    const bool readOnly = FileIsReadOnly(path);

    // Destroyed on every way out, an error while it shows included.
    auto dialog = std::make_unique<TfrmFileExists>(over, fileName, readOnly);
    if (owner) {
        // Forces the native window, so windowHandle() is not null when the transient parent is
        // set.
        dialog->winId();
        if (QWindow* ownerHandle = owner->window()->windowHandle())
            dialog->windowHandle()->setTransientParent(ownerHandle);
    }
    runModal(*dialog);
    // Lets events queued during the close run before the result is read and the dialog is
    // destroyed.
    QCoreApplication::processEvents();
    return dialog->result();
}
