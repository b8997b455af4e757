#pragma once
// The four lines of the help picture: saving a picture also saves its
// parameters, in a file of the same name with the parameter-file extension.

#include "localisation/LangText.h"

namespace lt {

inline constexpr LangText HelpPictureLines[4]{
    {{"When the image is saved,", "При сохранении изображения"}},
    {{"its parameters are saved too,", "сохраняются и его параметры –"}},
    {{"in a file with the same name:", "в файле с тем же именем:"}},
    {{"FileName.GLM", "ИмяФайла.GLM"}},
};

}  // namespace lt
