// The texts of the common dialogs as data: per dialog, kind, variant and
// language, in the order they are set; and the choices of the dialog language
// and of the print dialog's variant.

#include "kit/VornUnitEx.h"
#include "localisation/DialogTexts.h"
#include "localisation/LanguageState.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The control is kept as a plain int so that tables of any control enum can be compared through
// one row type; the texts are UTF-8.
struct Row {
    int control;
    const char* english;
    const char* russian;
};

// Sizes are asserted first so the loop never indexes past the table. Each row then compares the
// control, cast to int, and the text in both languages. The trace labels any failure with its row
// and control.
template <typename Control>
void expectTable(std::span<const DialogControlText<Control>> table, const std::vector<Row>& expected)
{
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i << ", control " << expected[i].control);
        EXPECT_EQ(int(table[i].control), expected[i].control);
        EXPECT_EQ(table[i].text.in(English), QString::fromUtf8(expected[i].english));
        EXPECT_EQ(table[i].text.in(Russian), QString::fromUtf8(expected[i].russian));
    }
}

TEST(FileDialogTexts, EachKindInBothLanguages)
{
    // Row pairs are indexed by kind, 0 to 3. Kinds 0 and 1 open, kinds 2 and 3 save, and kinds 1
    // and 3 say "Graphics" instead of "Files".
    const char* ok[4][2] = {{"Open", "Открыть"}, {"Open", "Открыть"}, {"Save", "Сохранить"}, {"Save", "Сохранить"}};
    const char* type[4][2] = {{"Files of type:", "Тип файлов:"},
                              {"Graphics of type:", "Тип графики:"},
                              {"Files of type:", "Тип файлов:"},
                              {"Graphics of type:", "Тип графики:"}};
    const char* folder[4][2] = {{"Look in folder:", "Искать в папке:"},
                                {"Look in folder:", "Искать в папке:"},
                                {"Save in folder:", "Сохранить в:"},
                                {"Save in folder:", "Сохранить в:"}};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // The seven rows keep the order in which they are set; only the OK, type and folder texts
        // change with the kind.
        expectTable(FileDialogTexts(kind), {{1, ok[kind][0], ok[kind][1]},
                                            {2, "Cancel", "Отменить"},
                                            {1038, "Help", "Помощь"},
                                            {1040, "Open as read-only", "Открыть только для чтения"},
                                            {1089, type[kind][0], type[kind][1]},
                                            {1090, "File name:", "Имя файла:"},
                                            {1091, folder[kind][0], folder[kind][1]}});
    }
    // An unknown kind is read as the open dialog's.
    EXPECT_EQ(FileDialogTexts(7).data(), FileDialogTexts(lt::OpenFiles).data());
    EXPECT_EQ(FileDialogTexts(-1).data(), FileDialogTexts(lt::OpenFiles).data());
}

TEST(ColorDialogTexts, InTheOrderTheyAreSet)
{
    // The Russian hue, saturation and luminance texts have no colon, unlike their English ones and
    // the red, green and blue labels.
    expectTable(ColorDialogTexts(), {{1, "Set", "Установить"},
                                     {2, "Close", "Закрыть"},
                                     {712, "Add to Custom Colors", "Добавить в набор"},
                                     {719, "Define Custom Colors >>", "Определить цвет >>"},
                                     {723, "Hue:", "Оттен"},
                                     {724, "Sat:", "Контр"},
                                     {725, "Lum:", "Ярко"},
                                     {726, "Red:", "Красн:"},
                                     {727, "Green:", "Зелен:"},
                                     {728, "Blue:", "Синий:"},
                                     {730, "Color", "Цвет"},
                                     {731, "|Solid", "|Заливка"},
                                     {1038, "Help", "Помощь"}});
}

TEST(PrintDialogTexts, BothVariantsInTheOrderTheyAreSet)
{
    // Only these four Russian texts differ between the variants, with index 0 for Older and 1 for
    // Newer; every English text is the same in both.
    const char* selection[2] = {"Выделенное", "Выделенный фрагмент"};
    const char* pages[2] = {"Листы", "Страницы"};
    const char* status[2] = {"Статус:", "Состояние:"};
    const char* comment[2] = {"Коммент.:", "Комментарий:"};
    for (int v = 0; v < 2; ++v) {
        SCOPED_TRACE(v == 0 ? "older" : "newer");
        // "Cвойства" begins with the Latin capital C.
        expectTable(PrintDialogTexts(v == 0 ? PrintDialogVariant::Older : PrintDialogVariant::Newer),
                    {{1, "Print", "Печать"},
                     {2, "Close", "Закрыть"},
                     {1025, "Properties", "C\u0432\u043e\u0439\u0441\u0442\u0432\u0430"},
                     {1038, "Help", "Помощь"},
                     {1040, "Print to file", "Печать в файл"},
                     {1056, "All", "Все"},
                     {1057, "Selection", selection[v]},
                     {1058, "Pages", pages[v]},
                     {1095, "Status:", status[v]},
                     {1096, "Comment:", comment[v]},
                     {1072, "Print range", "Диапазон печати"},
                     {1073, "Copies", "Копии"},
                     {1075, "Printer", "Принтер"},
                     {1089, "from:", "с:"},
                     {1090, "to:", "по:"},
                     {1092, "Number of copies:", "Число копий:"},
                     {1093, "Name:", "Имя:"},
                     {1094, "Type:", "Тип:"},
                     {1097, "Where:", "Место:"}});
    }
}

TEST(PrintDialogVariant, NewerFromWindows52On)
{
    // Codes up to 7 give Older and codes from 8 give Newer; in the version table 8 is version 5.2.
    const struct {
        int code;
        PrintDialogVariant variant;
    } cases[] = {{0, PrintDialogVariant::Older},  {1, PrintDialogVariant::Older},  {6, PrintDialogVariant::Older},
                 {7, PrintDialogVariant::Older},  {8, PrintDialogVariant::Newer},  {10, PrintDialogVariant::Newer},
                 {13, PrintDialogVariant::Newer}};
    for (const auto& c : cases)
        EXPECT_EQ(PrintDialogVariantFor(c.code), c.variant) << c.code;
    // Windows XP (5.1) and Windows 7 (6.1) through the version table.
    EXPECT_EQ(PrintDialogVariantFor(OsVersionCodeFor(5, 1, OsPlatform::WindowsNT)), PrintDialogVariant::Older);
    EXPECT_EQ(PrintDialogVariantFor(OsVersionCodeFor(6, 1, OsPlatform::WindowsNT)), PrintDialogVariant::Newer);
    // This desktop's dialogs are current ones.
    EXPECT_EQ(PrintDialogVariantFor(OsVersionCode()), PrintDialogVariant::Newer);
}

TEST(DialogLanguageFor, InterfaceLanguageOnlyOnACyrillicSystem)
{
    // Russian is kept only when the code-page class is Cyrillic. Every other class gives English,
    // whatever the interface language is.
    EXPECT_EQ(DialogLanguageFor(CodePageClass::Cyrillic, Russian), Russian);
    EXPECT_EQ(DialogLanguageFor(CodePageClass::Cyrillic, English), English);
    EXPECT_EQ(DialogLanguageFor(CodePageClass::Other, Russian), English);
    EXPECT_EQ(DialogLanguageFor(CodePageClass::Hebrew, Russian), English);
    // From the user-interface locale, as this system decides the class.
    EXPECT_EQ(DialogLanguageFor(classifyCodePages(codePagesOfLocale(QLocale(QStringLiteral("ru_RU")))), Russian), Russian);
    EXPECT_EQ(DialogLanguageFor(classifyCodePages(codePagesOfLocale(QLocale(QStringLiteral("en_US")))), Russian), English);
}

TEST(ColorNamesPage, OneWebAddressPerLanguage)
{
    for (LanguageIndex language : {English, Russian}) {
        const QString address = lt::ColorNamesPage.in(language);
        // Each language's page must be an https address, and the two languages must not share one.
        EXPECT_TRUE(address.startsWith(QStringLiteral("https://"))) << address.toStdString();
    }
    EXPECT_NE(lt::ColorNamesPage.in(English), lt::ColorNamesPage.in(Russian));
}

}  // namespace
