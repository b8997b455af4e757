// The texts of the tables on the toolkit's colour and print dialogs, put there
// each time the dialog shows; the colour dialog's Help button and the page it
// opens.

#include "localisation/CommonDialogs.h"
#include "localisation/LanguageState.h"
#include "localisation/ToolkitTranslations.h"
#include "mainwindow/ColorDialogRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTreeView>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

// Stands in for the desktop's browser.
class BrowserCatcher : public QObject {
    Q_OBJECT
public:
    // Registering as the https handler makes QDesktopServices::openUrl deliver https addresses to
    // open() instead of starting a browser.
    BrowserCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Unregistering stops later tests from sending addresses to an object that has been destroyed.
    ~BrowserCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    // Every address received is appended, so the number of entries shows how many times a page was
    // opened.
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

namespace {

class CommonDialogs : public ::testing::Test {
protected:
    // Both languages are put back to English after each test, so a failed Russian run does not
    // carry over to the next test.
    void TearDown() override
    {
        setDialogLanguage(English);
        setCurrentLanguage(English);
    }
};

// Labels give their text, buttons their text and group boxes their title; any other widget gives
// an empty string, which shownTexts leaves out.
QString textOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

QString buttonText(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QPushButton* button = box ? box->button(which) : nullptr;
    return button ? button->text() : QStringLiteral("<none>");
}

// The texts on every visible label and button of the colour dialog.
QStringList shownTexts(QWidget& dialog)
{
    // Every descendant from findChildren is checked, with no visibility test, and each non-empty
    // text is collected.
    QStringList texts;
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (!textOf(widget).isEmpty())
            texts << textOf(widget);
    return texts;
}

TEST_F(CommonDialogs, ColourDialogInBothLanguagesWithItsHelpButton)
{
    for (LanguageIndex language : {Russian, English}) {
        setDialogLanguage(language);
        // A fresh dialog is built after each language switch, and its texts are applied when it is
        // shown.
        QColorDialog dialog;
        prepareColorDialog(dialog, {});
        dialog.show();
        const bool ru = language == Russian;
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Ok), ru ? QStringLiteral("Установить") : QStringLiteral("Set"));
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Cancel), ru ? QStringLiteral("Закрыть") : QStringLiteral("Close"));
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Help), ru ? QStringLiteral("Помощь") : QStringLiteral("Help"));
        const QStringList texts = shownTexts(dialog);
        const QStringList expected = ru ? QStringList{QStringLiteral("Добавить в набор"), QStringLiteral("Оттен"),
                                                      QStringLiteral("Контр"), QStringLiteral("Ярко"),
                                                      QStringLiteral("Красн:"), QStringLiteral("Зелен:"),
                                                      QStringLiteral("Синий:")}
                                        : QStringList{QStringLiteral("Add to Custom Colors"), QStringLiteral("Hue:"),
                                                      QStringLiteral("Sat:"), QStringLiteral("Lum:"),
                                                      QStringLiteral("Red:"), QStringLiteral("Green:"),
                                                      QStringLiteral("Blue:")};
        for (const QString& text : expected)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString();
        // None of the toolkit's own texts of those controls is left.
        for (const char* toolkit : {"Hu&e:", "&Sat:", "&Val:", "&Red:", "&Green:", "Bl&ue:", "&Add to Custom Colors"})
            EXPECT_FALSE(texts.contains(QColorDialog::tr(toolkit))) << toolkit;
    }
}

TEST_F(CommonDialogs, ColourDialogTextsFollowTheLanguageAtEachShow)
{
    // One dialog is shown twice, with the language switched while it is hidden, to check that the
    // texts are set again at each show rather than once at preparation.
    QColorDialog dialog;
    prepareColorDialog(dialog, {});
    setDialogLanguage(Russian);
    dialog.show();
    EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Ok), QStringLiteral("Установить"));
    dialog.hide();
    setDialogLanguage(English);
    dialog.show();
    EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Ok), QStringLiteral("Set"));
    EXPECT_TRUE(shownTexts(dialog).contains(QStringLiteral("Hue:")));
}

TEST_F(CommonDialogs, ColourHelpOpensTheInterfaceLanguagePageAndTheDialogStays)
{
    BrowserCatcher browser;
    // The interface language and the dialog language differ on purpose. The page that opens must
    // follow the interface language (Russian), not the English dialog.
    setCurrentLanguage(Russian);
    setDialogLanguage(English);
    QColorDialog dialog;
    prepareColorDialog(dialog, OpenColorNamesPage);
    dialog.show();
    auto* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QPushButton* help = box->button(QDialogButtonBox::Help);
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(browser.urls.constFirst(), QUrl(lt::ColorNamesPage.in(Russian)));
    EXPECT_EQ(browser.urls.constFirst().host(), QStringLiteral("ru.wikipedia.org"));
    // The Help click opens the page and leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CommonDialogs, ColourHelpWithoutABrowserReportsNothing)
{
    // No handler for the address and no browser program on this desktop.
    const QByteArray browser = qgetenv("BROWSER");
    // No BrowserCatcher is made here, so the https address falls to the desktop's own opener,
    // pointed at a program that does not exist.
    qputenv("BROWSER", "no-such-browser-here");
    QColorDialog dialog;
    prepareColorDialog(dialog, OpenColorNamesPage);
    dialog.show();
    const auto shownWindows = [] {
        QWidgetList shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                shown << top;
        return shown;
    };
    // Comparing the visible top-level windows before and after the click shows that no error box
    // was raised.
    const QWidgetList before = shownWindows();
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(shownWindows(), before);
    // BROWSER is restored only at this line.
    qputenv("BROWSER", browser);
}

struct PrintCase {
    const char* parent;
    const char* name;
    const char* english;
    const char* russian;
};

TEST_F(CommonDialogs, PrintDialogInBothLanguagesNewerTexts)
{
    // Each case names its parent, or null for the dialog itself, because names such as "label" and
    // "label_3" occur under more than one group and must be looked up within their group.
    const PrintCase cases[] = {
        {"printerGroup", "properties", "Properties", "C\u0432\u043e\u0439\u0441\u0442\u0432\u0430"},
        {"printerGroup", "lOutput", "Print to file", "Печать в файл"},
        {"gbPrintRange", "printAll", "All", "Все"},
        {"gbPrintRange", "printSelection", "Selection", "Выделенный фрагмент"},
        {"gbPrintRange", "pagesRadioButton", "Pages", "Страницы"},
        {nullptr, "gbPrintRange", "Print range", "Диапазон печати"},
        {"copiesTab", "groupBox", "Copies", "Копии"},
        {nullptr, "printerGroup", "Printer", "Принтер"},
        {"gbPrintRange", "printRange", "from:", "с:"},
        {"gbPrintRange", "label_3", "to:", "по:"},
        {"groupBox", "label", "Number of copies:", "Число копий:"},
        {"printerGroup", "label", "Name:", "Имя:"},
        {"printerGroup", "label_3", "Type:", "Тип:"},
        {"printerGroup", "label_2", "Where:", "Место:"},
    };
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // The lambda keeps a reference to dialog, which outlives it, and runs LocalizePrintDialog each
    // time the dialog is shown.
    LocalizeOnShow(dialog, [&dialog] { LocalizePrintDialog(dialog); });
    for (LanguageIndex language : {Russian, English}) {
        setDialogLanguage(language);
        dialog.show();
        const bool ru = language == Russian;
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Ok), ru ? QStringLiteral("Печать") : QStringLiteral("Print"));
        EXPECT_EQ(buttonText(dialog, QDialogButtonBox::Cancel), ru ? QStringLiteral("Закрыть") : QStringLiteral("Close"));
        for (const PrintCase& c : cases) {
            // A missing parent or control stops the test with its name before textOf is reached.
            QWidget* root = c.parent ? dialog.findChild<QWidget*>(QLatin1String(c.parent)) : &dialog;
            ASSERT_NE(root, nullptr) << c.parent;
            QWidget* control = root->findChild<QWidget*>(QLatin1String(c.name));
            ASSERT_NE(control, nullptr) << c.name;
            EXPECT_EQ(textOf(control), QString::fromUtf8(ru ? c.russian : c.english)) << c.name;
        }
        // Hiding the dialog lets the next show in the loop apply the other language.
        dialog.hide();
    }
}

}  // namespace

#include "CommonDialogsTest.moc"

namespace {

// The toolkit's own texts follow the dialog language, switched at run time:
// a file dialog's column header, a colour dialog's "Basic colors" label and a
// message box button.
TEST_F(CommonDialogs, ToolkitTextsFollowTheDialogLanguage)
{
    // Russian toolkit texts need qtbase_ru.qm in the translations folder; without it there is
    // nothing to switch to.
    if (!QFile::exists(QDir(toolkitTranslationsFolder()).filePath(QStringLiteral("qtbase_ru.qm"))))
        GTEST_SKIP() << "the toolkit's Russian translation (qt6-translations-l10n) is not installed";

    // Each call builds new dialogs so they take their texts from whichever translators are
    // installed at that moment. It returns the file list's first column header, the colour labels
    // that carry a mnemonic "&" joined with "|", and the Yes button text.
    const auto texts = [] {
        QFileDialog files;
        // Non-native dialogs are needed so the toolkit's own widgets, such as the QTreeView, exist
        // to be found.
        files.setOption(QFileDialog::DontUseNativeDialog, true);
        // If no tree view is found, the first entry stays empty and the comparison fails instead
        // of crashing.
        auto* list = files.findChild<QTreeView*>();
        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog, true);
        QStringList labels;
        for (QLabel* label : colours.findChildren<QLabel*>())
            labels << label->text();
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        return QStringList{list ? list->model()->headerData(0, Qt::Horizontal).toString() : QString(),
                           labels.filter(QStringLiteral("&")).join(QChar(u'|')),
                           box.button(QMessageBox::Yes)->text()};
    };

    setDialogLanguage(English);
    const QStringList english = texts();
    EXPECT_EQ(english[0], QStringLiteral("Name"));
    EXPECT_TRUE(english[1].contains(QStringLiteral("&Basic colors"))) << english[1].toStdString();
    EXPECT_EQ(english[2], QStringLiteral("&Yes"));

    setDialogLanguage(Russian);
    const QStringList russian = texts();
    EXPECT_EQ(russian[0], QStringLiteral("Имя"));
    EXPECT_FALSE(russian[1].contains(QStringLiteral("Basic colors"))) << russian[1].toStdString();
    EXPECT_EQ(russian[2], QStringLiteral("&Да"));

    // Switching back must give exactly the first English result, which shows the Russian
    // translation is removed and not left on top.
    setDialogLanguage(English);
    EXPECT_EQ(texts(), english);
}

}  // namespace
