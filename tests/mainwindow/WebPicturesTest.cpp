// The Options menu's two check items for pictures made for web pages: a
// transparent background (the preview's checkerboard and status note, the
// files Save writes, Load restoring it) and the second picture twice as large.

#include "SaveFlowFixture.h"

#include "localisation/PictureWriteTexts.h"
#include "localisation/VornLanguageEx.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a missing file fails any comparison
    // with expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WebPictures : public SaveFlowTest {
protected:
    void SetUp() override
    {
        SaveFlowTest::SetUp();
        SaveSteps steps;
        // chooseFile hands back the name and format set by save(); every existing file is
        // replaced, so saving "web" twice simply overwrites it, no progress window is made, and
        // each line the save reports is collected in told.
        steps.chooseFile = [this](ImageFormat& format) {
            format = chosenFormat;
            return chosenName;
        };
        steps.askExisting = [](const QString&) { return FileExistsResult::Replace; };
        steps.showProgress = [] { return std::unique_ptr<SaveProgress>(); };
        steps.tell = [this](const QString& line) { told << line; };
        window->setSaveSteps(steps);
    }

    ExportFileNames save(const char* name, ImageFormat format)
    {
        // The name and format must be set before the click, since chooseFile reads them while the
        // save runs.
        chosenName = dir.filePath(QString::fromLatin1(name));
        chosenFormat = format;
        window->mnSaveClick();
        // The names returned are worked out from the chosen name and format, to find the picture
        // and its parameter file.
        return exportFileNames(chosenName, format);
    }

    // The preview panel as the screen shows it.
    QImage shownPanel() const { return view->pnlViewing->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QStringList told;
};

}  // namespace

TEST_F(WebPictures, OptionsEndsWithTwoCheckItemsInBothLanguages)
{
    const QList<QAction*> items = window->mnOptions->actions();
    ASSERT_EQ(items.size(), 5);
    // Options holds five actions: a separator at index 2, then the two check items; both start
    // unchecked.
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], window->mnTransparent);
    EXPECT_EQ(items[4], window->mnHighDensity);
    for (LanguageIndex language : {English, Russian}) {
        setCurrentLanguage(language);
        window->ApplyMainWindowLanguage();
        for (const auto& [item, texts] : {std::pair{window->mnTransparent, &lt::mnTransparent},
                                          std::pair{window->mnHighDensity, &lt::mnHighDensity}}) {
            EXPECT_TRUE(item->isCheckable());
            EXPECT_FALSE(item->isChecked());
            EXPECT_EQ(item->text(), texts->caption.in(language));
            EXPECT_EQ(item->statusTip(), texts->hint.in(language));
        }
    }
    // The language loop ends on Russian, so the caption is left in Russian.
    EXPECT_EQ(window->mnTransparent->text(), QStringLiteral("Прозрачный фон"));
}

TEST_F(WebPictures, TransparentBackgroundShowsACheckerboardAndSavesAlpha)
{
    type(QStringLiteral("Web"));
    // A background colour the checkerboard is easily told from.
    QComboBox* background = editor(ColorEditorKind::Background)->list;
    choose(background, background->findText(QStringLiteral("Yellow")));
    // Yellow, 0x00FFFF with red in the low byte, shows on screen as qRgb(0xFF, 0xFF, 0x00).
    const Color yellow = 0x00FFFF;
    // The label's bottom-right pixel, in panel coordinates, is a spot where the label's background
    // shows.
    const QPoint emptyCorner = view->pnlViewing->labelPosition() + QPoint(label().width() - 1, label().height() - 1);
    ASSERT_EQ(shownPanel().pixel(emptyCorner), qRgb(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(view->stbViewing->transparencyNote().isEmpty());

    window->mnTransparent->trigger();
    EXPECT_TRUE(window->mnTransparent->isChecked());
    EXPECT_TRUE(label().look().transparent);
    EXPECT_EQ(view->stbViewing->transparencyNote(), QStringLiteral(", transparent background"));
    // Where no ink is, the checkerboard shows; around the picture the panel keeps its colour.
    const QImage shown = shownPanel();
    const QRgb corner = shown.pixel(emptyCorner);
    // The checkerboard squares are white or 0xCC grey, and either one may fall on this pixel.
    EXPECT_TRUE(corner == qRgb(0xFF, 0xFF, 0xFF) || corner == qRgb(0xCC, 0xCC, 0xCC)) << std::hex << corner;
    EXPECT_EQ(shown.pixel(view->pnlViewing->width() - 1, view->pnlViewing->height() - 1), qRgb(0xFF, 0xFF, 0x00));
    // The label itself still draws on the background colour, which a picture without transparency takes.
    const QImage drawn = label().toImage();
    EXPECT_EQ(drawn.pixel(drawn.width() - 1, drawn.height() - 1), qRgb(0xFF, 0xFF, 0x00));
    EXPECT_GT(picturePixels(yellow), 0);

    const ExportFileNames png = save("web", ImageFormat::Png);
    const QImage written(png.picture);
    ASSERT_FALSE(written.isNull());
    EXPECT_TRUE(written.hasAlphaChannel());
    // The saved PNG is fully clear where the label's background was, and its parameter file ends
    // with a transparency line.
    EXPECT_EQ(qAlpha(written.pixel(written.width() - 1, written.height() - 1)), 0);
    EXPECT_TRUE(contentsOf(png.parameters).endsWith("Transparent background\t\x93YES\x94\r\n"));
    EXPECT_TRUE(told.isEmpty());

    // A JPEG is written on the background colour, and the save says so once.
    type(QStringLiteral("!"));
    const ExportFileNames jpeg = save("web", ImageFormat::Jpeg);
    EXPECT_FALSE(QImage(jpeg.picture).hasAlphaChannel());
    // Only the JPEG save reports a line, and it reports exactly one.
    EXPECT_EQ(told, QStringList{QStringLiteral("A JPEG file cannot be transparent: the picture is drawn on its background colour.")});

    // Off again: the picture and its parameter file are today's opaque ones.
    window->mnTransparent->trigger();
    EXPECT_TRUE(view->stbViewing->transparencyNote().isEmpty());
    const ExportFileNames opaque = save("plain", ImageFormat::Png);
    EXPECT_FALSE(QImage(opaque.picture).hasAlphaChannel());
    // With transparency off again, the parameter file matches the bytes built from the current
    // parameters and label size in English, and has no transparency line.
    EXPECT_EQ(contentsOf(opaque.parameters),
              parameterFileBytes(parameterFileLines(window->params(), label().size(), English)));
    EXPECT_FALSE(contentsOf(opaque.parameters).contains("Transparent"));
}

TEST_F(WebPictures, HighDensityItemMakesSaveWriteTheLargerPictureToo)
{
    type(QStringLiteral("Twice"));
    window->mnHighDensity->trigger();
    EXPECT_TRUE(window->saveCommand().highDensity());
    const ExportFileNames names = save("button", ImageFormat::Gif);
    // A high-density GIF save writes the parameter file, the picture and an @2x picture twice as
    // wide and twice as high.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("button-GIF.glm"), QStringLiteral("button.gif"), QStringLiteral("button@2x.gif")}));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("button@2x.gif"))).size(), 2 * QImage(names.picture).size());

    window->mnHighDensity->trigger();
    type(QStringLiteral(" once"));
    save("single", ImageFormat::Gif);
    // With the item off again, no @2x file is written.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("single@2x.gif"))));
}

TEST_F(WebPictures, LoadingAParameterFileSetsTheTransparencyItem)
{
    type(QStringLiteral("Loaded"));
    window->mnTransparent->trigger();
    // One parameter file is saved with transparency on, one with it off, so loading each can be
    // told apart.
    const ExportFileNames clear = save("clear", ImageFormat::Png);
    window->mnTransparent->trigger();
    const ExportFileNames plain = save("plain", ImageFormat::Png);
    ASSERT_FALSE(window->mnTransparent->isChecked());

    ASSERT_TRUE(window->LoadParameterFile(clear.parameters));
    EXPECT_TRUE(window->mnTransparent->isChecked());
    EXPECT_TRUE(label().look().transparent);
    EXPECT_FALSE(view->stbViewing->transparencyNote().isEmpty());
    // Loading sets the menu item, the label's look and the status note, and does not mark the
    // picture as modified.
    EXPECT_FALSE(view->PictureModified);
    ASSERT_TRUE(window->LoadParameterFile(plain.parameters));
    EXPECT_FALSE(window->mnTransparent->isChecked());
    EXPECT_FALSE(label().look().transparent);
    EXPECT_TRUE(view->stbViewing->transparencyNote().isEmpty());
}
