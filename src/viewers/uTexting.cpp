/*
 * A text viewer window for parameter files. The constructor builds, top to bottom, a tool bar
 * (Close, Print, Load, Help), a raised line, a read-only memo on pale yellow, and a status line
 * holding the file path and a size grip; it also builds a Copy / Select all / Load popup.
 * LoadParameterText reads a file into the memo, records its path and enables Load.
 * ApplyViewerLanguage sets every text and then lays the buttons out from left to right, because
 * each button's width follows its caption; the Help panel is kept at the tool bar's right end by
 * an event filter that watches resizes. Print and Load do something only after the main window has
 * set the PrintDialog and LoadParameters callbacks.
 */
#include "viewers/uTexting.h"

#include "app/GlimmersetApplication.h"
#include "app/GlimmersetError.h"
#include "app/UserFileRead.h"
#include "kit/ButtonGlyphs.h"
#include "kit/HintPart.h"
#include "kit/KitLook.h"
#include "kit/MenuImages.h"
#include "kit/VornBitBtn.h"
#include "kit/VornCursor.h"
#include "kit/VornMessages.h"
#include "kit/VornPlacement.h"
#include "kit/VornPopupItems.h"
#include "localisation/CommandLineTexts.h"
#include "localisation/LanguageState.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"
#include "viewers/MemoPrinting.h"
#include "viewers/TextViewerRules.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSizeGrip>
#include <QStyle>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// Design pixel geometry of the tool bar: buttons 22 high sit 2 below the top of a 26-high bar, and
// the first button starts 10 from the left.
constexpr int ToolBarHeight = 26;
constexpr int ButtonTop = 2;
constexpr int ButtonHeight = 22;
constexpr int FirstButtonLeft = 10;
constexpr int BevelWidth = 2;
// Added to a caption's text width to give the button's width; for example, a 40-pixel caption
// makes a 72-pixel button.
constexpr int CaptionExtra = 32;
// Extra width the Help panel keeps to the right of its last bevel.
constexpr int HelpPanelExtra = 5;
// Margin on all four sides between the memo and the window's client area.
constexpr int MemoBorder = 5;
constexpr int StatusHeight = 18;
constexpr int StatusSpacer = 3;
constexpr int GripSide = 16;
// The system's tooltip colour, pale yellow.
constexpr QColor InfoBackground{255, 255, 225};

// Gives the widget one Latin-1 name as both its object name and its accessible name, and returns
// it so the call can wrap a new expression.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(QString::fromLatin1(name));
    return widget;
}

// A raised 1-pixel panel from y 1 to y 25, so it stands inside the 26-pixel bar with one pixel
// free above and below. Callers create most bevels at x 0; ApplyViewerLanguage moves them to their
// places.
QFrame* bevel(QWidget* parent, const char* name, int left, int width)
{
    auto* line = named(new QFrame(parent), name);
    line->setFrameStyle(QFrame::Panel | QFrame::Raised);
    line->setLineWidth(1);
    line->setGeometry(left, 1, width, ToolBarHeight - 2);
    return line;
}

// A flat tool button with one font, and separate colours and font style for the normal and hover
// states.
TVornBitBtn* toolButton(QWidget* parent, const char* name, const QColor& color, const QColor& hoverColor)
{
    auto* button = named(new TVornBitBtn(parent), name);
    button->setFlat(true);
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    button->setFontStyleMove(HoverFontStyle::of(button->font()));
    button->setFontColor(color);
    button->setFontColorMove(hoverColor);
    return button;
}

// The caption, the tooltip and the width the caption needs; the button keeps its place.
void labelButton(TVornBitBtn* button, const QString& caption, const QString& tooltip)
{
    button->setText(caption);
    button->setToolTip(TooltipPartOf(tooltip));
    // Only the size changes; for example, a caption measuring 50 pixels gives an 82 by 22 button
    // at the same top-left.
    button->resize(TextWidthIn(caption, button->font()) + CaptionExtra, ButtonHeight);
}

}  // namespace

TfrmText::TfrmText(QWidget* parent)
    : KitWindow(parent)
{
    setObjectName(QStringLiteral("frmText"));
    // The window's own frame: a blue gradient, a yellow caption, resizable.
    KitFrameStyle frame;
    frame.gradientStart = QColor(0, 0, 255);
    frame.captionFont = designFont(QStringLiteral("Times New Roman"), 19, false, true);
    frame.captionColor = QColor(255, 255, 0);
    frame.resizable = true;
    frame.menuVariant = WindowMenuVariant::KeepSize;
    setFrameStyle(frame);
    // The same minimum is applied again in placeAtCreation, so a computed rectangle never makes
    // the window smaller than this.
    setMinimumSize(TextViewerMinimumSize);
    // The viewer sits beside the main window, which usually has the focus;
    // its tooltips show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    clientArea()->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));

    // Column from top to bottom: tool bar, line, memo area (the only part given stretch, so it
    // takes all spare height), status line.
    auto* column = new QVBoxLayout(clientArea());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    buildToolBar();
    column->addWidget(pnlTools);
    auto* line = named(new QFrame(clientArea()), "bvlTools");
    line->setFrameStyle(QFrame::HLine | QFrame::Raised);
    line->setFixedHeight(2);
    column->addWidget(line);

    auto* middle = new QWidget(clientArea());
    auto* frameLayout = new QVBoxLayout(middle);
    frameLayout->setContentsMargins(MemoBorder, MemoBorder, MemoBorder, MemoBorder);
    Texting = named(new QPlainTextEdit(middle), "Texting");
    Texting->setReadOnly(true);
    // Focus comes only from a click, so keyboard focus never moves onto the memo by tabbing; lines
    // are not wrapped and both scroll bars always show.
    Texting->setFocusPolicy(Qt::ClickFocus);
    Texting->setLineWrapMode(QPlainTextEdit::NoWrap);
    Texting->setTabChangesFocus(false);
    Texting->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Texting->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Texting->setFont(designFont(QStringLiteral("MS Sans Serif"), 13));
    QPalette memoPalette = Texting->palette();
    // The same colours go into all three colour groups, so the memo stays black on yellow when the
    // window is inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        memoPalette.setColor(group, QPalette::Base, InfoBackground);
        memoPalette.setColor(group, QPalette::Text, Qt::black);
    }
    Texting->setPalette(memoPalette);
    // The built-in menu is off; a right-button release on the viewport is caught in eventFilter,
    // which shows pmTexting instead.
    Texting->setContextMenuPolicy(Qt::NoContextMenu);
    // A read-only page: the arrow, not the text cursor.
    SetProgramCursor(Texting->viewport(), cur3DArrow);
    Texting->viewport()->installEventFilter(this);
    frameLayout->addWidget(Texting);
    column->addWidget(middle, 1);

    pnlStatus = named(new QFrame(clientArea()), "pnlStatus");
    pnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlStatus->setFixedHeight(StatusHeight);
    auto* status = new QHBoxLayout(pnlStatus);
    status->setContentsMargins(StatusSpacer, 0, 0, 0);
    status->setSpacing(0);
    lblPath = named(new QLabel(pnlStatus), "lblPath");
    lblPath->setFont(designFont(QStringLiteral("Tahoma"), 13));
    setTextColor(lblPath, Qt::black);
    lblPath->setMinimumWidth(0);
    // With Ignored width and a minimum of 0, the path text never widens the status line;
    // updatePathLine fits the text to whatever width the label is given.
    lblPath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(lblPath, 1);
    // Each resize of the label refits the path text (see eventFilter).
    lblPath->installEventFilter(this);
    auto* grip = new QSizeGrip(pnlStatus);
    grip->setFixedSize(GripSide, GripSide);
    status->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
    column->addWidget(pnlStatus);

    // The popup has to exist before ApplyViewerLanguage, which sets the texts of its actions.
    buildPopup();
    Texting->clear();
    resize(TextViewerDesignSize);
    ApplyViewerLanguage();
}

void TfrmText::buildToolBar()
{
    // Only btnClose gets its final x here; the other buttons and the bevels start at x 0, and
    // ApplyViewerLanguage places them once their captions give them widths.
    pnlTools = named(new QFrame(clientArea()), "pnlTools");
    pnlTools->setFixedHeight(ToolBarHeight);
    // Each resize of the tool bar moves the Help panel back to the right end (see eventFilter).
    pnlTools->installEventFilter(this);
    bevel(pnlTools, "bvlStart", 0, 4);

    btnClose = toolButton(pnlTools, "btnClose", QColor(255, 0, 0), QColor(255, 0, 255));
    btnClose->setGlyph(ButtonGlyph(GlyphAbort));
    btnClose->move(FirstButtonLeft, ButtonTop);
    bvlClose = bevel(pnlTools, "bvlClose", 0, BevelWidth);

    btnPrint = toolButton(pnlTools, "btnPrint", QColor(0, 0, 128), QColor(0, 0, 255));
    btnPrint->setPicture(MenuIcon(10), QSize(MenuImageSize, MenuImageSize));
    bvlPrint = bevel(pnlTools, "bvlPrint", 0, BevelWidth);

    btnLoad = toolButton(pnlTools, "btnLoad", QColor(0, 128, 0), QColor(0, 0, 255));
    btnLoad->setPicture(MenuIcon(21), QSize(MenuImageSize, MenuImageSize));
    // Load stays disabled until LoadParameterText has a file; the popup's Load item follows the
    // same rule.
    btnLoad->setEnabled(false);
    bvlLoad = bevel(pnlTools, "bvlLoad", 0, BevelWidth);

    // The Help button and its bevels live in a panel of their own, so the whole group can be moved
    // as one by placeHelpPanel.
    pnlHelp = named(new QFrame(pnlTools), "pnlHelp");
    bvlHelpLeft = bevel(pnlHelp, "bvlHelpLeft", 0, BevelWidth);
    btnHelp = toolButton(pnlHelp, "btnHelp", QColor(128, 128, 0), QColor(0, 128, 0));
    btnHelp->setPicture(MenuIcon(3), QSize(MenuImageSize, MenuImageSize));
    btnHelp->move(BevelWidth, ButtonTop);
    bvlHelp = bevel(pnlHelp, "bvlHelp", 0, BevelWidth);

    // Close only hides the window; the memo's text and the path are kept.
    connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmText::btnPrintClick);
    connect(btnLoad, &QPushButton::clicked, this, &TfrmText::btnLoadClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmText::btnHelpClick);
}

void TfrmText::buildPopup()
{
    pmTexting = named(new QMenu(this), "pmTexting");
    UsePopupItemLook(pmTexting);
    pmCopy = pmTexting->addAction(MenuIcon(17), QString());
    pmCopy->setObjectName(QStringLiteral("pmCopy"));
    pmCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    pmSelect = pmTexting->addAction(MenuIcon(19), QString());
    pmSelect->setObjectName(QStringLiteral("pmSelect"));
    pmSelect->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    pmTexting->addSeparator();
    pmLoad = pmTexting->addAction(MenuIcon(21), QString());
    pmLoad->setObjectName(QStringLiteral("pmLoad"));
    pmLoad->setEnabled(false);
    connect(pmLoad, &QAction::triggered, this, &TfrmText::btnLoadClick);
    // The viewer's own edit commands: their shortcuts act on its memo wherever
    // the focus is inside the viewer.
    for (QAction* action : {pmCopy, pmSelect}) {
        // Added to the window with a window-wide context, so Ctrl+C and Ctrl+A work even while the
        // popup is closed.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(pmCopy, &QAction::triggered, Texting, &QPlainTextEdit::copy);
    connect(pmSelect, &QAction::triggered, Texting, &QPlainTextEdit::selectAll);
    // Copy is enabled only with a selection, and Select all only when the memo has text; the check
    // runs on every selection or text change and once now for the empty memo.
    const auto updateCommands = [this] {
        pmCopy->setEnabled(Texting->textCursor().hasSelection());
        pmSelect->setEnabled(!Texting->document()->isEmpty());
    };
    connect(Texting, &QPlainTextEdit::selectionChanged, this, updateCommands);
    connect(Texting, &QPlainTextEdit::textChanged, this, updateCommands);
    updateCommands();
}

void TfrmText::placeAtCreation(QSize mainWindowSize)
{
    // The size is raised to the minimum one dimension at a time; for example, a computed width
    // below the minimum becomes the minimum while the height is kept.
    const QRect rect = textViewerRect(WorkArea(), mainWindowSize);
    resize(rect.size().expandedTo(TextViewerMinimumSize));
    move(rect.topLeft());
}

void TfrmText::LoadParameterText(const QString& path)
{
    // A named pipe or a device is refused before it is opened: the window
    // never waits on a file that may never give anything.
    const UserFileReading file = readUserFile(path, MaxViewerBytes, CurrentLanguage());
    // The error is thrown before anything is changed, so the memo, the path and the Load commands
    // keep their earlier state.
    if (file.status != UserFileReading::Status::Read)
        throw GlimmersetError(lt::ReadWhereFile().arg(QDir::toNativeSeparators(path), file.error));
    // Tab stops are set from the memo's font before the text goes in.
    QTextOption option = Texting->document()->defaultTextOption();
    option.setTabArray(viewerTabStopPixels(Texting->font()));
    Texting->document()->setDefaultTextOption(option);
    // If reading stopped at MaxViewerBytes, viewerLinesOf is given the file's full size on disk;
    // otherwise it gets the number of bytes read.
    const qint64 fileSize = file.truncated ? QFileInfo(path).size() : file.bytes.size();
    Texting->setPlainText(viewerLinesOf(file.bytes, file.truncated, fileSize, CurrentLanguage()).join(QChar(u'\n')));
    // A non-empty path makes holdsText true, which btnLoadClick requires.
    m_path = path;
    btnLoad->setEnabled(true);
    pmLoad->setEnabled(true);
    updatePathLine();
    show();
}

void TfrmText::ApplyViewerLanguage()
{
    // Each button starts at the right edge of the bevel before it, and each bevel sits at its
    // button's right edge. For example, btnClose at 10 and 72 wide puts bvlClose at 82, and
    // btnPrint at 84.
    setTitleText(lt::TextViewerTitle());
    labelButton(btnClose, lt::CloseCaption(), lt::ClickHereTo() + lt::CloseWindowHintEnd() + QStringLiteral(" |"));
    bvlClose->move(btnClose->x() + btnClose->width(), bvlClose->y());
    labelButton(btnPrint, lt::btnPrintCaption(), lt::ClickHereTo() + lt::btnPrintHintEnd() + QStringLiteral(" |"));
    btnPrint->move(bvlClose->x() + bvlClose->width(), ButtonTop);
    bvlPrint->move(btnPrint->x() + btnPrint->width(), bvlPrint->y());
    labelButton(btnLoad, lt::btnLoadCaption(), lt::ClickHereTo() + lt::ViewerLoadHint() + QStringLiteral(" |"));
    btnLoad->move(bvlPrint->x() + bvlPrint->width(), ButtonTop);
    bvlLoad->move(btnLoad->x() + btnLoad->width(), bvlLoad->y());
    labelButton(btnHelp, lt::HelpCaption(), QString());
    bvlHelp->move(btnHelp->x() + btnHelp->width(), bvlHelp->y());
    // Runs after bvlHelp has moved, since the panel's width is measured to bvlHelp's right edge.
    placeHelpPanel();

    pmCopy->setText(lt::mnCopy.caption());
    pmCopy->setToolTip(lt::mnCopy.hint());
    pmSelect->setText(lt::ViewerSelectAllCaption());
    pmSelect->setToolTip(lt::ViewerSelectAllHint());
    pmLoad->setText(lt::ViewerLoadCaption());
    pmLoad->setToolTip(lt::ViewerLoadHint());
}

void TfrmText::placeHelpPanel()
{
    // Example: a 60-pixel Help button at x 2 puts bvlHelp at 62 with its right edge at 64, so the
    // panel is 69 wide; in a 500-pixel tool bar it starts at 431.
    const int width = bvlHelp->x() + bvlHelp->width() + HelpPanelExtra;
    pnlHelp->setGeometry(pnlTools->width() - width, 0, width, ToolBarHeight);
}

void TfrmText::updatePathLine()
{
    // The shown text and the tooltip both come from pathLineFor, for the label's current font and
    // width.
    const PathLine line = pathLineFor(m_path, lblPath->font(), lblPath->width());
    lblPath->setText(line.shown);
    lblPath->setToolTip(TooltipPartOf(line.tooltip));
}

void TfrmText::btnPrintClick()
{
    // Without a dialog callback the button does nothing. A null printer from the dialog means
    // nothing is printed.
    if (!PrintDialog)
        return;
    // Output errors are reported by the printing itself; anything else is
    // reported here and goes no further.
    runReportingErrors(this, [this] {
        if (QPrinter* printer = PrintDialog())
            PrintMemoText(this, *Texting, *printer);
    });
}

void TfrmText::btnLoadClick()
{
    // Needs both the main window's callback and a loaded file; otherwise the click is ignored.
    if (LoadParameters && holdsText())
        LoadParameters(m_path);
}

void TfrmText::btnHelpClick()
{
    ShowMessageBoxOver(this, lt::ViewerCopyMessage(), MessageInformation, false);
}

bool TfrmText::event(QEvent* event)
{
    // Only on the first activation the path line is refitted, because the label has its real width
    // by then; later activations go straight to the base class.
    if (event->type() == QEvent::WindowActivate && !m_activatedOnce) {
        m_activatedOnce = true;
        updatePathLine();
        QCoreApplication::processEvents();
    }
    return KitWindow::event(event);
}

bool TfrmText::eventFilter(QObject* watched, QEvent* event)
{
    // The Help button stays at the tool bar's right end, the path line fits its panel.
    if (event->type() == QEvent::Resize) {
        // pnlHelp is checked because a resize can arrive before buildToolBar has created it.
        if (watched == pnlTools && pnlHelp)
            placeHelpPanel();
        else if (watched == lblPath)
            updatePathLine();
    }
    if (Texting && watched == Texting->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The popup opens only when the memo has text, but the release is consumed either way,
            // so the memo never handles a right-button release.
            if (!Texting->document()->isEmpty())
                pmTexting->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return KitWindow::eventFilter(watched, event);
}

void TfrmText::keyPressEvent(QKeyEvent* event)
{
    // Esc hides the window, like the Close button; the event goes no further.
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    KitWindow::keyPressEvent(event);
}

