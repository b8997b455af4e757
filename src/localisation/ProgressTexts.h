#pragma once
// Texts of the progress window: the counter captions, the tooltips of the
// counters and of the stop button, the stop question and the words that make
// the default titles of the modes.

#include "localisation/VornLanguageEx.h"

namespace lt {

// The caption before the remaining count; ": " follows it on the window.
inline constexpr LangText lblFileTitleCaption{{"Remained for processing", "Осталось для обработки"}};
// The caption of the scan line; also the word of mode 0's default title.
inline constexpr LangText lblScan01Caption{{"Scanning", "Сканирование"}};
inline constexpr LangText lblScan05Caption{{"found", "найдено"}};

// Tooltips: lblScan_File and lblScan_Find, lblScan_Dir, btnStop.
inline constexpr LangText ScanFilesHint{{" number of files |", " количество файлов |"}};
inline constexpr LangText ScanDirsHint{{" number of folders |", " количество папок |"}};
inline constexpr LangText btnStopHint{
    {" click here to stop scanning |", " нажмите здесь, чтобы остановить сканирование |"}};

// Asked when the stop button is pressed.
inline constexpr LangText StopQuestion{
    {"Are you sure you want to abort this process?", "Вы уверены, что хотите прервать этот процесс?"}};

// The words of the default titles of modes 0 to 8; "..." follows the word.
// Mode 9 has no default title. Mode 6's word is the Delete menu item's caption.
inline constexpr LangText ProgressModeWords[9]{
    lblScan01Caption,
    {{"Loading", "Загрузка"}},
    {{"Processing", "Обработка"}},
    {{"Saving", "Сохранение"}},
    {{"Search", "Поиск"}},
    {{"Copying", "Копирование"}},
    mnDelete.caption,
    {{"Sorting", "Сортировать"}},
    {{"Please wait", "Пожалуйста, подождите"}},
};

// What follows a mode's word in its default title.
inline constexpr char ProgressTitleEnd[] = "...";

}  // namespace lt
