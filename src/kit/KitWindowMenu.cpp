/*
 * Finds a window's kit title bar and sets its window-menu variant or drops its close command, and
 * gives each menu item its text with the access key marked by an ampersand. A window without the
 * kit's frame is left untouched by every helper.
 */
#include "kit/KitWindowMenu.h"

#include "kit/KitTitleBar.h"

void TrimSystemMenu(QWidget* window, bool keepSize)
{
    if (KitTitleBar* bar = KitTitleBar::of(window))
        bar->setMenuVariant(keepSize ? WindowMenuVariant::KeepSize : WindowMenuVariant::Plain);
}

void TrimAboutWindowMenu(QWidget* window)
{
    if (KitTitleBar* bar = KitTitleBar::of(window))
        bar->setMenuVariant(WindowMenuVariant::NoAbout);
}

void TrimMainWindowMenu(QWidget* window)
{
    if (KitTitleBar* bar = KitTitleBar::of(window))
        bar->setMenuVariant(WindowMenuVariant::MainWindow);
}

void RemoveCloseCommand(QWidget* window)
{
    if (KitTitleBar* bar = KitTitleBar::of(window))
        bar->setCloseCommand(false);
}

// The text after the tab in Close shows in the menu's shortcut column; Separator has no text and
// gives an empty string.
QString WindowMenuItemText(WindowMenuItem item)
{
    switch (item) {
    case WindowMenuItem::Restore: return QStringLiteral("&Restore");
    case WindowMenuItem::Move: return QStringLiteral("&Move");
    case WindowMenuItem::Size: return QStringLiteral("&Size");
    case WindowMenuItem::Minimize: return QStringLiteral("Mi&nimize");
    case WindowMenuItem::Maximize: return QStringLiteral("Ma&ximize");
    case WindowMenuItem::Close: return QStringLiteral("&Close\tAlt+F4");
    case WindowMenuItem::About: return QStringLiteral("&About...");
    case WindowMenuItem::Separator: break;
    }
    return {};
}
