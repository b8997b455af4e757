/*
 * Builds and runs the modal fonts viewer. The constructor sets the frame style, creates the
 * widgets in buildControls, then sizes the window for the busy text in FormCreate. Each show
 * switches to the busy layer. FormActivate runs once, triggered by activation or a zero-delay
 * timer. It paints the busy text, fills RichEdit through BuildFontList, resizes the window and
 * switches to the list layer with the start line selected. A right-button release in the list
 * opens a popup for the caret's line. Its paste item stores the chosen index in m_result and
 * closes the window, and ShowFontsViewer returns that index.
 */
#include "viewers/uFonts.h"

#include "kit/ButtonGlyphs.h"
#include "kit/HintPart.h"
#include "kit/KitLook.h"
#include "kit/KitModal.h"
#include "kit/KitWindowMenu.h"
#include "kit/MenuImages.h"
#include "kit/PaletteColors.h"
#include "kit/ShadowedLabel.h"
#include "kit/VornBitBtn.h"
#include "kit/VornCursor.h"
#include "kit/VornMessages.h"
#include "kit/VornPlacement.h"
#include "kit/VornPopupItems.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"
#include "viewers/FontList.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {
using namespace palette;

// Margin on every side of the list inside pnlBorder, and the left margin of the button row.
constexpr int ListBorder = 7;
constexpr int ButtonRowHeight = 32;
constexpr QSize HelpButtonSize{75, 25};
constexpr QSize CloseButtonSize{85, 25};
constexpr int GripSide = 16;
// Pictures of the menu image list: Fonts, Paste, First Aid.
constexpr int FontsPicture = 11;
constexpr int PastePicture = 18;
constexpr int HelpPicture = 3;

// Base colour of the list's background.
const QColor TooltipYellow(0xFF, 0xFF, 0xE1);

// The busy text's shadow lies this far to the lower right.
constexpr int BusyShadow = 2;

// Sets the object name and returns the same pointer, so creating a widget and naming it fit in one
// assignment.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

// The order matters: buildControls must run before FormCreate, which measures lblStarting's font
// and sets texts on the widgets buildControls creates.
TfrmFont::TfrmFont(const QStringList& fonts, const QString& longestName, int startIndex, int mainWindowWidth)
    : m_fonts(fonts)
    , m_longestName(longestName)
    , m_startIndex(startIndex)
    , m_mainWindowWidth(mainWindowWidth)
{
    setObjectName(QStringLiteral("frmFont"));
    KitFrameStyle style;
    style.gradientStart = Blue;
    style.captionFont = designFont(QStringLiteral("Times New Roman"), 19, false, true);
    style.captionColor = Qt::white;
    style.resizable = true;
    style.menuVariant = WindowMenuVariant::KeepSize;
    setFrameStyle(style);
    clientArea()->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    buildControls();
    FormCreate();
}

void TfrmFont::buildControls()
{
    auto* column = new QVBoxLayout(clientArea());
    column->setContentsMargins(0, 0, 0, 0);
    // The stack holds the busy layer and the list layer, and only one is visible at a time;
    // FormShow and FormActivate switch between them.
    layers = named(new QStackedWidget(clientArea()), "layers");
    column->addWidget(layers);

    // The busy layer: the text in the middle of the whole window.
    pnlStarting = named(new QWidget, "pnlStarting");
    auto* busy = new QVBoxLayout(pnlStarting);
    busy->setContentsMargins(0, 0, 0, 0);
    lblStarting = named(new ShadowedLabel(pnlStarting), "lblStarting");
    lblStarting->setFont(designFont(QStringLiteral("Times New Roman"), 64, false, true));
    lblStarting->setTextColor(Purple);
    lblStarting->setShadow(Yellow, BusyShadow, ShadowPosition::RightBottom);
    lblStarting->setAlignment(Qt::AlignCenter);
    busy->addWidget(lblStarting);
    layers->addWidget(pnlStarting);

    // The list layer: the view inside its border, the buttons under it.
    pnlViewer = named(new QWidget, "pnlViewer");
    auto* viewer = new QVBoxLayout(pnlViewer);
    viewer->setContentsMargins(0, 0, 0, 0);
    viewer->setSpacing(0);
    pnlBorder = named(new QFrame(pnlViewer), "pnlBorder");
    auto* border = new QVBoxLayout(pnlBorder);
    border->setContentsMargins(ListBorder, ListBorder, ListBorder, ListBorder);
    // The list is read-only but selectable, so the caret can mark the line that the right-click
    // popup acts on.
    RichEdit = named(new QTextEdit(pnlBorder), "RichEdit");
    RichEdit->setReadOnly(true);
    RichEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The built-in context menu is off because right clicks are taken by eventFilter on the
    // viewport.
    RichEdit->setContextMenuPolicy(Qt::NoContextMenu);
    RichEdit->setTabChangesFocus(false);
    {
        QPalette pal = RichEdit->palette();
        pal.setColor(QPalette::Base, TooltipYellow);
        RichEdit->setPalette(pal);
    }
    // Mouse events arrive at the viewport, not at the QTextEdit itself, so the filter goes there.
    RichEdit->viewport()->installEventFilter(this);
    border->addWidget(RichEdit);
    viewer->addWidget(pnlBorder, 1);

    pnlButtons = named(new QWidget(pnlViewer), "pnlButtons");
    pnlButtons->setFixedHeight(ButtonRowHeight);
    auto* row = new QHBoxLayout(pnlButtons);
    row->setContentsMargins(ListBorder, 0, 0, 0);
    row->setSpacing(0);
    btnHelp = named(new TVornBitBtn(pnlButtons), "btnHelp");
    btnHelp->setFixedSize(HelpButtonSize);
    btnHelp->setFontColor(Olive);
    btnHelp->setFontColorMove(Teal);
    btnClose = named(new TVornBitBtn(pnlButtons), "btnClose");
    btnClose->setFixedSize(CloseButtonSize);
    btnClose->setFontColor(Red);
    btnClose->setFontColorMove(Fuchsia);
    for (TVornBitBtn* button : {btnHelp, btnClose}) {
        button->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
        // The hover style is derived from the font set on the line above, so the font must be set
        // first.
        button->setFontStyleMove(HoverFontStyle::of(button->font()));
        button->setFocusPolicy(Qt::NoFocus);
    }
    imgResize = named(new QSizeGrip(pnlButtons), "imgResize");
    imgResize->setFixedSize(GripSide, GripSide);
    row->addWidget(btnHelp);
    row->addStretch(1);
    row->addWidget(btnClose);
    row->addSpacing(4);
    row->addWidget(imgResize, 0, Qt::AlignBottom);
    viewer->addWidget(pnlButtons);
    layers->addWidget(pnlViewer);

    // Invisible holders of the two styles of the list.
    Label_Font_Title = named(new QLabel(this), "Label_Font_Title");
    Label_Font_Title->setFont(designFont(QStringLiteral("Tahoma"), 13));
    setTextColor(Label_Font_Title, Blue);
    Label_Font_Title->hide();
    Label_Font_Color = named(new QLabel(this), "Label_Font_Color");
    Label_Font_Color->setFont(clientArea()->font());
    setTextColor(Label_Font_Color, Qt::black);
    Label_Font_Color->hide();

    pmFonts = named(new QMenu(this), "pmFonts");
    UsePopupItemLook(pmFonts);
    pmFontName = pmFonts->addAction(MenuIcon(FontsPicture), QString());
    pmFontName->setObjectName(QStringLiteral("pmFontName"));
    pmFonts->setDefaultAction(pmFontName);
    pmSeparator = pmFonts->addSeparator();
    pmSeparator->setObjectName(QStringLiteral("pmSeparator"));
    pmPaste = pmFonts->addAction(MenuIcon(PastePicture), QString());
    pmPaste->setObjectName(QStringLiteral("pmPaste"));

    connect(pmPaste, &QAction::triggered, this, &TfrmFont::pmPasteClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmFont::btnHelpClick);
    // Closing with this button leaves m_result at -1, so ShowFontsViewer returns -1.
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmFont::FormCreate()
{
    // 1.-3. A small window for three lines of the busy text, centred.
    const qint64 extent = TextExtentIn(lt::FormationCaption.in(Russian), lblStarting->font());
    const QSize word(int(extent & 0xFFFF), int(extent >> 16));
    setMinimumSize(FontsViewerMinimumSize);
    // The start size never goes below the minimum size set just before.
    resize(FontsViewerStartSize(word).expandedTo(FontsViewerMinimumSize));
    move(PlaceOnWorkArea(WorkArea(), width(), height(), PlaceCenter, PlaceCenter));

    ApplyTexts();
    // 5. Move, Size, Close, then About.
    TrimSystemMenu(this, true);
}

void TfrmFont::ApplyTexts()
{
    pmPaste->setText(lt::FontsPasteNameItem());
    // Wait cursor over the busy surfaces, arrow over the passive panels, hand over the list and
    // the buttons.
    for (QWidget* waiting : std::initializer_list<QWidget*>{this, pnlStarting, lblStarting})
        SetProgramCursor(waiting, cur3DWait);
    for (QWidget* passive : std::initializer_list<QWidget*>{pnlViewer, pnlBorder, pnlButtons})
        SetProgramCursor(passive, cur3DArrow);
    for (QWidget* active : std::initializer_list<QWidget*>{RichEdit->viewport(), btnHelp, btnClose})
        SetProgramCursor(active, cur3DHand);

    lblStarting->setText(lt::FormationCaption() + QLatin1Char('\r') + lt::FontsPleaseWait());
    btnHelp->setText(lt::HelpCaption());
    const QPixmap help = MenuImage(HelpPicture);
    btnHelp->setPicture(QIcon(help), help.deviceIndependentSize().toSize());
    btnClose->setText(lt::CloseCaption());
    btnClose->setToolTip(TooltipPartOf(lt::ClickHereTo() + lt::CloseWindowHintEnd() + QStringLiteral(" |")));
    btnClose->setGlyph(ButtonGlyph(GlyphAbort));
}

void TfrmFont::FormShow()
{
    setTitleText(lt::FontsViewerTitle());
    // Every show returns to the busy layer, whichever layer was showing before.
    layers->setCurrentWidget(pnlStarting);
}

void TfrmFont::showEvent(QShowEvent* event)
{
    // FormShow runs before the base showEvent, so the title and busy layer are already set when
    // the window first appears.
    FormShow();
    KitWindow::showEvent(event);
    // Where the desktop gives no activation, the list is built all the same.
    QTimer::singleShot(0, this, &TfrmFont::FormActivate);
}

bool TfrmFont::event(QEvent* event)
{
    // The base handler runs first. FormActivate's own guard makes this path and the timer in
    // showEvent build the list only once between them.
    const bool handled = KitWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TfrmFont::FormActivate()
{
    // m_activated is set before the long work, so an activation delivered by processEvents below
    // re-enters and returns at once.
    if (m_activated || !isVisible())
        return;
    m_activated = true;
    // 1. The busy text goes on the screen before the long work starts.
    lblStarting->repaint();
    QCoreApplication::processEvents();
    emit buildingStarted();

    // 3. Whatever happens while building and arranging, the window ends at the top.
    struct EndAtTop {
        TfrmFont* window;
        ~EndAtTop() { window->move(window->x(), 0); }
    } endAtTop{this};

    // 2. The lines.
    FontNameStyle nameStyle;
    nameStyle.font = Label_Font_Title->font();
    // QFontInfo gives the size actually matched for the title font, and the font names are drawn
    // one point larger than that.
    nameStyle.font.setPointSizeF(QFontInfo(nameStyle.font).pointSizeF() + 1);
    nameStyle.color = Label_Font_Title->palette().color(QPalette::WindowText);
    BuildFontList(RichEdit, m_fonts, nameStyle, m_longestName, Label_Font_Color->palette().color(QPalette::WindowText));
    m_built = true;

    // 4.-5. Out of sight while it takes its full size beside the main window.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The window moves just below the bottom of the primary screen, so the resize is not seen. Its
    // x is now 0, so EndAtTop leaves it at x 0, y 0.
    move(0, (screen ? screen->geometry().height() : WorkArea().height()) + 1);
    SetProgramCursor(this, cur3DArrow);
    resize(FontsViewerPlace(WorkArea(), m_mainWindowWidth).size());

    // 6.-7. The list, with the main window's font at the top, selected.
    layers->setCurrentWidget(pnlViewer);
    // The start line is selected after the list layer is current.
    SelectLine(RichEdit, m_startIndex);
    emit listShown();
}

bool TfrmFont::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RichEdit->viewport()) {
        // Press, double click and release of the right button are all swallowed, so the editor
        // never moves the caret for them. Only the release opens the popup.
        const bool button = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
                            || event->type() == QEvent::MouseButtonRelease;
        auto* mouse = button ? static_cast<QMouseEvent*>(event) : nullptr;
        if (mouse && mouse->button() == Qt::RightButton) {
            // The right button does not move the caret: the popup is for the
            // line the user selected before.
            if (event->type() == QEvent::MouseButtonRelease)
                popupAtCaret(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return KitWindow::eventFilter(watched, event);
}

bool TfrmFont::popupAtCaret(const QPoint& globalPos)
{
    const int line = CaretLine(RichEdit);
    // The empty line after the last font names none: nothing to offer there.
    if (PasteResult(line, int(m_fonts.size())) < 0)
        return false;
    m_popupLine = line;
    // The line is stored on the paste action and read back in pmPasteClick, so the paste uses the
    // line the popup was opened for even if the caret moves afterwards.
    pmPaste->setData(line);
    pmFontName->setText(FontNameOfLine(RichEdit->document()->findBlockByNumber(line).text()));
    pmFonts->popup(globalPos);
    return true;
}

void TfrmFont::pmPasteClick()
{
    // When the popup was never opened the action holds no data and -1 is passed. A negative result
    // from PasteResult leaves m_result unchanged.
    const int chosen = PasteResult(pmPaste->data().isValid() ? pmPaste->data().toInt() : -1, int(m_fonts.size()));
    if (chosen < 0)
        return;  // not a line of the list: nothing is pasted, the viewer stays
    m_result = chosen;
    // Closing ends runModal, after which ShowFontsViewer reads m_result.
    close();
}

void TfrmFont::btnHelpClick() { ShowMessageBoxOver(this, lt::FontsHelpMessage(), MessageInformation, false); }

void TfrmFont::keyPressEvent(QKeyEvent* event)
{
    // Escape closes without touching m_result, the same as the Close button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    KitWindow::keyPressEvent(event);
}

int ShowFontsViewer(QWidget* mainWindow, const QStringList& fonts, const QString& longestName, int startIndex)
{
    // The width of the main window's top-level frame, decorations included, or 0 when there is no
    // main window.
    const int mainWidth = mainWindow ? mainWindow->window()->frameGeometry().width() : 0;
    // Freed on every way out, an error during the modal run included.
    auto viewer = std::make_unique<TfrmFont>(fonts, longestName, startIndex, mainWidth);
    runModal(*viewer);
    // The result is read while the viewer still exists; the unique_ptr frees it on return.
    return viewer->result();
}
