// The font-name list, the fonts viewer's answer, and the style and alignment buttons.

#include "MainWindowFixture.h"

#include "mainwindow/ControlLook.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace {

// The input has two names in two spellings each, "Alpha"/"alpha" and "beta"/"BETA". The
// expectation keeps the spelling met first and orders the names ignoring case. That puts "beta"
// between "Alpha" and "Gamma", where a plain code-point sort would put lowercase names after all
// uppercase ones.
TEST(FontNameList, SortedWithoutRegardToCaseEachNameOnce)
{
    const QStringList sorted = FontNameBox::sortedFamilies(
        {QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("Gamma"), QStringLiteral("BETA")});
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")}));
}

TEST(FontNameList, FamiliesOfSeveralFoundriesOnceByPlainNameWithoutGenericNames)
{
    // The three "Nimbus Sans" foundry variants differ in the bracketed suffix and its case, and
    // all collapse to one plain name. "Nimbus Sans Narrow [urw]" keeps its own entry, so only the
    // bracket is cut, not a shared prefix. The generic names are dropped, the hyphenated
    // "sans-serif" included.
    const QStringList names = FontNameBox::familyNames({
        QStringLiteral("Nimbus Sans [UKWN]"), QStringLiteral("Nimbus Sans [URW ]"), QStringLiteral("Nimbus Sans [urw]"),
        QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace"), QStringLiteral("sans-serif"),
        QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans Narrow [urw]"), QStringLiteral("DejaVu Sans Mono"),
        QStringLiteral("Liberation Serif"), QStringLiteral("C059 [UKWN]"),
    });
    // The result is sorted as well as deduplicated: "C059" comes first although it was listed
    // last.
    EXPECT_EQ(names, (QStringList{"C059", "DejaVu Sans", "DejaVu Sans Mono", "Liberation Serif", "Nimbus Sans",
                                  "Nimbus Sans Narrow"}));
}

TEST_F(MainWindowTest, FontNameListShowsEachInstalledFamilyOnceByItsPlainName)
{
    const QStringList families = QFontDatabase::families();
    // This runs against the installed font database, so it is skipped unless a foundry-suffixed
    // Nimbus Sans family is present to be collapsed.
    if (!families.contains(QStringLiteral("Nimbus Sans [urw]")) && !families.contains(QStringLiteral("Nimbus Sans [UKWN]")))
        GTEST_SKIP() << "needs fonts-urw-base35, whose families come from several foundries";
    FontNameBox* list = font().cmbFontName;
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    // Exactly one entry, although the database holds the family under several foundries.
    EXPECT_EQ(entries.count(QStringLiteral("Nimbus Sans")), 1);
    for (const QString& entry : entries) {
        // No entry may still carry a foundry bracket, and each entry may appear only once.
        EXPECT_FALSE(entry.contains(QLatin1Char('['))) << entry.toStdString();
        EXPECT_EQ(entries.count(entry), 1) << entry.toStdString();
    }
    for (const char* generic : {"Sans Serif", "Serif", "Monospace"})
        EXPECT_FALSE(entries.contains(QLatin1String(generic))) << generic;

    // The plain name is what the picture and its parameter file get.
    choose(list, list->findText(QStringLiteral("Nimbus Sans")));
    EXPECT_EQ(window->params().FontName, QStringLiteral("Nimbus Sans"));
    // The requested family on the picture's font is the plain name. QFontInfo reports the family
    // the font system actually resolved, which may carry more text, so only its start is compared.
    EXPECT_EQ(label().look().font.family(), QStringLiteral("Nimbus Sans"));
    EXPECT_TRUE(QFontInfo(label().look().font).family().startsWith(QStringLiteral("Nimbus Sans")));
}

TEST_F(MainWindowTest, ListsDropDownOnTheirOwnPaleYellow)
{
    // The font list, the charset list and the text colour list each get the same check. The static
    // casts give the braced list one element type.
    for (QComboBox* list : {static_cast<QComboBox*>(font().cmbFontName), font().cmbCharset,
                            static_cast<QComboBox*>(editor(ColorEditorKind::Text)->list)}) {
        SCOPED_TRACE(list->objectName().toStdString());
        QAbstractItemView* entries = dropDown(list);
        // A row that is not the highlighted one, at its right end clear of the text.
        const int row = list->currentIndex() == 1 ? 2 : 1;
        const QRect rowRect = entries->visualRect(list->model()->index(row, 0));
        ASSERT_TRUE(rowRect.isValid());
        const QImage shown = entries->viewport()->grab().toImage();
        // Two pixels in from the row's right edge stays off the border and clear of the entry's
        // text, so the sample is plain background.
        EXPECT_EQ(shown.pixelColor(rowRect.right() - 2, rowRect.center().y()), InfoBackground);
        // The popup is closed so the next list's drop-down opens on its own.
        list->hidePopup();
    }
}

TEST_F(MainWindowTest, FontNameListHoldsTheScreensFamiliesAndSelectsByNameWithoutRegardToCase)
{
    FontNameBox* list = font().cmbFontName;
    // A new window shows the design font while the preview still waits for text.
    EXPECT_EQ(list->currentText(), initialParams().FontName);
    EXPECT_TRUE(view->isPlaceholder());
    // The box holds exactly what familyNames gives for the live database, so its content follows
    // the rule tested above.
    EXPECT_EQ(list->count(), FontNameBox::familyNames(QFontDatabase::families()).size());
    // Lowercase "dejavu" and uppercase "SANS" still select the stored spelling "DejaVu Sans".
    list->selectName(QStringLiteral("dejavu SANS"));
    EXPECT_EQ(list->currentText(), QStringLiteral("DejaVu Sans"));
    list->selectName(QStringLiteral("No Such Family"));
    // An unknown name clears the selection to -1 rather than leaving the previous family selected.
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(list->longestFontName().isEmpty());
}

TEST_F(MainWindowTest, FontNameListKeepsItsChoiceWhenTheInstalledFontsChange)
{
    FontNameBox* list = font().cmbFontName;
    list->selectName(QStringLiteral("Liberation Serif"));
    const int count = list->count();
    // Emitting the application's font-database signal by hand stands for fonts being installed or
    // removed. The list is rebuilt with the same count and the chosen family kept.
    emit qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(list->count(), count);
    EXPECT_EQ(list->currentText(), QStringLiteral("Liberation Serif"));
}

TEST_F(MainWindowTest, FontsViewerChoiceIsAppliedAndCancelChangesNothing)
{
    FontNameBox* list = font().cmbFontName;
    const int serif = list->findText(QStringLiteral("Liberation Serif"));
    ASSERT_GE(serif, 0);
    // -2 marks "viewer never called", apart from -1 and any valid row.
    int shownIndex = -2;
    window->FontsViewer = [&](int current) {
        shownIndex = current;
        // Returning -1 is the viewer's cancel. The check that the preview stays a placeholder
        // shows that nothing was applied.
        return -1;
    };
    QTest::mouseClick(font().btnFontName, Qt::LeftButton);
    EXPECT_EQ(shownIndex, list->currentIndex());
    EXPECT_TRUE(view->isPlaceholder());

    window->FontsViewer = [serif](int) { return serif; };
    // The menu handler is called directly; it takes the same path as the button press above.
    window->mnFontsClick();
    EXPECT_EQ(list->currentIndex(), serif);
    EXPECT_EQ(window->params().FontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(label().look().font.family(), QStringLiteral("Liberation Serif"));
}

TEST_F(MainWindowTest, StyleButtonsToggleAndAlignmentButtonsStayPressed)
{
    QTest::keyClicks(window->Memo, QStringLiteral("a"));
    // A second click on a pressed alignment button leaves it pressed, unlike the style buttons
    // below, which toggle.
    QTest::mouseClick(font().btnCenter, Qt::LeftButton);
    QTest::mouseClick(font().btnCenter, Qt::LeftButton);
    EXPECT_TRUE(font().btnCenter->isChecked());
    EXPECT_EQ(window->params().Alignment, TextAlignment::Center);
    QTest::mouseClick(font().btnRight, Qt::LeftButton);
    EXPECT_EQ(window->params().Alignment, TextAlignment::Right);
    EXPECT_EQ(label().look().alignment, TextAlignment::Right);

    QTest::mouseClick(font().btnBold, Qt::LeftButton);
    QTest::mouseClick(font().btnStrikeout, Qt::LeftButton);
    // The style is a bit set, so two pressed buttons give both bits ORed together.
    EXPECT_EQ(window->params().FontStyle, FontStyleBits::Bold | FontStyleBits::Strikeout);
    EXPECT_TRUE(label().look().font.bold());
    EXPECT_TRUE(label().look().font.strikeOut());
    // Clicking Bold again clears only its bit; Strikeout stays set.
    QTest::mouseClick(font().btnBold, Qt::LeftButton);
    EXPECT_FALSE(font().btnBold->isChecked());
    EXPECT_EQ(window->params().FontStyle, FontStyleBits::Strikeout);
    EXPECT_FALSE(label().look().font.bold());
}

}  // namespace
