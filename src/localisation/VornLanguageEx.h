#pragma once
// The program's text tables: every text a user sees or a parameter file holds,
// as an English/Russian pair. Nothing changes them at run time.

#include "localisation/LangText.h"

namespace lt {

// Window titles
inline constexpr LangText ProgramTitle{{"Glimmerset", "Glimmerset"}};
inline constexpr LangText PreviewTitle{{"Image of processed text", "Изображение обрабатываемого текста"}};

// Preview window
inline constexpr LangText PreviewPrompt{{" Please input text\r for processing", " Пожалуйста, введите\r текст для обработки"}};
inline constexpr LangText WholeImageIndication{{" indication of the whole image: ", " индикация всего изображения: "}};
inline constexpr LangText PictureHeading{{"Picture", "Изображение"}};
inline constexpr LangText WidthCaption{{"Width", "Ширина"}};
inline constexpr LangText HeightCaption{{"Height", "Высота"}};

// The two values of the Saving-settings state and of the whole-picture indicator, false then true.
inline constexpr LangText NoYes[2]{{{"No", "Нет"}}, {{"Yes", "Да"}}};

}  // namespace lt
