#pragma once
// The export: the picture the preview label draws, written in the chosen
// format, and the parameter file beside it.

#include "localisation/LangText.h"
#include "picture/ParameterFile.h"
#include "picture/PreviewLabel.h"

// Writes the picture file, then the parameter file, each through a temporary
// file that replaces the final one only when complete. Raises EncodeError
// when there is no text, when the base name names no file, when the picture is
// too large to allocate, or when a file cannot be written; a failure while
// writing the picture leaves no parameter file behind.
ExportFileNames exportPicture(const PreviewLabel& label, const TextImageParams& params, const QString& baseName,
                              ImageFormat format, LanguageIndex language);

// The same for a picture already drawn by the label (its size is the picture's size).
ExportFileNames exportRenderedPicture(const QImage& picture, const TextImageParams& params, const QString& baseName,
                                      ImageFormat format, LanguageIndex language);
