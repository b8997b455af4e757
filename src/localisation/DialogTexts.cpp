/*
 * Holds the constant text tables of the file, colour and print dialogs and hands each out as a
 * span, picked by dialog kind or print-dialog variant. The file and print tables are built at
 * compile time by helpers that fill the rows shared by every table and take the differing texts as
 * arguments. Rows stand in the order the localisers set them.
 */
#include "localisation/DialogTexts.h"

#include "localisation/VornLanguageEx.h"

#include <array>

namespace {

using FD = FileDialogControl;
using CD = ColorDialogControl;
using PD = PrintDialogControl;

// The file dialogs differ by kind only in the OK caption, the type label and
// the folder label.
constexpr std::array<DialogControlText<FD>, 7> fileTable(const LangText& ok, const LangText& type, const LangText& folder)
{
    // The Cancel, Help, read-only and name rows come from the lt namespace, so a caption changed
    // there changes all four kinds.
    return {{{FD::Ok, ok},
             {FD::Cancel, lt::CancelCaption},
             {FD::Help, lt::HelpCaption},
             {FD::ReadOnly, lt::FileDialogReadOnly},
             {FD::FileType, type},
             {FD::FileName, lt::FileDialogFileName},
             {FD::Folder, folder}}};
}

// The index is the lt::FileDialogKind value. The open kinds take the Open caption and the look-in
// label, and the save kinds take the Save caption and the save-in label. The picture kinds take
// the graphics type label.
constexpr std::array<DialogControlText<FD>, 7> FileTables[4]{
    fileTable(lt::FileDialogOpenCaption, lt::FileDialogFilesOfType, lt::FileDialogLookIn),
    fileTable(lt::FileDialogOpenCaption, lt::FileDialogGraphicsOfType, lt::FileDialogLookIn),
    fileTable(lt::btnSaveCaption, lt::FileDialogFilesOfType, lt::FileDialogSaveIn),
    fileTable(lt::btnSaveCaption, lt::FileDialogGraphicsOfType, lt::FileDialogSaveIn),
};

// The leading bar of the solid-sample label is part of its text.
constexpr std::array<DialogControlText<CD>, 13> ColorTable{{
    {CD::Ok, {{"Set", "Установить"}}},
    {CD::Cancel, lt::CloseCaption},
    {CD::AddCustom, {{"Add to Custom Colors", "Добавить в набор"}}},
    {CD::DefineCustom, {{"Define Custom Colors >>", "Определить цвет >>"}}},
    {CD::Hue, {{"Hue:", "Оттен"}}},
    {CD::Saturation, {{"Sat:", "Контр"}}},
    {CD::Luminosity, {{"Lum:", "Ярко"}}},
    {CD::Red, {{"Red:", "Красн:"}}},
    {CD::Green, {{"Green:", "Зелен:"}}},
    {CD::Blue, {{"Blue:", "Синий:"}}},
    {CD::ColorSample, lt::ParamColor},
    {CD::SolidSample, {{"|Solid", "|Заливка"}}},
    {CD::Help, lt::HelpCaption},
}};

// The English texts of the two variants are the same; older systems had
// shorter Russian words for four controls. The first letter of the Russian
// "Cвойства" is the Latin capital C, as the system's own dialog spells it.
constexpr std::array<DialogControlText<PD>, 19> printTable(const LangText& selection, const LangText& pages,
                                                           const LangText& status, const LangText& comment)
{
    // Every row except Selection, Pages, Status and Comment is the same in both variants.
    return {{{PD::Ok, lt::btnPrintCaption},
             {PD::Cancel, lt::CloseCaption},
             {PD::Properties, {{"Properties", "Cвойства"}}},
             {PD::Help, lt::HelpCaption},
             {PD::PrintToFile, {{"Print to file", "Печать в файл"}}},
             {PD::All, {{"All", "Все"}}},
             {PD::Selection, selection},
             {PD::Pages, pages},
             {PD::Status, status},
             {PD::Comment, comment},
             {PD::RangeGroup, {{"Print range", "Диапазон печати"}}},
             {PD::CopiesGroup, {{"Copies", "Копии"}}},
             {PD::PrinterGroup, {{"Printer", "Принтер"}}},
             {PD::From, {{"from:", "с:"}}},
             {PD::To, {{"to:", "по:"}}},
             {PD::NumberOfCopies, {{"Number of copies:", "Число копий:"}}},
             {PD::Name, {{"Name:", "Имя:"}}},
             {PD::Type, {{"Type:", "Тип:"}}},
             {PD::Where, {{"Where:", "Место:"}}}}};
}

// Index 0 is the Older variant and 1 the Newer, as PrintDialogTexts reads them.
constexpr std::array<DialogControlText<PD>, 19> PrintTables[2]{
    printTable({{"Selection", "Выделенное"}}, {{"Pages", "Листы"}}, {{"Status:", "Статус:"}},
               {{"Comment:", "Коммент.:"}}),
    printTable({{"Selection", "Выделенный фрагмент"}}, {{"Pages", "Страницы"}}, {{"Status:", "Состояние:"}},
               {{"Comment:", "Комментарий:"}}),
};

}  // namespace

std::span<const DialogControlText<FileDialogControl>> FileDialogTexts(int kind)
{
    // Kind 4 or -1, for example, both read FileTables[0], the open-files texts; the range check
    // keeps the index inside the four tables.
    return FileTables[(kind >= lt::OpenFiles && kind <= lt::SavePictures) ? kind : lt::OpenFiles];
}

std::span<const DialogControlText<ColorDialogControl>> ColorDialogTexts() { return ColorTable; }

PrintDialogVariant PrintDialogVariantFor(int osVersionCode)
{
    // A code of 8 or more gives Newer, and 7 or less gives Older.
    return osVersionCode > 7 ? PrintDialogVariant::Newer : PrintDialogVariant::Older;
}

std::span<const DialogControlText<PrintDialogControl>> PrintDialogTexts(PrintDialogVariant variant)
{
    // Any value other than Newer reads the Older table.
    return PrintTables[variant == PrintDialogVariant::Newer ? 1 : 0];
}
