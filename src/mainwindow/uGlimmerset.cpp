/*
 * Builds and runs the main window. The constructor makes the menu actions, the controls in fixed
 * design places, the menu and the signal connections, then places the window. The preview and the
 * text viewer are built lazily by maker functions, which viewWindow and textViewer each call at
 * most once. The handlers keep the current picture parameters in m_params and push each change to
 * the preview's label; FlagGuard holds Updating or Resetting for as long as a handler changes
 * other controls. The first show adjusts the lists and colour editors, and the first activation
 * sets FormReady, shows the preview and loads any file waiting to be loaded.
 */
#include "mainwindow/uGlimmerset.h"

#include "app/GlimmersetApplication.h"
#include "app/SettingsValues.h"
#include "app/uData.h"
#include "app/uUnit.h"
#include "kit/ShowAboutHook.h"
#include "kit/VornAbout.h"
#include "kit/VornBitBtn.h"
#include "kit/VornLoading.h"
#include "kit/VornPlacement.h"
#include "localisation/VornLanguageEx.h"
#include "mainwindow/ColorBox.h"
#include "mainwindow/ColorDialogRun.h"
#include "mainwindow/ControlLook.h"
#include "mainwindow/FlagGuard.h"
#include "mainwindow/FontControls.h"
#include "mainwindow/FontNameBox.h"
#include "mainwindow/GroupPanel.h"
#include "mainwindow/HintRelay.h"
#include "mainwindow/MemoEdit.h"
#include "mainwindow/ParameterFileDrops.h"
#include "mainwindow/ShadowControls.h"
#include "mainwindow/SizeEdit.h"
#include "mainwindow/WindowPictures.h"
#include "picture/LabelLook.h"
#include "picture/OpenCommand.h"
#include "picture/PreviewPanel.h"
#include "picture/SaveCommand.h"
#include "picture/ScreenMetrics.h"
#include "picture/uViewing.h"
#include "viewers/uFonts.h"
#include "viewers/uTexting.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// Places in the main panel, which fills the client area; its border is 5
// pixels inside the 1-pixel line under the menu.
constexpr int PanelLeft = 6;
constexpr int PanelWidth = 454;
constexpr QRect MemoPlace{PanelLeft, 6, PanelWidth, 72};
constexpr int Spacer = 13;
// Each group starts Spacer pixels below the one above it. A QRect's bottom is top + height - 1, so
// the memo ends at 77, TextPlace runs from 91 to 276, and LowerTop is 290.
constexpr QRect TextPlace{PanelLeft, MemoPlace.bottom() + 1 + Spacer, PanelWidth, 186};
constexpr int LowerTop = TextPlace.bottom() + 1 + Spacer;
constexpr QRect ShadowPlace{PanelLeft, LowerTop, 222, 154};
// The background group is flush with the panel's right edge: its left is 6 + 454 - 222 = 238. It
// ends at 413, so BottomPlace starts at 414.
constexpr QRect BackgroundPlace{PanelLeft + PanelWidth - 222, LowerTop, 222, 124};
constexpr QRect BottomPlace{BackgroundPlace.left(), BackgroundPlace.bottom() + 1, 222, 31};
// FontColorPlace is in grbText's own coordinates. Its left is 454 - 5 - 215 = 234, which leaves 5
// pixels to the group's right edge.
constexpr QRect FontColorPlace{PanelWidth - 5 - 215, 52, 215, 128};

// The memo's text with its lines joined by CR LF, every character as typed.
QString memoText(const QPlainTextEdit& memo)
{
    // The raw text keeps paragraph and line separators as characters, and each one becomes CR LF,
    // so "a", a break and "b" become "a\r\nb".
    const QString text = memo.document()->toRawText();
    QString joined;
    // Reserves about one extra character per 16 for the second character of each line break.
    joined.reserve(text.size() + text.size() / 16);
    for (QChar c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            joined.append(QLatin1String("\r\n"));
        else
            joined.append(c);
    }
    return joined;
}

GroupPanel* parameterGroup(const char* name, QWidget* parent, QRect place)
{
    // All parameter groups share one caption font and the purple caption colour; only the main
    // text group uses its own.
    auto* group = new GroupPanel(QString::fromLatin1(name), designFont(QStringLiteral("Tahoma"), 13, true),
                                 QColor(0x80, 0x00, 0x80), parent);
    group->setGeometry(place);
    return group;
}

// The inner panel of a group: bottom-aligned, shorter by the edge width.
QWidget* innerPanel(const char* name, GroupPanel* group, int height)
{
    auto* panel = new QWidget(group);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAccessibleName(QString::fromLatin1(name));
    // The panel spans the full inner width between the two edges, with its bottom EdgeWidth above
    // the group's bottom, so it starts at group height - EdgeWidth - height.
    panel->setGeometry(EdgeWidth, group->height() - EdgeWidth - height, group->width() - 2 * EdgeWidth, height);
    return panel;
}

// Save and Exit stay bold under the mouse; only their colour changes. They
// take the keyboard focus by Tab, as the main window's other controls do.
TVornBitBtn* hoverButton(const char* name, const QIcon& picture, const QColor& color, const QColor& hoverColor,
                         QWidget* parent)
{
    auto* button = new TVornBitBtn(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setPicture(picture, QSize(WindowPictureSide, WindowPictureSide));
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 11, true));
    button->setFontColor(color);
    button->setFontColorMove(hoverColor);
    button->setFontStyleMove(HoverFontStyle::of(button->font()));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

TfrmGlm::TfrmGlm(QWidget* parent)
    : KitWindow(parent)
{
    setObjectName(QStringLiteral("frmGlm"));
    // The save and open commands are owned here and live as long as the window.
    m_save = std::make_unique<SaveCommand>(saveStepsOver(this));
    m_open = std::make_unique<OpenCommand>(this);
    setAccessibleName(ProductName);
    // m_params starts at the initial parameters, the same values mnInitialClick later restores.
    m_params = initialParams();
    // F1 and a double click on any window's title bar open About over this window.
    ShowAboutHookSlot() = [this] { ShowAboutOver(this, ProgramVersion, ProgramYears, false); };
    // ColorDialog and FontsViewer are hooks used elsewhere; both open their dialogs over this
    // window.
    ColorDialog = [this](Color start) { return runColorDialog(this, start); };
    // The fonts viewer gets the font-name list's entries in their current order, the longest name
    // and the index to start on.
    FontsViewer = [this](int currentIndex) {
        QStringList fonts;
        for (int i = 0; i < font->cmbFontName->count(); ++i)
            fonts << font->cmbFontName->itemText(i);
        return ShowFontsViewer(this, fonts, font->cmbFontName->longestFontName(), currentIndex);
    };

    mnOpen = new QAction(this);
    mnOpen->setObjectName(QStringLiteral("mnOpen"));
    mnOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addAction(mnOpen);  // the shortcut works from anywhere in the window
    mnLoad = new QAction(this);
    mnLoad->setObjectName(QStringLiteral("mnLoad"));
    mnLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(mnLoad);  // the shortcut works from anywhere in the window
    mnSave = new QAction(this);
    mnSave->setObjectName(QStringLiteral("mnSave"));
    mnSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addAction(mnSave);  // the shortcut works from anywhere in the window
    // Save, Clear and Initial start disabled. MemoChange enables the first two once there is text,
    // and finishEditing enables Initial after an edit.
    mnSave->setEnabled(false);
    mnClear = new QAction(this);
    mnClear->setObjectName(QStringLiteral("mnClear"));
    mnClear->setEnabled(false);
    mnInitial = new QAction(this);
    mnInitial->setObjectName(QStringLiteral("mnInitial"));
    mnInitial->setEnabled(false);

    KitFrameStyle frame = frameStyle();
    frame.gradientStart = QColor(0x00, 0x00, 0xFF);
    frame.captionFont = designFont(QStringLiteral("Times New Roman"), 19);
    frame.captionColor = Qt::white;
    frame.minimizeButton = true;
    frame.menuVariant = WindowMenuVariant::MainWindow;
    setFrameStyle(frame);

    // The controls must exist before the menu, the connections and the language pass, which all
    // refer to them.
    buildControls();
    buildMenu();
    setMenuBar(mnMain);
    connectHandlers();
    ApplyMainWindowLanguage();

    // A parameter file dropped anywhere on the window is loaded, over the
    // memo and the size edit too, which take dropped text otherwise.
    m_drops = new ParameterFileDrops(this, [this](const QString& path) { LoadParameterFile(path); });
    // The static_cast gives the initializer list a single element type.
    for (QWidget* target : {static_cast<QWidget*>(this), Memo->viewport(), static_cast<QWidget*>(font->edSize)})
        m_drops->watch(target);

    // The hint of the control under the mouse goes to the preview's status line.
    m_hints = std::make_unique<HintRelay>([this](const QString& longHint) { showHint(longHint); });

    // The size is fixed once the client area is set, and the outer size with its frame then
    // decides the placement.
    setClientSize(DesignClientSize);
    setFixedSize(size());
    // The stored place, pulled back into the work area when it lies off this
    // screen; without one, the bottom-right corner of the work area.
    const qint32 stored = StoredWindowPlaces().mainPosition;
    const QSize outer = frameGeometry().size();
    // -1 means no place was stored. Otherwise PlaceHigh and PlaceLow read back the two coordinates
    // that SaveWindowPlaces packed with PackPlace.
    if (stored != -1)
        move(KeepInWorkArea(WorkArea(), PlaceHigh(stored), PlaceLow(stored), outer.width(), outer.height()));
    else
        move(PlaceOnWorkArea(WorkArea(), outer.width(), outer.height(), PlaceRight, PlaceBottom));
}

TfrmGlm::~TfrmGlm()
{
    // Nothing may open About over a window that is gone.
    ShowAboutHookSlot() = nullptr;
}

void TfrmGlm::buildControls()
{
    // The design font set on the client area is inherited by every control that does not set its
    // own.
    clientArea()->setFont(designFont(QStringLiteral("MS Sans Serif"), 11));

    auto* column = new QVBoxLayout(clientArea());
    column->setContentsMargins(0, 0, 0, 0);
    pnlMain = new QWidget(clientArea());
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlMain->setAccessibleName(QStringLiteral("pnlMain"));
    // Because the panel has a fixed design size, the absolute places of the groups hold whatever
    // size the layout offers.
    pnlMain->setFixedSize(DesignClientSize);
    column->addWidget(pnlMain);

    auto* menuLine = new QFrame(pnlMain);
    menuLine->setObjectName(QStringLiteral("bvlMenu"));
    menuLine->setFrameStyle(QFrame::HLine | QFrame::Raised);
    menuLine->setGeometry(0, 0, DesignClientSize.width(), 1);

    Memo = new MemoEdit(pnlMain);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setAccessibleName(QStringLiteral("Memo"));
    Memo->setGeometry(MemoPlace);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab types a tab character in the memo instead of moving the focus.
    Memo->setTabChangesFocus(false);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setFont(designFont(QStringLiteral("Tahoma"), 13));
    QPalette memoPalette = Memo->palette();
    memoPalette.setColor(QPalette::Base, Qt::white);
    memoPalette.setColor(QPalette::Text, Qt::black);
    Memo->setPalette(memoPalette);

    grbText = new GroupPanel(QStringLiteral("grbText"), designFont(QStringLiteral("Times New Roman"), 16, true),
                             QColor(0x00, 0x00, 0xFF), pnlMain);
    grbText->setGeometry(TextPlace);
    // FontControls builds its row inside grbText, and the font colour group below shares that
    // group.
    font = new FontControls(grbText, this);

    grbFontColor = parameterGroup("grbFontColor", grbText, FontColorPlace);
    // The inner panel is just tall enough for one colour row and the scroll block, and it sits at
    // the group's bottom.
    pnlFontColor = innerPanel("pnlFontColor", grbFontColor, ColorEditor::RowHeight + ColorEditor::ScrollBlockHeight);
    m_fgEditor = new ColorEditor(ColorEditorKind::Text, grbFontColor, pnlFontColor, 0);

    grbShadow = parameterGroup("grbShadow", pnlMain, ShadowPlace);
    // The shadow panel holds the row of lists above the colour row and scroll block. The shadow
    // editor therefore starts RowHeight (26) down and stays hidden until ShadowParametersChange
    // sees a size other than 0.
    pnlShadow = innerPanel("pnlShadow", grbShadow, 2 * ShadowControls::RowHeight + ColorEditor::ScrollBlockHeight);
    shadow = new ShadowControls(pnlShadow);
    m_swEditor = new ColorEditor(ColorEditorKind::Shadow, grbShadow, pnlShadow, ShadowControls::RowHeight);
    m_swEditor->setEditorVisible(false);

    grbBackground = parameterGroup("grbBackground", pnlMain, BackgroundPlace);
    pnlBackground = innerPanel("pnlBackground", grbBackground, ColorEditor::RowHeight + ColorEditor::ScrollBlockHeight);
    m_bgEditor = new ColorEditor(ColorEditorKind::Background, grbBackground, pnlBackground, 0);

    // Each list starts on its initial colour.
    for (ColorEditor* editor : {m_fgEditor, m_bgEditor, m_swEditor}) {
        // Each list is filled before selecting, so the colour that m_params holds for its kind can
        // be found in it.
        editor->list->fill(-1);
        editor->list->selectColor(colorField(editor->kind()));
    }

    buildBottomRow();
}

void TfrmGlm::buildBottomRow()
{
    pnlBottom = new QWidget(pnlMain);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setAccessibleName(QStringLiteral("pnlBottom"));
    pnlBottom->setGeometry(BottomPlace);

    // The Open button sits between two 2-pixel bevels.
    auto* openFrame = new QFrame(pnlBottom);
    openFrame->setObjectName(QStringLiteral("pnlOpen"));
    openFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    openFrame->setLineWidth(2);
    // The frame is centred vertically: (31 - 26) / 2 = 2 pixels from the top of the row.
    openFrame->setGeometry(0, (BottomPlace.height() - 26) / 2, 27, 26);
    btnOpen = new QToolButton(openFrame);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    btnOpen->setAutoRaise(true);
    btnOpen->setIcon(windowPicture(QStringLiteral("open")));
    btnOpen->setIconSize(QSize(WindowPictureSide, WindowPictureSide));
    // The button sits inside the frame's 2-pixel line on every side: 27 - 4 = 23 wide and 26 - 4 =
    // 22 high.
    btnOpen->setGeometry(2, 2, 23, 22);
    // Open never takes the focus; Ctrl+O reaches it through mnOpen.
    btnOpen->setFocusPolicy(Qt::NoFocus);
    setClickCursor(btnOpen);

    pnlButtons = new QWidget(pnlBottom);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    pnlButtons->setAccessibleName(QStringLiteral("pnlButtons"));
    btnSave = hoverButton("btnSave", windowPicture(QStringLiteral("save")), QColor(0, 0, 255), QColor(0, 128, 128), pnlButtons);
    // Save starts disabled along with mnSave, and the changed connection keeps the two in step
    // after that.
    btnSave->setEnabled(false);
    btnExit = hoverButton("btnExit", windowPicture(QStringLiteral("exit")), QColor(255, 0, 0), QColor(255, 0, 255), pnlButtons);
}

void TfrmGlm::connectHandlers()
{
    connect(Memo, &QPlainTextEdit::textChanged, this, &TfrmGlm::MemoChange);
    connect(mnClear, &QAction::triggered, Memo, &QPlainTextEdit::clear);
    connect(mnInitial, &QAction::triggered, this, &TfrmGlm::mnInitialClick);
    connect(mnSave, &QAction::triggered, this, &TfrmGlm::mnSaveClick);
    // The buttons trigger their actions, so a shortcut and a click run the same handler.
    connect(btnOpen, &QToolButton::clicked, mnOpen, &QAction::trigger);
    connect(btnSave, &QPushButton::clicked, mnSave, &QAction::trigger);
    // QAction::changed fires on any property change of the action; the lambda copies only the
    // enabled state to the button.
    connect(mnSave, &QAction::changed, btnSave, [this] { btnSave->setEnabled(mnSave->isEnabled()); });
    connect(btnExit, &QPushButton::clicked, this, &TfrmGlm::ExitClick);

    connect(font, &FontControls::fontsViewerRequested, this, &TfrmGlm::mnFontsClick);
    connect(font, &FontControls::fontNameChosen, this, &TfrmGlm::cmbFontNameChange);
    connect(font->edSize, &QLineEdit::textChanged, this, &TfrmGlm::EditChange);
    connect(font->edSize, &SizeEdit::enterPressed, Memo, [this] { Memo->setFocus(); });
    connect(font, &FontControls::sizeUp, this, &TfrmGlm::btnSizeTopClick);
    connect(font, &FontControls::sizeDown, this, &TfrmGlm::btnSizeBottomClick);
    connect(font, &FontControls::styleClicked, this, &TfrmGlm::btnStyleClick);
    connect(font, &FontControls::alignmentClicked, this, &TfrmGlm::btnAlignmentClick);
    connect(font, &FontControls::charsetChosen, this, &TfrmGlm::cmbCharsetChange);

    connect(m_fgEditor, &ColorEditor::listChosen, this, &TfrmGlm::clbFG_ColorChange);
    connect(m_bgEditor, &ColorEditor::listChosen, this, &TfrmGlm::clbBG_ColorChange);
    connect(m_swEditor, &ColorEditor::listChosen, this, &TfrmGlm::clbSW_ColorChange);
    connect(m_fgEditor, &ColorEditor::scrollMoved, this, &TfrmGlm::scbFG_Change);
    connect(m_bgEditor, &ColorEditor::scrollMoved, this, &TfrmGlm::scbBG_Change);
    connect(m_swEditor, &ColorEditor::scrollMoved, this, &TfrmGlm::scbSW_Change);

    // Both shadow lists come through the single parametersChosen signal into one handler.
    connect(shadow, &ShadowControls::parametersChosen, this, &TfrmGlm::ShadowParametersChange);
}

void TfrmGlm::setCompanions(TfrmView* view, TfrmText* text)
{
    // Both pointers are cleared first so the getters below take the given windows through the new
    // makers and install their hooks.
    m_view = nullptr;
    m_text = nullptr;
    setCompanionMakers([view] { return view; }, [text] { return text; });
    viewWindow();
    textViewer();
}

void TfrmGlm::setCompanionMakers(std::function<TfrmView*()> makeView, std::function<TfrmText*()> makeText)
{
    m_makeView = std::move(makeView);
    m_makeText = std::move(makeText);
}

TfrmView* TfrmGlm::viewWindow()
{
    if (!m_view && m_makeView) {
        // std::exchange empties the maker before calling it, so each maker runs at most once. If
        // it returns null, the pointer stays null for good.
        m_view = std::exchange(m_makeView, nullptr)();
        // Parameter files dropped on the preview window are loaded too.
        if (m_view)
            m_drops->watch(m_view);
    }
    return m_view;
}

TfrmText* TfrmGlm::textViewer()
{
    if (!m_text && m_makeText) {
        m_text = std::exchange(m_makeText, nullptr)();
        if (m_text) {
            // The text viewer's print and load requests run through this window.
            m_text->PrintDialog = [this] { return runPrintDialog(); };
            m_text->LoadParameters = [this](const QString& path) { LoadParameterFile(path); };
        }
    }
    return m_text;
}

ColorEditor* TfrmGlm::colorEditor(ColorEditorKind kind) const
{
    switch (kind) {
    case ColorEditorKind::Text: return m_fgEditor;
    case ColorEditorKind::Background: return m_bgEditor;
    case ColorEditorKind::Shadow: return m_swEditor;
    }
    // This return is reached only by a value outside the three enumerators, and the text editor is
    // the fallback.
    return m_fgEditor;
}

bool TfrmGlm::event(QEvent* event)
{
    // Every activation reaches FormActivate, which acts only on the first one.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return KitWindow::event(event);
}

void TfrmGlm::showEvent(QShowEvent* event)
{
    KitWindow::showEvent(event);
    // FormShow runs once, after the base class has handled the first show.
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TfrmGlm::FormShow()
{
    setTitleText(lt::ProgramTitle());
    font->widenCharsetList();
    shadow->adjustAtFirstShow();
    for (ColorEditor* editor : {m_fgEditor, m_bgEditor, m_swEditor}) {
        // The editors are adjusted to their shown size before their scroll bars are set to the
        // colours in m_params.
        editor->adjustAtFirstShow();
        // FormReady is still false: the scroll bars' change events do nothing.
        editor->setColor(colorField(editor->kind()));
    }
}

void TfrmGlm::FormActivate()
{
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    // FormReady becomes true only here, so showHint passes nothing to the preview before the first
    // activation.
    FormReady = true;
    CloseSplash();
    if (TfrmView* view = viewWindow()) {
        view->enterPlaceholder();
        view->show();
        // Pending events, such as the preview's show, are handled before the preview's language is
        // applied.
        QCoreApplication::processEvents();
        view->applyLanguage();
    }
    // Showing the preview may have taken the activation; the user types here.
    activateWindow();
    Memo->setFocus();
    // The file named at start goes in once the activation has been handled:
    // a refused file is reported in a box of its own.
    if (!m_loadAtActivation.isEmpty())
        QTimer::singleShot(0, this, [this] { LoadParameterFile(std::exchange(m_loadAtActivation, QString())); });
}

void TfrmGlm::closeEvent(QCloseEvent* event)
{
    // When CloseQuery refuses, nothing is saved or hidden and the window stays open.
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    // FormReady is cleared before anything closes, so no more hints reach the preview.
    FormReady = false;
    SaveWindowPlaces();
    // Only the windows that were built can be on the screen.
    if (m_view)
        m_view->hide();
    if (m_text)
        m_text->hide();
    event->accept();
}

void TfrmGlm::SaveWindowPlaces()
{
    WindowPlaces places;
    // Each value packs two numbers: x and y for positions, width and height for the preview's
    // size. Without a preview, its fields keep the values WindowPlaces starts with.
    places.mainPosition = PackPlace(x(), y());
    if (TfrmView* view = viewWindow()) {
        places.viewPosition = PackPlace(view->x(), view->y());
        places.viewSize = PackPlace(view->width(), view->height());
    }
    // A settings file that cannot be written is reported; the program still ends.
    try {
        WriteWindowSettings(places);
    } catch (const std::exception& error) {
        reportUnhandledError(error, this);
    }
}

void TfrmGlm::ExitClick() { close(); }

bool TfrmGlm::inPlaceholder()
{
    const TfrmView* view = viewWindow();
    // This is false when there is no preview.
    return view && view->isPlaceholder();
}

void TfrmGlm::finishEditing(bool focusMemo)
{
    // Any finished edit makes Initial available, and mnInitialClick disables it again.
    mnInitial->setEnabled(true);
    if (focusMemo)
        Memo->setFocus();
}

void TfrmGlm::showHint(const QString& longHint)
{
    if (!FormReady)
        return;
    if (TfrmView* view = viewWindow())
        view->showHint(longHint);
}

// It returns a reference, so callers can write a colour straight into m_params.
Color& TfrmGlm::colorField(ColorEditorKind kind)
{
    switch (kind) {
    case ColorEditorKind::Text: return m_params.FontColor;
    case ColorEditorKind::Background: return m_params.BackgroundColor;
    case ColorEditorKind::Shadow: return m_params.ShadowColor;
    }
    return m_params.FontColor;
}

void TfrmGlm::applyColorToPreview(ColorEditorKind kind)
{
    TfrmView* view = viewWindow();
    if (!view)
        return;
    const Color color = colorField(kind);
    switch (kind) {
    case ColorEditorKind::Text: view->lblViewing.setFontColor(color); break;
    // The background colour goes to the preview's panel, not to its label.
    case ColorEditorKind::Background: view->setPanelColor(color); break;
    case ColorEditorKind::Shadow: view->lblViewing.setShadowColor(color); break;
    }
}

void TfrmGlm::applyFontToPreview()
{
    if (TfrmView* view = viewWindow())
        view->lblViewing.setFont(pictureFont(m_params, screenDotsPerInch()));
}

void TfrmGlm::refreshPreview()
{
    if (TfrmView* view = viewWindow())
        view->refresh();
}

void TfrmGlm::repaintPreview()
{
    if (TfrmView* view = viewWindow())
        view->repaintChanged();
}

void TfrmGlm::mnInitialClick()
{
    // Handlers reached from the control changes below, such as ShadowParametersChange while in a
    // placeholder, can call this again; Resetting turns those calls away.
    if (Resetting)
        return;
    {
        FlagGuard resetting(Resetting);
        font->cmbFontName->selectName(QStringLiteral("Tahoma"));
        font->pressStyleButtons(0);
        font->pressAlignment(int(TextAlignment::Left));
        font->cmbCharset->setCurrentIndex(DefaultCharsetIndex);

        // Only the picture parameters are reset, and m_params.Text keeps the memo's text.
        const TextImageParams initial = initialParams();
        m_params.FontName = initial.FontName;
        m_params.FontSize = initial.FontSize;
        m_params.FontStyle = initial.FontStyle;
        m_params.Alignment = initial.Alignment;
        m_params.FontCharset = initial.FontCharset;
        m_params.ShadowSize = initial.ShadowSize;
        m_params.ShadowPos = initial.ShadowPos;
        // The lists, the scroll bars and their read-outs all show the initial colours.
        m_params.FontColor = initial.FontColor;
        SetColorEditor(ColorEditorKind::Text, initial.FontColor);
        m_params.BackgroundColor = initial.BackgroundColor;
        SetColorEditor(ColorEditorKind::Background, initial.BackgroundColor);

        // Size index 0 means no shadow, so the position list and the shadow editor are hidden, as
        // ShadowParametersChange does for size 0.
        shadow->cmbShadow_Size->setCurrentIndex(0);
        shadow->cmbShadow_Pos->setVisible(false);
        shadow->cmbShadow_Pos->setCurrentIndex(0);
        m_params.ShadowColor = initial.ShadowColor;
        SetColorEditor(ColorEditorKind::Shadow, initial.ShadowColor);
        m_swEditor->setEditorVisible(false);

        if (TfrmView* view = viewWindow()) {
            // Both the outer and inner panels of the preview take the initial background colour.
            view->setOuterPanelColor(initial.BackgroundColor);
            view->setPanelColor(initial.BackgroundColor);
            PreviewLabel& label = view->lblViewing;
            label.setFont(pictureFont(m_params, screenDotsPerInch()));
            label.setFontColor(m_params.FontColor);
            label.setAlignment(m_params.Alignment);
        }
        // The size edit's text and its tag both get the initial size, so the spin button counts
        // from it.
        font->edSize->setText(QString::number(initial.FontSize));
        font->edSize->tag = initial.FontSize;
        if (TfrmView* view = viewWindow()) {
            PreviewLabel& label = view->lblViewing;
            label.setShadowColor(m_params.ShadowColor);
            label.setShadowSize(m_params.ShadowSize);
            label.setShadowPos(m_params.ShadowPos);
        }
        // A single refresh follows once all the preview's settings are in.
        refreshPreview();
    }
    // Initial is disabled after the guard is released, since nothing differs from the initial
    // parameters now.
    mnInitial->setEnabled(false);
    Memo->setFocus();
}

void TfrmGlm::MemoChange()
{
    if (ignoresEvents())
        return;
    FlagGuard updating(Updating);
    // The text is read with CR LF line breaks, and an empty memo leaves Clear and Save disabled.
    const QString text = memoText(*Memo);
    const bool hasText = !text.isEmpty();
    mnClear->setEnabled(hasText);
    mnSave->setEnabled(hasText);
    // While the preview shows its placeholder, all parameters are reset before the text goes in.
    if (inPlaceholder())
        mnInitialClick();
    m_params.Text = text;
    if (TfrmView* view = viewWindow())
        view->lblViewing.setText(text);
    // The preview is refreshed only after its label has the new text.
    refreshPreview();
}
