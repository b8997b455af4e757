/*
 * Builds the Save command's file dialog and reads its result. The type list follows ImageFormat
 * order, so a description's position plus one is the format code. prepareSavePictureDialog selects
 * a type that way, and selectedPictureType reads it back the same way. ExecuteSavePictureDialog
 * prepares the dialog, runs it modally, then reads the type and the name. The dialog class refuses
 * accept while the chosen name's folder is missing.
 */
#include "picture/SavePictureDialog.h"

#include "kit/DialogInWorkArea.h"

#include "kit/NameOnlyFileIcons.h"
#include "kit/VornMessages.h"
#include "localisation/CommonDialogs.h"
#include "localisation/DialogTexts.h"
#include "localisation/LanguageState.h"
#include "localisation/VornLanguageEx.h"
#include "localisation/VornUnitEx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPushButton>

#include <iterator>

namespace {

struct PictureType {
    const char* name;  // English in both languages
    const char* pattern;
};
constexpr PictureType PictureTypes[]{
    {"Bitmap Picture", "(*.bmp)"},
    {"Graphics Interchange Format", "(*.gif)"},
    {"Joint Photographic Group", "(*.jpg)"},
    {"Portable Network Graphics", "(*.png)"},
    {"WebP", "(*.webp)"},
};
static_assert(std::size(PictureTypes) == ImageFormatTable.size(), "one type in the dialog for each picture format");
// Index of the longest type name; its width sets the padding target for every description.
constexpr int WidestType = 1;

}  // namespace

tVornSavePictureDialog::tVornSavePictureDialog(QWidget* owner)
    : QFileDialog(owner)
{
}

QString tVornSavePictureDialog::missingFolder() const
{
    const QStringList chosen = selectedFiles();
    if (chosen.isEmpty())
        return QString();
    const QFileInfo name(chosen.constFirst());
    if (name.isDir())
        return QString();  // the dialog opens a folder that is typed
    // For a chosen C:/Pictures/New/pic.gif this is C:/Pictures/New, returned in native separators
    // only when that folder does not exist.
    const QString folder = name.absolutePath();
    return QFileInfo(folder).isDir() ? QString() : QDir::toNativeSeparators(folder);
}

void tVornSavePictureDialog::accept()
{
    const QString folder = missingFolder();
    if (!folder.isEmpty()) {
        ShowMessageBoxOver(this, folder + QLatin1Char('\r') + lt::FileDialogFolderMissing.in(DialogLanguage()),
                           MessageInformation, false);
        // Returning without the base accept keeps the dialog open for another name.
        return;
    }
    QFileDialog::accept();
}

QStringList savePictureTypeList(const QFont& font)
{
    // Every name is padded to the widest name's width plus 8 pixels, so the patterns after the
    // names start at about one column.
    const int target = TextWidthIn(QString::fromLatin1(PictureTypes[WidestType].name), font) + 8;
    QStringList list;
    for (int i = 0; i < int(std::size(PictureTypes)); ++i) {
        QString description = QChar(u' ') + PadToWidth(QString::fromLatin1(PictureTypes[i].name), target, font, 0);
        if (i == WidestType)
            description += QChar(u' ');
        list << description + QString::fromLatin1(PictureTypes[i].pattern);
    }
    return list;
}

void prepareSavePictureDialog(QFileDialog& dialog, ImageFormat format, const std::function<void()>& help)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    KeepDialogInWorkArea(dialog);
    decideFileIconsByName(dialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString());
    dialog.setWindowTitle(lt::SaveDialogTitle.in(DialogLanguage()));
    // The toolkit's dialog folds runs of blanks in the descriptions it is given,
    // so the type is selected by its place in the dialog's own list.
    dialog.setNameFilters(savePictureTypeList(dialog.font()));
    // Format codes start at 1: Png (4) selects the fourth description, and a code outside the list
    // gives an empty filter name.
    dialog.selectNameFilter(dialog.nameFilters().value(int(format) - 1));
    QPushButton* helpButton = fileDialogHelpButton(dialog);
    if (helpButton && help)
        QObject::connect(helpButton, &QPushButton::clicked, &dialog, [help] { help(); });
    LocalizeFileDialog(dialog, lt::SavePictures);
}

ImageFormat selectedPictureType(const QFileDialog& dialog)
{
    const qsizetype index = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    // The selected filter is looked up by its text in the list; index 0 gives Bmp, and no match
    // gives the initial format.
    return index < 0 ? InitialImageFormat : ImageFormat(index + 1);
}

QString ExecuteSavePictureDialog(QWidget* owner, ImageFormat& format, const std::function<void()>& help)
{
    tVornSavePictureDialog dialog(owner);
    prepareSavePictureDialog(dialog, format, help);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Read before the name and regardless of the result, so a cancelled run still records the type
    // last shown.
    format = selectedPictureType(dialog);
    QString chosen;
    if (confirmed && !dialog.selectedFiles().isEmpty())
        chosen = dialog.selectedFiles().constFirst();
    // The windows under the closed dialog repaint before the export starts.
    QCoreApplication::processEvents();
    return chosen;
}
