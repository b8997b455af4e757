#pragma once
// Texts of the parameter-file reader, of the render command and of the
// warning about characters the font or the parameter file cannot hold.
// "%1", "%2"... are filled in at the moment of use.

#include "localisation/LangText.h"
#include "localisation/LauncherTexts.h"

namespace lt {

// Where a parameter file was refused: "file:line: what".
inline constexpr LangText ReadWhere{{"%1:%2: %3", "%1:%2: %3"}};
inline constexpr LangText ReadWhereFile{{"%1: %2", "%1: %2"}};
inline constexpr LangText ReadCannotOpen{{"cannot be read: %1", "не удаётся прочитать: %1"}};
// A file the user named that is no regular file, and what it is instead.
inline constexpr LangText ReadNotAFile{{"not a file but %1; only files are read", "не файл, а %1; читаются только файлы"}};
inline constexpr LangText KindFolder{{"a folder", "папка"}};
inline constexpr LangText KindPipe{{"a named pipe (FIFO)", "именованный канал (FIFO)"}};
inline constexpr LangText KindSocket{{"a socket", "сокет"}};
inline constexpr LangText KindDevice{{"a device", "устройство"}};
inline constexpr LangText KindOther{{"something else", "нечто иное"}};
inline constexpr LangText ReadEmpty{{"the file is empty", "файл пуст"}};
inline constexpr LangText ReadTooLarge{{"the file is larger than %1 bytes", "файл больше %1 байт"}};
inline constexpr LangText ReadLineTooLong{{"the line is longer than %1 bytes", "строка длиннее %1 байт"}};
inline constexpr LangText ReadTextTooLong{{"a text line longer than %1 characters", "строка текста длиннее %1 символов"}};
inline constexpr LangText ReadZeroByte{{"not a text file: the line holds a zero byte", "не текстовый файл: в строке есть нулевой байт"}};
inline constexpr LangText ReadUndefinedByte{
    {"a byte that the Windows-1251 code page does not define", "байт, которого нет в кодовой странице Windows-1251"}};
inline constexpr LangText ReadLoneReturn{
    {"a carriage return that is not followed by a line feed", "возврат каретки без следующего за ним перевода строки"}};
inline constexpr LangText ReadExpectedRow{{"expected the row %1", "ожидалась строка %1"}};
inline constexpr LangText ReadEndsEarly{{"the file ends here; expected the row %1", "файл здесь кончается; ожидалась строка %1"}};
inline constexpr LangText ReadExpectedEnd{{"expected the end of the file", "ожидался конец файла"}};
inline constexpr LangText ReadExpectedValue{{"expected %1", "ожидалось: %1"}};
inline constexpr LangText ReadWholeNumber{{"a whole number from %1 to %2", "целое число от %1 до %2"}};
inline constexpr LangText ReadOneOf{{"one of %1", "одно из %1"}};
inline constexpr LangText ReadColorForm{{"a colour written as %1", "цвет в виде %1"}};
inline constexpr LangText ReadColorAgreement{{"%1, as the decimal value %2 gives", "%1, как следует из десятичного значения %2"}};
// Quotes around a text quoted in a message.
inline constexpr LangText Quoted{{"“%1”", "«%1»"}};
inline constexpr LangText Or{{" or ", " или "}};

// The render command.
inline constexpr LangText TextFileNotUtf8{{"the text is not in UTF-8", "текст не в кодировке UTF-8"}};
inline constexpr LangText RenderWrote{{"%1: wrote %2", "%1: записан %2"}};
inline constexpr LangText RenderWroteBoth{{"%1: wrote %2 and %3", "%1: записаны %2 и %3"}};
// The picture, its parameter file and the picture for screens of high density.
inline constexpr LangText RenderWroteThree{{"%1: wrote %2, %3 and %4", "%1: записаны %2, %3 и %4"}};
// Also the view window's warning mark after a load, with the file's name.
inline constexpr LangText RenderSizeDiffers{
    {"%1: the picture is %2 x %3 pixels, the file says %4 x %5 (font used: %6)",
     "%1: изображение %2 x %3 пикселей, в файле указано %4 x %5 (использован шрифт %6)"}};
inline constexpr LangText RenderStrictRefused{{"%1: not written, the size differs (--strict)", "%1: не записано, размер другой (--strict)"}};
inline constexpr LangText RenderNoText{{"%1: there is no text to draw", "%1: нет текста для рисования"}};
inline constexpr LangText RenderTooLarge{{"%1: the picture of %2 x %3 pixels is too large to be made",
                                          "%1: изображение %2 x %3 пикселей слишком велико"}};
// Inputs of one run that would spoil each other: this input, the other one, the file in question.
inline constexpr LangText RenderSharesOutput{{"%1: not drawn: %2 in the same run also writes %3",
                                              "%1: не нарисовано: %2 в том же запуске тоже записывает %3"}};
inline constexpr LangText RenderReadsOutput{{"%1: not drawn: it is %3, which %2 in the same run writes",
                                             "%1: не нарисовано: это %3, который записывает %2 в том же запуске"}};
inline constexpr LangText RenderWritesInput{{"%1: not drawn: it would write %3, which %2 in the same run reads",
                                             "%1: не нарисовано: записало бы %3, который читает %2 в том же запуске"}};
// -o naming a folder, a device or anything else that is no file: the input, the output, what it is.
// The progress line of a long batch on a terminal: done of total, the
// pictures per second, the time left.
inline constexpr LangText RenderProgress{{"%1 pictures, %2 a second, %3 left", "%1 картинок, %2 в секунду, осталось %3"}};

// The manifest file could not be made or written: its path and the system's reason.
inline constexpr LangText ManifestNotWritten{{"cannot write the manifest %1: %2", "не удаётся записать манифест %1: %2"}};
inline constexpr LangText RenderOutputNotAFile{{"%1: not drawn: the output %2 is not a file but %3",
                                                "%1: не нарисовано: вывод %2 — не файл, а %3"}};
inline constexpr LangText RenderFailed{{"%1: %2", "%1: %2"}};
inline constexpr LangText RenderWarning{{"%1: %2", "%1: %2"}};

// The font folder of --fonts and --fonts-only, refused before anything is drawn.
inline constexpr LangText FontFolderMissing{{"the font folder %1 does not exist", "папки шрифтов %1 нет"}};
inline constexpr LangText FontFolderNotAFolder{{"the font folder %1 is not a folder but %2", "папка шрифтов %1 — не папка, а %2"}};
inline constexpr LangText KindFile{{"a file", "файл"}};
inline constexpr LangText FontFolderUnreadable{{"the font folder %1 cannot be read", "не удаётся прочитать папку шрифтов %1"}};
inline constexpr LangText FontFolderNoFont{{"the font folder %1 holds no font (.ttf, .otf, .ttc, .otc, .pfa or .pfb)",
                                            "в папке шрифтов %1 нет шрифтов (.ttf, .otf, .ttc, .otc, .pfa или .pfb)"}};
inline constexpr LangText FontFileUnreadable{{"the font file %1 cannot be read: %2", "не удаётся прочитать файл шрифта %1: %2"}};
inline constexpr LangText FontFileNotAFont{{"the font file %1 holds no font the program can use",
                                            "в файле шрифта %1 нет шрифта, которым программа может пользоваться"}};
inline constexpr LangText FontConfigurationNotWritten{{"cannot prepare the font folder: %1", "не удаётся подготовить папку шрифтов: %1"}};
// With --fonts-only: the picture's font is not in the folder; the input, the font, the font drawn
// instead (both Quoted).
inline constexpr LangText RenderFontNotInFolder{{"%1: the font %2 is not in the font folder; %3 is drawn instead",
                                                 "%1: шрифта %2 нет в папке шрифтов; вместо него рисуется %3"}};
inline constexpr LangText RenderStrictFontRefused{{"%1: not written, its font is not in the font folder (--strict)",
                                                   "%1: не записано, его шрифта нет в папке шрифтов (--strict)"}};

// The window program's command line, "glimmerset [FILE.glm]": its help is in
// LauncherTexts.h.
inline constexpr LangText WindowUnknownOption{{"glimmerset: unknown option %1", "glimmerset: неизвестный параметр %1"}};
inline constexpr LangText WindowTooManyFiles{{"glimmerset: one parameter file at most, %1 were given",
                                              "glimmerset: можно указать не больше одного файла параметров, указано: %1"}};
inline constexpr LangText WindowTryHelp{{"Try \"glimmerset --help\".", "Попробуйте «glimmerset --help»."}};
inline constexpr LangText WindowNoDisplay{
    {"glimmerset: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
     "\"glimmerset render\" makes pictures without one",
     "glimmerset: нет дисплея, на котором открыть окно (не заданы ни DISPLAY, ни WAYLAND_DISPLAY); "
     "«glimmerset render» делает изображения без него"}};
// The windows' part of the program (a module beside it) is missing or does not fit it.
inline constexpr LangText WindowModuleMissing{
    {"glimmerset: the window cannot start: %1", "glimmerset: окно не может открыться: %1"}};

// Characters the picture cannot show as typed, and characters the parameter file cannot hold.
inline constexpr LangText GlyphsMissing{{"The font “%1” cannot draw %2; they are drawn with %3",
                                         "Шрифт «%1» не может нарисовать %2; они нарисованы шрифтом %3"}};
inline constexpr LangText GlyphsMissingEverywhere{{"The font “%1” cannot draw %2; no installed font has them",
                                                   "Шрифт «%1» не может нарисовать %2; их нет ни в одном установленном шрифте"}};
inline constexpr LangText CharactersUnwritable{{"The parameter file writes “?” for %1", "В файле параметров вместо %1 записывается «?»"}};

}  // namespace lt
