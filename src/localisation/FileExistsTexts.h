#pragma once
// Texts of the file-exists dialog. Its Cancel button uses lt::CancelCaption
// and its title bar the program's title (lt::ProgramTitle).

#include "localisation/VornLanguageEx.h"

namespace lt {

// The file's name (without its folder) replaces %s.
inline constexpr LangText FileExistsTitleFormat{{"The file “%s” already exist.", "Файл “%s” уже существует."}};
inline constexpr LangText FileExistsLine0{{"Do you want to:", "Хотите ли вы:"}};
inline constexpr LangText lblReplaceCaption{{"Replace existing file.", "Заменить существующий файл."}};
// Two spaces before the parenthesis.
inline constexpr LangText lblSaveCaption{
    {"Save with a different name  (+ Copy …).", "Сохранить с другим именем  (+ Copy …)."}};
// The Russian caption is written in Cyrillic letters.
inline constexpr LangText FileExistsOkCaption{{"OK", "ОК"}};
// A CR starts a new tooltip line; the empty part after the bar is the status-line hint.
inline constexpr LangText FileExistsOkHint{
    {" close the dialog box and save \r any changes you have made |",
     " закрыть диалоговое окно и \r сохранить все изменения, \r сделанные Вами |"}};
inline constexpr LangText FileExistsCancelHint{
    {" close the dialog box without saving \r any changes you have made |",
     " закрыть диалоговое окно без \r сохранения внесенных изменений |"}};

}  // namespace lt
