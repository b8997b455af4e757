// The main window's menu bar, its commands and the memo's popup menu: the
// tree, the shortcuts and pictures, and the owner-drawn look of each part.

#include "mainwindow/uGlimmerset.h"

#include "kit/MenuImages.h"
#include "kit/VornMenus.h"
#include "kit/VornPopupItems.h"
#include "localisation/LangText.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/HintRelay.h"
#include "mainwindow/MenuBarTyping.h"
#include "mainwindow/MenuHints.h"
#include "mainwindow/SizeEdit.h"
#include "mainwindow/FontControls.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

namespace {

// The drop-down menus' own look: aqua selection, white gutter and items, the
// system's menu font.
constexpr QColor DropDownSelection{0x00, 0xFF, 0xFF};
// Given to each drop-down's own look as its MinItemWidth.
constexpr int DropDownMinItemWidth = 50;

// Creates an action owned by owner and named for lookup. A picture below 0 leaves it without an
// icon, and an empty shortcut leaves it without a shortcut.
QAction* menuItem(QObject* owner, const char* name, int picture, QKeySequence shortcut = {})
{
    auto* item = new QAction(owner);
    item->setObjectName(QString::fromLatin1(name));
    if (picture >= 0)
        item->setIcon(MenuIcon(picture));
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    return item;
}

// The title stays empty here. The menu and its bar entry (menuAction) get the same object name.
QMenu* topMenu(QMenuBar* bar, const char* name)
{
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void TfrmGlm::buildMenu()
{
    // EditCommands comes first because the Edit menu's items are its own actions. It serves both
    // the memo and the size edit.
    m_edit = new EditCommands(this);
    m_edit->addTarget(Memo);
    m_edit->addTarget(font->edSize);

    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    // Kept inside the window rather than in a platform menu bar, so the owner-drawn look below can
    // attach to it.
    mnMain->setNativeMenuBar(false);
    new MenuBarTyping(mnMain);

    mnFile = topMenu(mnMain, "mnFile");
    // mnOpen, mnLoad, mnSave, mnClear and mnInitial must already exist when this runs: they only
    // get pictures and places here.
    mnOpen->setIcon(MenuIcon(8));
    mnLoad->setIcon(MenuIcon(21));
    mnSave->setIcon(MenuIcon(9));
    mnExit = menuItem(this, "mnExit", 2, QKeySequence(Qt::ALT | Qt::Key_F4));
    mnFile->addActions({mnOpen, mnLoad, mnSave});
    mnFile->addSeparator();
    mnFile->addAction(mnExit);

    mnEdit = topMenu(mnMain, "mnEdit");
    // These are the very QAction objects of EditCommands, so their enabled state is whatever
    // EditCommands sets.
    mnUndo = m_edit->Action_Undo;
    mnCut = m_edit->Action_Cut;
    mnCopy = m_edit->Action_Copy;
    mnPaste = m_edit->Action_Paste;
    mnDelete = m_edit->Action_Delete;
    mnSelectAll = m_edit->Action_Select;
    // Each pair is an item and its MenuIcon picture number.
    const std::pair<QAction*, int> editPictures[] = {{mnUndo, 15}, {mnCut, 16}, {mnCopy, 17},
                                                     {mnPaste, 18}, {mnDelete, 14}, {mnSelectAll, 19}};
    for (const auto& [item, picture] : editPictures)
        item->setIcon(MenuIcon(picture));
    mnClear->setIcon(MenuIcon(13));
    mnClear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnEdit->addAction(mnUndo);
    mnEdit->addSeparator();
    mnEdit->addActions({mnCut, mnCopy, mnPaste, mnDelete, mnSelectAll});
    mnEdit->addSeparator();
    mnEdit->addAction(mnClear);

    mnOptions = topMenu(mnMain, "mnOptions");
    mnInitial->setIcon(MenuIcon(12));
    mnFonts = menuItem(this, "mnFonts", 11);
    mnOptions->addActions({mnInitial, mnFonts});
    mnOptions->addSeparator();
    // Check items: the menu's look draws their check mark in the gutter.
    mnTransparent = menuItem(this, "mnTransparent", -1);
    mnTransparent->setCheckable(true);
    mnHighDensity = menuItem(this, "mnHighDensity", -1);
    mnHighDensity->setCheckable(true);
    mnOptions->addActions({mnTransparent, mnHighDensity});

    // Everything after the bar's separator sits at its right end.
    mnMain->addSeparator();

    mnTools = topMenu(mnMain, "mnTools");
    mnLanguage = mnTools->addMenu(MenuIcon(5), QString());
    mnLanguage->setObjectName(QStringLiteral("mnLanguage"));
    mnLanguage->menuAction()->setObjectName(QStringLiteral("mnLanguage"));
    mnEnglish = menuItem(this, "mnEnglish", 6);
    // Each language item carries its language value as data.
    mnEnglish->setData(int(English));
    mnRussian = menuItem(this, "mnRussian", 7);
    mnRussian->setData(int(Russian));
    mnLanguage->addActions({mnEnglish, mnRussian});
    mnTools->addSeparator();
    mnParams = menuItem(this, "mnParams", 20);
    mnTools->addAction(mnParams);
    mnTools->addSeparator();
    mnSettings = menuItem(this, "mnSettings", SettingsPicture());
    mnTools->addAction(mnSettings);

    mnHelp = topMenu(mnMain, "mnHelp");
    mnFirstAid = menuItem(this, "mnFirstAid", 3);
    mnAbout = menuItem(this, "mnAbout", 4);
    mnHelp->addActions({mnFirstAid, mnAbout});

    // The shared look for the bar, then each drop-down its own.
    SharedVornMenu().AttachMenu(mnMain);
    // Every drop-down in the loop gets its own tVornMenu owned by this window, with the same
    // colours, system menu font and minimum width, attached through the menu's bar action. The bar
    // itself uses the shared look.
    QFont dropDownFont = QApplication::font("QMenu");
    for (QMenu* dropDown : {mnFile, mnEdit, mnOptions, mnTools, mnHelp}) {
        auto* look = new tVornMenu(this);
        look->SetSelectionColor(DropDownSelection);
        look->GutterColor = Qt::white;
        look->ItemColor = Qt::white;
        look->setFont(dropDownFont);
        look->MinItemWidth = DropDownMinItemWidth;
        look->AttachItem(dropDown->menuAction());
    }
    // Every menu, the language submenu included, asks EditCommands to update just before it shows,
    // so its items' states are current.
    for (QMenu* menu : {mnFile, mnEdit, mnOptions, mnTools, mnLanguage, mnHelp})
        connect(menu, &QMenu::aboutToShow, m_edit, &EditCommands::update);

    // The memo's popup: Copy, Paste, Delete, a line, Select All.
    pmMemo = new QMenu(this);
    pmMemo->setObjectName(QStringLiteral("pmMemo"));
    UsePopupItemLook(pmMemo);
    // Popup items are separate actions that mirror a command: triggering one triggers the command,
    // and its enabled state is copied at creation and on each changed signal.
    const std::pair<QAction**, QAction*> popupItems[] = {
        {&pmCopy, mnCopy}, {&pmPaste, mnPaste}, {&pmDelete, mnDelete}, {&pmSelect, mnSelectAll}};
    // Names are taken by position, so this array must stay in the same order as popupItems.
    const char* popupNames[] = {"pmCopy", "pmPaste", "pmDelete", "pmSelect"};
    int index = 0;
    for (const auto& [popup, command] : popupItems) {
        QAction* item = new QAction(command->icon(), QString(), pmMemo);
        item->setObjectName(QString::fromLatin1(popupNames[index++]));
        item->setEnabled(command->isEnabled());
        connect(item, &QAction::triggered, command, &QAction::trigger);
        connect(command, &QAction::changed, item, [item, command] { item->setEnabled(command->isEnabled()); });
        *popup = item;
    }
    pmMemo->addActions({pmCopy, pmPaste, pmDelete});
    pmMemo->addSeparator();
    pmMemo->addAction(pmSelect);

    // The hint of the highlighted menu item goes to the preview's status line.
    auto* menuHints = new MenuHints(mnMain, [this](const QString& hint) {
        // m_hints is checked on every call, so a hint that arrives while there is no relay is
        // dropped.
        if (m_hints)
            m_hints->showMenuHint(hint);
    });
    for (QMenu* menu : {mnFile, mnEdit, mnOptions, mnTools, mnLanguage, mnHelp, pmMemo})
        menuHints->watch(menu);

    // The toolkit's own edit menus never show.
    Memo->setContextMenuPolicy(Qt::PreventContextMenu);
    // Events of the memo's viewport go to this window's eventFilter.
    Memo->viewport()->installEventFilter(this);

    connect(mnOpen, &QAction::triggered, this, &TfrmGlm::mnOpenClick);
    connect(mnLoad, &QAction::triggered, this, &TfrmGlm::mnLoadClick);
    connect(mnExit, &QAction::triggered, this, &TfrmGlm::ExitClick);
    connect(mnFonts, &QAction::triggered, this, &TfrmGlm::mnFontsClick);
    connect(mnTransparent, &QAction::triggered, this, &TfrmGlm::mnTransparentClick);
    connect(mnHighDensity, &QAction::triggered, this, &TfrmGlm::mnHighDensityClick);
    // Both language items share LanguageClick, which is told which action fired.
    connect(mnEnglish, &QAction::triggered, this, [this] { LanguageClick(mnEnglish); });
    connect(mnRussian, &QAction::triggered, this, [this] { LanguageClick(mnRussian); });
    connect(mnParams, &QAction::triggered, this, &TfrmGlm::mnParamsClick);
    connect(mnSettings, &QAction::triggered, this, &TfrmGlm::mnSettingsClick);
    connect(mnFirstAid, &QAction::triggered, this, &TfrmGlm::mnFirstAidClick);
    connect(mnAbout, &QAction::triggered, this, &TfrmGlm::mnAboutClick);
}
