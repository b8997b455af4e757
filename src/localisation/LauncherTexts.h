#pragma once
// The texts the program's launcher prints itself, before any toolkit library
// is loaded: plain UTF-8 in both languages.

#include "localisation/LanguageTexts.h"

namespace lt {

// The window program's command line, "glimmerset [FILE.glm]".
inline constexpr Utf8Text WindowHelp{
    {"Usage: glimmerset [FILE.glm]\n"
     "       glimmerset render [options] FILE.glm...\n"
     "\n"
     "Opens the program's window. With FILE.glm, a parameter file the program\n"
     "wrote beside a picture, the window starts with that picture loaded into\n"
     "the editor, every control set as the file records it.\n"
     "\n"
     "Options:\n"
     "  -h, --help     Show this help and exit.\n"
     "  -v, --version  Show the version and exit.\n"
     "\n"
     "\"glimmerset render --help\" tells how pictures are made without a window.",
     "Использование: glimmerset [ФАЙЛ.glm]\n"
     "               glimmerset render [параметры] ФАЙЛ.glm...\n"
     "\n"
     "Открывает окно программы. С ФАЙЛОМ.glm, файлом параметров, который программа\n"
     "записала рядом с изображением, окно открывается с этим изображением в\n"
     "редакторе: все элементы управления установлены так, как записано в файле.\n"
     "\n"
     "Параметры:\n"
     "  -h, --help     Показать эту справку и выйти.\n"
     "  -v, --version  Показать версию и выйти.\n"
     "\n"
     "«glimmerset render --help» рассказывает, как делать изображения без окна."}};
// A part of the program (its private library) is missing or does not fit the launcher: why.
inline constexpr Utf8Text ProgramPartMissing{{"glimmerset: cannot start: %1", "glimmerset: не удаётся запуститься: %1"}};

}  // namespace lt
