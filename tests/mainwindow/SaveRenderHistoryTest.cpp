// What the window saves after any editing history, the render command makes
// again from the parameter file written beside it, byte for byte: the size
// the file records carries what depends on the history (a shadow position
// changed without a re-size, a shadow cut at the left or top edge).

#include "SaveFlowFixture.h"

#include "localisation/StandardColorTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>

namespace {

// Edit steps that drive the window's controls as a user would, plus a save helper that reads the
// fixture's chosenName and chosenFormat.
class SaveRenderHistory : public SaveFlowTest {
protected:
    void text(const QString& memo)
    {
        // Selecting everything first makes the insert replace the whole memo, so each history sets
        // its text regardless of what the previous one left.
        window->Memo->selectAll();
        window->Memo->insertPlainText(memo);
    }
    void shadowSize(int size) { choose(shadow().cmbShadow_Size, size); }
    // The combo box index is taken as the ShadowPosition value cast to int.
    void shadowPos(ShadowPosition pos) { choose(shadow().cmbShadow_Pos, int(pos)); }
    void shadowColor(const char* name)
    {
        QComboBox* list = editor(ColorEditorKind::Shadow)->list;
        // The colour is picked by the name its list shows, such as "Red" or "Teal".
        choose(list, list->findText(QString::fromLatin1(name)));
    }
    void fontName(const char* family) { choose(font().cmbFontName, font().cmbFontName->findText(QString::fromLatin1(family))); }
    void click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void fontSize(const char* size)
    {
        // Focusing and selecting first makes the typed digits replace the current size: typing
        // "72" gives 72, not the old text with 72 appended.
        font().edSize->setFocus();
        font().edSize->selectAll();
        QTest::keyClicks(font().edSize, QString::fromLatin1(size));
    }

    // Saves under NAME in the given format; the picture's path.
    QString save(const QString& name, ImageFormat format)
    {
        // chooseFile in the fixture hands this name and format to the Save command as the dialog's
        // answer.
        chosenName = dir.filePath(name);
        chosenFormat = format;
        window->mnSaveClick();
        // exportFileNames derives both file names from the chosen name and format; for example,
        // "red" saved as Bmp gives the parameter file red-BMP.glm that the render call further
        // down reads.
        const ExportFileNames names = exportFileNames(chosenName, format);
        EXPECT_TRUE(QFile::exists(names.picture) && QFile::exists(names.parameters)) << name.toStdString();
        return names.picture;
    }
};

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which the isEmpty check on each saved picture
    // turns into a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A named sequence of edits; the name labels the trace and the failure message of its picture.
struct History {
    const char* name;
    std::function<void()> steps;
};

}  // namespace

TEST_F(SaveRenderHistory, RenderOfEachSavedParameterFileIsTheSavedPicture)
{
    using P = ShadowPosition;
    // Carriage return and line feed breaks, a tab and ampersands put text into the parameter file
    // that the render must reproduce exactly.
    const QString lines = QStringLiteral("Several lines\r\n\tafter a tab\r\nR&&D && A&B");
    std::vector<History> histories;
    for (P pos : {P::LeftTop, P::LeftBottom, P::RightBottom, P::RightTop}) {
        for (int size : {1, 31}) {
            // The closure copies pos and size because it runs after the loop; the four positions
            // times two sizes give eight histories.
            histories.push_back({"shadow position and size", [=, this] {
                                     text(lines);
                                     shadowSize(size);
                                     shadowPos(pos);
                                     shadowColor("Red");
                                     click(font().btnRight);
                                 }});
        }
    }
    histories.push_back({"alignments in turn, a final line break", [&, this] {
                             text(lines + QStringLiteral("\r\n"));
                             click(font().btnCenter);
                             shadowSize(4);
                             click(font().btnLeft);
                             click(font().btnCenter);
                         }});
    histories.push_back({"italic overhang at a large size", [this] {
                             text(QStringLiteral("fly off\r\nWAVE f"));
                             fontName("DejaVu Serif");
                             fontSize("72");
                             click(font().btnItalic);
                             shadowSize(2);
                         }});
    // Per the file's opening comment, the shadow is moved twice without a change of size, ending
    // at the left top edge.
    histories.push_back({"position changed without a re-size, cut at the top left", [this] {
                             text(QStringLiteral("Moved"));
                             shadowSize(9);
                             shadowPos(P::RightBottom);
                             shadowPos(P::LeftTop);
                         }});
    histories.push_back({"font changed after the shadow", [this] {
                             text(QStringLiteral("Font after shadow"));
                             shadowSize(5);
                             shadowPos(P::LeftBottom);
                             fontName("Liberation Serif");
                             click(font().btnBold);
                         }});
    histories.push_back({"Initial in between", [this] {
                             text(QStringLiteral("Back to the start"));
                             fontSize("60");
                             shadowSize(7);
                             window->mnInitialClick();
                             text(QStringLiteral("Back to the start\r\nand on"));
                             click(font().btnCenter);
                         }});
    histories.push_back({"a shadow of size 0 in the initial colour", [this] {
                             text(QStringLiteral("Zero"));
                             shadowSize(3);
                             shadowColor("Teal");
                             shadowSize(0);
                             fontSize("48");
                         }});

    const ImageFormat formats[] = {ImageFormat::Png, ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Jpeg};
    QStringList saved;
    // Histories are not reset between runs, so each one starts from the state the one before it
    // left. The format cycles with i % 4: fourteen histories are saved as h0 to h13, and h9, for
    // instance, is saved as Bmp.
    for (std::size_t i = 0; i < histories.size(); ++i) {
        SCOPED_TRACE(histories[i].name);
        histories[i].steps();
        saved << save(QStringLiteral("h%1").arg(i), formats[i % 4]);
    }
    // Every save must have succeeded before rendering; otherwise the recorded error texts are
    // shown.
    ASSERT_TRUE(reported.isEmpty()) << reported.join(QChar(u'\n')).toStdString();

    // The parameter files, rendered in a folder of their own by the program
    // in a process of its own, all in one run.
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    QStringList inputs;
    // Only the .glm files are copied, so the rendered pictures appear in a folder where the saved
    // ones are absent.
    for (const QString& file : QDir(dir.path()).entryList({QStringLiteral("*.glm")}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(dir.filePath(file), again.filePath(file)));
        inputs << file;
    }
    // Each save must have left exactly one parameter file for the render to read.
    ASSERT_EQ(inputs.size(), saved.size());
    QProcess render;
    render.setWorkingDirectory(again.path());
    render.start(QStringLiteral(GLIMMERSET_EXECUTABLE),
                 QStringList{QStringLiteral("render"), QStringLiteral("-q"), QStringLiteral("--strict"),
                             QStringLiteral("--no-parameter-file")} + inputs);
    // If the render has not finished within 120 seconds, the test fails here.
    ASSERT_TRUE(render.waitForFinished(120000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();

    for (std::size_t i = 0; i < histories.size(); ++i) {
        // The render writes each picture under the saved picture's file name, in the copy folder.
        const QString picture = QFileInfo(saved[int(i)]).fileName();
        const QByteArray original = contentsOf(saved[int(i)]);
        ASSERT_FALSE(original.isEmpty()) << picture.toStdString();
        EXPECT_TRUE(contentsOf(again.filePath(picture)) == original) << histories[i].name << ": " << picture.toStdString();
    }
}

// The one thing a parameter file cannot carry is the colour of a size-0
// shadow, drawn under the text: the render command draws it in the initial
// shadow colour.
TEST_F(SaveRenderHistory, SizeZeroShadowIsRenderedInTheInitialShadowColour)
{
    text(QStringLiteral("Zero"));
    fontSize("48");
    shadowSize(3);
    shadowColor("Teal");
    shadowSize(0);
    // This save and the red one share everything except the colour chosen before the size went
    // back to 0.
    const QString teal = save(QStringLiteral("teal"), ImageFormat::Bmp);
    text(QStringLiteral("Zero?"));  // Save waits for a change of the text
    text(QStringLiteral("Zero"));
    shadowSize(3);
    shadowColor("Red");
    shadowSize(0);
    const QString red = save(QStringLiteral("red"), ImageFormat::Bmp);
    // The two pictures must differ; otherwise the final comparison could not tell the two colours
    // apart.
    ASSERT_FALSE(contentsOf(red) == contentsOf(teal)) << "the size-0 shadow tints the text's edges";

    QProcess render;
    render.setWorkingDirectory(dir.path());
    // The render runs in the save folder and writes to again.bmp, so neither saved picture is
    // overwritten.
    render.start(QStringLiteral(GLIMMERSET_EXECUTABLE),
                 QStringList{QStringLiteral("render"), QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("again.bmp"),
                             QStringLiteral("red-BMP.glm")});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    // The red picture's parameter file renders as the teal picture, so the initial shadow colour
    // here is Teal, the same colour the "shadow of size 0 in the initial colour" history uses.
    EXPECT_TRUE(contentsOf(dir.filePath(QStringLiteral("again.bmp"))) == contentsOf(teal));
}
