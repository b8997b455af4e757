#include "mainwindow/ColorDialogRun.h"

#include "picture/ColorConversion.h"

#include <QColorDialog>

std::optional<Color> runColorDialog(QWidget* parent, Color start)
{
    QColorDialog dialog(toQColor(start), parent);
    // The program's own dialog, so the program can put its texts on it.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return fromQColor(chosen);
}
