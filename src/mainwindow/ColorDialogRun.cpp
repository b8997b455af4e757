#include "mainwindow/ColorDialogRun.h"

#include "kit/DialogInWorkArea.h"

#include "kit/VornUnitEx.h"
#include "localisation/CommonDialogs.h"
#include "localisation/LanguageState.h"
#include "picture/ColorConversion.h"

#include <QColorDialog>
#include <QPushButton>

void prepareColorDialog(QColorDialog& dialog, const std::function<void()>& help)
{
    // The program's own dialog, so the program can put its texts on it.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    QPushButton* helpButton = colorDialogHelpButton(dialog);
    if (helpButton && help)
        QObject::connect(helpButton, &QPushButton::clicked, &dialog, [help] { help(); });
    LocalizeOnShow(dialog, [&dialog] { LocalizeColorDialog(dialog); });
    KeepDialogInWorkArea(dialog);
}

void OpenColorNamesPage()
{
    // The page follows the interface, not the dialog language; whether a
    // browser started is not reported.
    ShellOpen(lt::ColorNamesPage.in(CurrentLanguage()));
}

std::optional<Color> runColorDialog(QWidget* parent, Color start)
{
    QColorDialog dialog(toQColor(start), parent);
    prepareColorDialog(dialog, OpenColorNamesPage);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return fromQColor(chosen);
}
