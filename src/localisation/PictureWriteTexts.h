#pragma once
// Why a picture or its parameter file could not be written: the texts of the
// picture writers and the safe file writer. Where a text takes the system's
// or a library's own reason, that reason stays as it is given.

#include "localisation/LangText.h"

namespace lt {

inline constexpr LangText NoTextToSave{{"There is no text to save.", "Нет текста для сохранения."}};
// A transparent picture saved as BMP or JPEG (%1 the format's short name).
inline constexpr LangText TransparencyNotKept{{"A %1 file cannot be transparent: the picture is drawn on its background colour.",
                                               "Файл %1 не может быть прозрачным: изображение нарисовано на цвете фона."}};
inline constexpr LangText NameIsAFolder{{"\"%1\" names a folder, not a file.", "\"%1\" — имя папки, а не файла."}};
inline constexpr LangText CannotWriteName{{"Cannot write \"%1\": %2", "Не удаётся записать \"%1\": %2"}};
inline constexpr LangText PictureTooLargeToSave{{"The picture of %1 x %2 pixels is too large to be saved.",
                                                 "Картинка размером %1 x %2 точек слишком велика для сохранения."}};

// The formats' own limits: the width, the height and the largest side.
inline constexpr LangText TooLargeForBmp{{"The picture is too large for a BMP file",
                                          "Картинка слишком велика для файла BMP"}};
inline constexpr LangText TooLargeForGif{{"The picture is too large for a GIF file (%1 x %2 pixels; at most %3 pixels a side)",
                                          "Картинка слишком велика для файла GIF (%1 x %2 точек; не больше %3 точек по стороне)"}};
inline constexpr LangText TooLargeForJpeg{{"The picture is too large for a JPEG file (%1 x %2 pixels; at most %3 pixels a side)",
                                           "Картинка слишком велика для файла JPEG (%1 x %2 точек; не больше %3 точек по стороне)"}};
inline constexpr LangText TooLargeForWebp{{"The picture is too large for a WebP file (%1 x %2 pixels; at most %3 pixels a side)",
                                           "Картинка слишком велика для файла WebP (%1 x %2 точек; не больше %3 точек по стороне)"}};

inline constexpr LangText PictureEmpty{{"The picture is empty and cannot be written",
                                        "Картинка пуста, записать её нельзя"}};
inline constexpr LangText NoMemoryToPrepare{{"Not enough memory to prepare the picture for writing",
                                             "Не хватает памяти, чтобы подготовить картинку к записи"}};
inline constexpr LangText UnknownPictureFormat{{"Unknown picture format %1", "Неизвестный формат картинки %1"}};
// The program's part that writes GIF, JPEG and WebP is missing or does not fit it.
inline constexpr LangText FormatsModuleMissing{{"GIF, JPEG and WebP pictures cannot be written: %1",
                                                "Картинки GIF, JPEG и WebP не могут быть записаны: %1"}};

// The output refused the bytes: the device's reason, or none.
inline constexpr LangText PictureNotWritten{{"The picture could not be written: %1", "Не удалось записать картинку: %1"}};
inline constexpr LangText DeviceRefusedData{{"the device refused the data", "устройство не приняло данные"}};
inline constexpr LangText OutputNotOpen{{"the output is not open for writing", "вывод не открыт для записи"}};

// What the libraries reported: their own words, or their error number.
inline constexpr LangText GifNotWritten{{"The GIF picture could not be written: %1", "Не удалось записать картинку GIF: %1"}};
inline constexpr LangText LibraryErrorNumber{{"error %1", "ошибка %1"}};
inline constexpr LangText NoMemoryForGifColours{{"Not enough memory for the GIF colour map",
                                                 "Не хватает памяти для палитры GIF"}};
inline constexpr LangText JpegNotWritten{{"The JPEG picture could not be written: %1", "Не удалось записать картинку JPEG: %1"}};
inline constexpr LangText WebpNotWritten{{"The WebP picture could not be written: %1", "Не удалось записать картинку WebP: %1"}};
inline constexpr LangText NoMemoryToStartPng{{"Not enough memory to start the PNG compression",
                                              "Не хватает памяти, чтобы начать сжатие PNG"}};
inline constexpr LangText PngNotPrimed{{"The PNG compression could not be primed", "Не удалось подготовить сжатие PNG"}};
inline constexpr LangText PngCompressionFailed{{"The PNG compression failed", "Сжатие PNG не удалось"}};
inline constexpr LangText NoMemoryToCompressPng{{"Not enough memory to compress the PNG picture",
                                                 "Не хватает памяти, чтобы сжать картинку PNG"}};
inline constexpr LangText PngNotCompressed{{"The PNG picture could not be compressed: %1", "Не удалось сжать картинку PNG: %1"}};

// The safe writer: the file's name and why.
inline constexpr LangText CannotWriteFile{{"Cannot write the file %1: %2", "Не удаётся записать файл %1: %2"}};
inline constexpr LangText NameNamesNoFile{{"the name names no file", "имя не называет файла"}};
inline constexpr LangText FolderHasTheName{{"a folder has that name", "так называется папка"}};
inline constexpr LangText NoFileHasTheName{{"something that is no file has that name", "так называется что-то, что не является файлом"}};
inline constexpr LangText FileIsReadOnly{{"Cannot replace the file %1: it is read-only",
                                          "Не удаётся заменить файл %1: он только для чтения"}};

}  // namespace lt
