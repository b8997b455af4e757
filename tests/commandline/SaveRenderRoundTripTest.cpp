// A picture saved from the view window and the picture the render command
// makes from the parameter file written beside it are the same file, byte
// for byte, for every format, alignment, style, shadow and language.

#include "commandline/RenderJob.h"
#include "localisation/LanguageState.h"
#include "picture/ParameterFile.h"
#include "picture/ScreenMetrics.h"
#include "picture/uViewing.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SaveCase {
    const char* name;
    TextImageParams params;
    LanguageIndex language = English;
    bool positionChangedAfterSizing = false;  // sized with one shadow position, drawn with another
    qsizetype atLeastBytes = 0;               // the picture's pixels take at least this much memory
};

TextImageParams params(const char* text)
{
    TextImageParams p = initialParams();
    p.Text = QString::fromUtf8(text);
    return p;
}

std::vector<SaveCase> saveCases()
{
    const char* fiveLines = "First line\r\n\tafter a tab\r\nR&&D && A&B\r\n\r\nfifth, the longest line of all";
    std::vector<SaveCase> cases;
    cases.push_back({"one line", params("Hello, world"), English, false});
    for (TextAlignment a : {TextAlignment::Left, TextAlignment::Right, TextAlignment::Center}) {
        SaveCase c{"five lines", params(fiveLines), English, false};
        c.params.Alignment = a;
        cases.push_back(c);
    }
    for (int style : {FontStyleBits::Bold, FontStyleBits::Italic, FontStyleBits::Underline, FontStyleBits::Strikeout, 15}) {
        SaveCase c{"style", params("Styled &text"), English, false};
        c.params.FontStyle = style;
        c.params.FontName = QStringLiteral("DejaVu Serif");
        cases.push_back(c);
    }
    for (int pos = 0; pos < 4; ++pos) {
        for (int size : {1, 31}) {
            SaveCase c{"shadow", params("Shadow\r\nand two lines"), English, false};
            c.params.ShadowSize = size;
            c.params.ShadowPos = ShadowPosition(pos);
            c.params.ShadowColor = 0x3366CC;
            c.params.Alignment = TextAlignment(pos % 3);
            cases.push_back(c);
        }
    }
    SaveCase moved{"shadow moved after sizing", params("Moved"), English, true};
    moved.params.ShadowSize = 5;
    moved.params.ShadowPos = ShadowPosition::LeftTop;
    cases.push_back(moved);
    SaveCase custom{"custom colours", params("Colours"), English, false};
    custom.params.FontColor = 0x1F2E3D;
    custom.params.BackgroundColor = 0xF0E0D0;
    custom.params.FontSize = 48;
    cases.push_back(custom);
    cases.push_back({"text ending in a line break", params("Line\r\n"), English, false});
    SaveCase russian{"Russian", params("Привет, мир\r\nвторая строка"), Russian, false};
    russian.params.FontColor = 0x800080;  // Purple, which shares its Russian name with Fuchsia
    russian.params.ShadowSize = 3;
    russian.params.ShadowPos = ShadowPosition::RightTop;
    cases.push_back(russian);
    SaveCase tiny{"size 0", params("zero"), English, false};
    tiny.params.FontSize = 0;
    cases.push_back(tiny);
    // Over 32 MiB of pixels: render writes it while encoding instead of holding it.
    const QString wide = QStringLiteral("Sixty characters of text in one line at the largest size ok");
    SaveCase large{"larger than a job holds in memory", params(""), English, false, qsizetype(40) << 20};
    large.params.Text = QStringList(5, wide).join(QStringLiteral("\r\n"));
    large.params.FontSize = 255;
    cases.push_back(large);
    return cases;
}

// The view window's label set the way the main window's handlers set it:
// the shadow size (which re-sizes) before the position (which does not).
void showInView(TfrmView& view, const SaveCase& c)
{
    const TextImageParams& p = c.params;
    PreviewLabel& label = view.lblViewing;
    view.setPanelColor(p.BackgroundColor);
    label.setText(p.Text);
    label.setFont(pictureFont(p, screenDotsPerInch()));
    label.setFontColor(p.FontColor);
    label.setAlignment(p.Alignment);
    label.setShadowColor(p.ShadowColor);
    if (!c.positionChangedAfterSizing)
        label.setShadowPos(p.ShadowPos);
    label.setShadowSize(p.ShadowSize);
    label.setShadowPos(p.ShadowPos);
    view.refresh();
}

// Where the window saves one case and where the render command writes it
// again: a folder of its own for each, under `dir`.
struct CaseFolders {
    QString saved;
    QString rendered;
    bool made = false;
};

CaseFolders caseFolders(const QTemporaryDir& dir, int index)
{
    CaseFolders folders{dir.filePath(QStringLiteral("saved%1/picture").arg(index)),
                        dir.filePath(QStringLiteral("rendered%1/picture").arg(index))};
    folders.made = QDir().mkpath(QFileInfo(folders.saved).path()) && QDir().mkpath(QFileInfo(folders.rendered).path());
    return folders;
}

// The render command's work on a parameter file the window saved.
RenderResult renderSaved(const QString& parameters, const QString& output, int scale = 1)
{
    RenderRequest request;
    request.input = parameters;
    request.output = output;
    request.scale = scale;
    request.dotsPerInch = screenDotsPerInch();
    return renderParameterFile(request);
}

}  // namespace

TEST(SaveRenderRoundTrip, RenderOfTheWrittenFileIsTheSavedPictureByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int index = 0;
    for (const SaveCase& c : saveCases()) {
        for (const ImageFormatInfo& format : ImageFormatTable) {
            SCOPED_TRACE(std::string(c.name) + " " + std::string(format.name) + " #" + std::to_string(index));
            const CaseFolders folders = caseFolders(dir, index++);
            ASSERT_TRUE(folders.made);
            const QString& saved = folders.saved;
            const QString& rendered = folders.rendered;

            setCurrentLanguage(c.language);
            TfrmView view;
            showInView(view, c);
            ASSERT_GE(qsizetype(view.lblViewing.width()) * view.lblViewing.height() * 4, c.atLeastBytes);
            const ExportFileNames savedNames = view.exportPicture(c.params, saved, format.format);
            setCurrentLanguage(English);

            const RenderResult result = renderSaved(savedNames.parameters, rendered);
            ASSERT_TRUE(result.made) << result.problems.join(QChar(u'\n')).toStdString();
            EXPECT_TRUE(result.problems.isEmpty()) << result.problems.join(QChar(u'\n')).toStdString();

            const ExportFileNames renderedNames = exportFileNames(rendered, format.format);
            const QByteArray picture = contentsOf(savedNames.picture);
            ASSERT_FALSE(picture.isEmpty());
            EXPECT_TRUE(contentsOf(renderedNames.picture) == picture);
            // The new parameter file says what the old one said.
            EXPECT_EQ(contentsOf(renderedNames.parameters), contentsOf(savedNames.parameters));
        }
    }
}

// Transparent pictures and the pictures for screens of high density: the
// window's Save (with "@2x") and "render --scale 2" write the same three
// files, byte for byte.
TEST(SaveRenderRoundTrip, TransparentAndTwiceAsLargePicturesAreTheSameWhicheverWayMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<SaveCase> cases;
    SaveCase plain{"opaque", params("Twice as large"), English, false};
    cases.push_back(plain);
    SaveCase clear{"transparent with a shadow", params("Clear\r\nbackground"), English, true};
    clear.params.Transparent = true;
    clear.params.ShadowSize = 4;
    clear.params.ShadowPos = ShadowPosition::LeftBottom;
    clear.params.BackgroundColor = 0x203040;
    clear.params.FontColor = 0xF0F0FF;
    cases.push_back(clear);
    SaveCase russian{"transparent, Russian", params("Прозрачный"), Russian, false};
    russian.params.Transparent = true;
    russian.params.FontSize = 40;
    cases.push_back(russian);
    int index = 0;
    for (const SaveCase& c : cases) {
        for (ImageFormat format : {ImageFormat::Png, ImageFormat::Gif, ImageFormat::Webp, ImageFormat::Jpeg}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::string(imageFormatInfo(format).name));
            const CaseFolders folders = caseFolders(dir, index++);
            ASSERT_TRUE(folders.made);
            const QString& saved = folders.saved;
            const QString& rendered = folders.rendered;

            setCurrentLanguage(c.language);
            TfrmView view;
            showInView(view, c);
            view.setTransparent(c.params.Transparent);
            const ExportFileNames savedNames = view.exportPicture(c.params, saved, format, {2});
            setCurrentLanguage(English);

            const RenderResult result = renderSaved(savedNames.parameters, rendered, 2);
            ASSERT_TRUE(result.made) << result.problems.join(QChar(u'\n')).toStdString();
            // Only a JPEG of a transparent picture is worth a word.
            EXPECT_EQ(result.problems.size(), c.params.Transparent && format == ImageFormat::Jpeg ? 1 : 0)
                << result.problems.join(QChar(u'\n')).toStdString();

            const ExportFileNames renderedNames = exportFileNames(rendered, format);
            for (const auto& [mine, theirs] : {std::pair{savedNames.picture, renderedNames.picture},
                                               std::pair{scaledPictureName(savedNames.picture, 2), scaledPictureName(renderedNames.picture, 2)},
                                               std::pair{savedNames.parameters, renderedNames.parameters}}) {
                const QByteArray bytes = contentsOf(mine);
                ASSERT_FALSE(bytes.isEmpty()) << mine.toStdString();
                EXPECT_TRUE(contentsOf(theirs) == bytes) << theirs.toStdString();
            }
            EXPECT_EQ(result.written.size(), 3);
            EXPECT_EQ(result.written.last(), scaledPictureName(renderedNames.picture, 2));
        }
    }
}
