#include "localisation/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The translation of the toolkit's base module, loaded once and kept, so a
// language switch back and forth does not read the file again.
std::unique_ptr<QTranslator>& russianToolkit()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

bool installed = false;

}  // namespace

QString toolkitTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool applyToolkitTranslations(LanguageIndex language)
{
    if (!QCoreApplication::instance())
        return false;
    std::unique_ptr<QTranslator>& translator = russianToolkit();
    if (language != Russian) {
        if (installed && translator)
            QCoreApplication::removeTranslator(translator.get());
        installed = false;
        return language == English;
    }
    if (!translator) {
        auto loaded = std::make_unique<QTranslator>();
        if (!loaded->load(QStringLiteral("qtbase_ru"), toolkitTranslationsFolder()))
            return false;
        translator = std::move(loaded);
    }
    if (!installed)
        installed = QCoreApplication::installTranslator(translator.get());
    return installed;
}
