#pragma once
// Texts the program puts on the toolkit's common dialogs, looked up with
// DialogLanguage. The OK, Cancel and Help captions shared with the program's
// own windows live in VornLanguageEx.h.

#include "localisation/LangText.h"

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

}  // namespace lt
