#pragma once
// Which picture a parameter file becomes: its format and the base name the
// export is given, so that the picture lands where Save would have put it.

#include "picture/TextImageParams.h"

#include <QString>
#include <optional>

// The format a parameter file's name carries in its ending ("-GIF.glm" and
// so on, in any case), or none.
std::optional<ImageFormat> formatOfParameterFileName(const QString& path);

// The format a picture file's extension names (".bmp", ".gif", ".jpg" or
// ".jpeg", ".png", in any case), or none.
std::optional<ImageFormat> formatOfPictureName(const QString& path);

// The format word of the --format option ("bmp", "gif", "jpg", "png", in any case), or none.
std::optional<ImageFormat> formatOfWord(const QString& word);

// The base name for a parameter file and the format to write: a name with a
// format ending loses it and takes the format's picture extension
// ("Hello-GIF.glm" gives "Hello.gif", so the export writes "Hello.gif" and
// "Hello-GIF.glm" again, or "Hello.png" and "Hello-PNG.glm" for PNG); any other
// name is the base itself ("caption.glm" gives "caption.gif").
QString baseNameForParameterFile(const QString& path, ImageFormat format);
