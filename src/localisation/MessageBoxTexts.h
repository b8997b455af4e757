#pragma once
// Texts of the kit's message box and of the error report it shows. The Cancel
// and Close captions and the close button's tooltip are shared with other
// windows and come from the main tables.

#include "localisation/VornLanguageEx.h"

namespace lt {

// Captions of the left and middle buttons; the same words as the Yes/No table.
inline constexpr LangText YesCaption = NoYes[1];
inline constexpr LangText NoCaption = NoYes[0];

// The exit question asked on Esc in the main window. The tab and the blanks
// line the second line up under the first.
inline constexpr LangText ExitQuestion{
    {"Are you sure do you want to close this application\r\n\t     and Exit from program?",
     "Вы действительно хотите закрыть это приложение\r\n\t        и выйти из программы?"}};

// The report of an error that no command caught: the start, followed by the
// error's type name, and the line that gives the maker's number. Written to be
// read out over the telephone, so it stays in English in both languages.
inline constexpr LangText ErrorReportCondition{{"Exception condition: ", "Exception condition: "}};
inline constexpr LangText ErrorReportCallMe{{"\r\n\r\nPlease call me up: ", "\r\n\r\nPlease call me up: "}};

// The settings file could not be changed: its path and why. The reasons the
// program finds itself are in the tables; the system's own stay as it gives them.
inline constexpr LangText SettingsNotWritten{{"Cannot write the settings file %1: %2",
                                              "Не удаётся записать файл настроек %1: %2"}};
inline constexpr LangText SettingsNotRead{{"Cannot read the settings file %1: %2",
                                           "Не удаётся прочитать файл настроек %1: %2"}};
inline constexpr LangText SettingsTooLarge{{"it is too large", "он слишком велик"}};

// Said in the report when the error log could not take the record: the log's
// path and why.
inline constexpr LangText LogNotWritten{{"The error could not be written to the log %1: %2.",
                                         "Ошибку не удалось записать в журнал %1: %2."}};
inline constexpr LangText LogIsALink{{"a link has its name, and the log is never written through a link",
                                      "под его именем стоит ссылка, а через ссылку журнал не пишется"}};
inline constexpr LangText LogNotAFile{{"it is not a file but %1", "это не файл, а %1"}};
inline constexpr LangText LogNoFolder{{"its folder cannot be made", "не удаётся создать его папку"}};

}  // namespace lt
