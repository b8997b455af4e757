#include "mainwindow/ColorDialogRun.h"

#include <QColorDialog>

std::optional<Color> runColorDialog(QWidget* parent, Color start)
{
    QColorDialog dialog(QColor(redOf(start), greenOf(start), blueOf(start)), parent);
    // The program's own dialog, so the program can put its texts on it.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return composeColor(chosen.red(), chosen.green(), chosen.blue());
}
