#pragma once
// One parameter file made into a picture: read, drawn at the size it
// records, checked and written through the same export as the window's Save.
// Runs on any thread; it touches nothing shared.

#include "localisation/LangText.h"
#include "picture/TextImageParams.h"

#include <QString>
#include <QStringList>
#include <optional>

struct RenderRequest {
    QString input;                       // the parameter file
    QString output;                      // the base name to write, or empty for the input's own
    std::optional<ImageFormat> format;   // none: the format in the input's name, GIF without one
    std::optional<QString> text;         // replaces the picture's text
    bool writeParameterFile = true;
    bool strict = false;
    qreal dotsPerInch = 96.0;
    LanguageIndex messages = English;
};

struct RenderResult {
    bool made = false;
    QStringList problems;  // warnings and errors, shown always
    QString report;        // what was written, shown unless quiet
};

RenderResult renderParameterFile(const RenderRequest& request);
