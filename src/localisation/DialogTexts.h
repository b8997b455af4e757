#pragma once
// Texts the program puts on the toolkit's common dialogs, looked up with
// DialogLanguage, each with the number of the dialog control it belongs to.
// The tables are data: a dialog's localiser walks its table in order and puts
// every text on the control that stands for the number, skipping a control the
// dialog does not have. The OK, Cancel and Help captions shared with the
// program's own windows live in VornLanguageEx.h and are used from there.

#include "localisation/LangText.h"

#include <span>

namespace lt {

// Kinds of file dialog: 0 open files, 1 open pictures, 2 save files, 3 save pictures.
enum FileDialogKind : int { OpenFiles = 0, OpenPictures = 1, SaveFiles = 2, SavePictures = 3 };

inline constexpr LangText FileDialogOpenCaption{{"Open", "Открыть"}};
inline constexpr LangText FileDialogReadOnly{{"Open as read-only", "Открыть только для чтения"}};
inline constexpr LangText FileDialogFilesOfType{{"Files of type:", "Тип файлов:"}};
inline constexpr LangText FileDialogGraphicsOfType{{"Graphics of type:", "Тип графики:"}};
inline constexpr LangText FileDialogFileName{{"File name:", "Имя файла:"}};
inline constexpr LangText FileDialogLookIn{{"Look in folder:", "Искать в папке:"}};
inline constexpr LangText FileDialogSaveIn{{"Save in folder:", "Сохранить в:"}};
// Said under the folder's name when a typed name points into a folder that does not exist.
inline constexpr LangText FileDialogFolderMissing{
    {"This folder does not exist.\rCheck the name and try again.",
     "Такой папки не существует.\rПроверьте имя и повторите попытку."}};

// The page about HTML colour names that the colour dialog's Help opens, in
// the interface language.
inline constexpr LangText ColorNamesPage{
    {"https://en.wikipedia.org/wiki/Web_colors", "https://ru.wikipedia.org/wiki/Цвета_HTML"}};

}  // namespace lt

// Control numbers of the file dialogs.
enum class FileDialogControl : int {
    Ok = 1,
    Cancel = 2,
    Help = 1038,
    ReadOnly = 1040,
    FileType = 1089,
    FileName = 1090,
    Folder = 1091,
};

// Control numbers of the colour dialog.
enum class ColorDialogControl : int {
    Ok = 1,
    Cancel = 2,
    AddCustom = 712,
    DefineCustom = 719,
    Hue = 723,
    Saturation = 724,
    Luminosity = 725,
    Red = 726,
    Green = 727,
    Blue = 728,
    ColorSample = 730,
    SolidSample = 731,
    Help = 1038,
};

// Control numbers of the print dialog.
enum class PrintDialogControl : int {
    Ok = 1,
    Cancel = 2,
    Properties = 1025,
    Help = 1038,
    PrintToFile = 1040,
    All = 1056,
    Selection = 1057,
    Pages = 1058,
    RangeGroup = 1072,
    CopiesGroup = 1073,
    PrinterGroup = 1075,
    From = 1089,
    To = 1090,
    NumberOfCopies = 1092,
    Name = 1093,
    Type = 1094,
    Status = 1095,
    Comment = 1096,
    Where = 1097,
};

// One row of a dialog's table: the control's number and its text.
template <typename Control>
struct DialogControlText {
    Control control;
    LangText text;
};

// The seven texts of a file dialog of a kind 0..3 (any other kind is taken as
// 0), in the order they are set: OK, Cancel, Help, read-only box, type label,
// name label, folder label.
std::span<const DialogControlText<FileDialogControl>> FileDialogTexts(int kind);

// The thirteen texts of the colour dialog, in the order they are set.
std::span<const DialogControlText<ColorDialogControl>> ColorDialogTexts();

// The print dialog's four controls that read differently on older systems.
enum class PrintDialogVariant { Older, Newer };
// Newer when the operating-system version code is greater than 7 (Windows
// 5.2 and later, and every current system), older otherwise.
PrintDialogVariant PrintDialogVariantFor(int osVersionCode);

// The nineteen texts of the print dialog of a variant, in the order they are set.
std::span<const DialogControlText<PrintDialogControl>> PrintDialogTexts(PrintDialogVariant variant);
