// Load parameters: a parameter file saved by the window comes back into every
// control and into the preview pixel for pixel; a refused file changes
// nothing and says why; unsaved changes are asked about first; the text
// viewer's Load, a dropped file and a file named at start-up load the same way.

#include "SaveFlowFixture.h"

#include "kit/VornBitBtn.h"
#include "kit/VornMessageText.h"
#include "localisation/CommandLineTexts.h"
#include "localisation/StandardColorTable.h"
#include "mainwindow/ParameterFileDrops.h"
#include "picture/ParameterFile.h"
#include "picture/ParameterFileReader.h"
#include "support/MessageBoxDriver.h"
#include "viewers/uTexting.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <array>
#include <functional>
#include <utility>

namespace {

// Everything the controls show and hold.
struct Controls {
    // Read from the memo's plain text.
    QString memo;
    // The font list's row; -1 means nothing selected, and it is also the starting value.
    int fontIndex = -1;
    QString size;
    int sizeTag = 0;
    int style = 0;
    // The pressed alignment button's value; -1 stands for no value read yet.
    int alignment = -1;
    int charsetIndex = -1;
    // The three colour arrays are indexed by the colour editor kind cast to int, as controls()
    // fills them.
    std::array<int, 3> colorIndex{};
    std::array<QString, 3> colorValue{};
    std::array<Color, 3> scrollColor{};
    int shadowSize = 0;
    int shadowPos = 0;
    bool shadowPosShown = false;
    // True when the shadow colour editor is not hidden.
    bool shadowEditorShown = false;
    // The window's parameters are kept beside the controls, so a control and its parameter are
    // compared separately.
    TextImageParams params;

    // The defaulted comparison compares every field, so one differing control fails the whole
    // check.
    bool operator==(const Controls&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Controls& c)
{
    // Prints a snapshot so gtest can show both sides of a failed comparison.
    out << "memo=\"" << c.memo.toStdString() << "\" font=" << c.fontIndex << " (" << c.params.FontName.toStdString()
        << ") size=" << c.size.toStdString() << "/" << c.sizeTag << " style=" << c.style << " align=" << c.alignment
        << " charset=" << c.charsetIndex << " colours=";
    // Colours are printed in hex and the stream is set back to decimal for the numbers after them.
    for (int k = 0; k < 3; ++k)
        out << c.colorIndex[k] << ":" << c.colorValue[k].toStdString() << ":" << std::hex << c.scrollColor[k] << std::dec
            << " ";
    return out << "shadow=" << c.shadowSize << "/" << c.shadowPos << (c.shadowPosShown ? " shown" : " hidden")
               << (c.shadowEditorShown ? " editor" : "");
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The test fails here when the file cannot be opened for writing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Presses a button of the next message box, remembering its kind and text.
struct SeenBox {
    // -1 until a message box is seen.
    int kind = -1;
    QString text;
};
void answerMessageBox(const char* button, SeenBox* seen = nullptr)
{
    // The handler is set up before the call that opens the box. It records the box's kind and
    // title text when asked to, then presses the named button.
    onNextMessageBox([button, seen](TfrmVornMsg& box) {
        if (seen)
            *seen = {box.kind(), box.lblTitle->text()};
        clickBoxButton(box, button);
    });
}

class LoadParameters : public SaveFlowTest {
protected:
    Controls controls() const
    {
        Controls c;
        c.memo = window->Memo->toPlainText();
        c.fontIndex = font().cmbFontName->currentIndex();
        c.size = font().edSize->text();
        c.sizeTag = font().edSize->tag;
        // Style and alignment are read back from the buttons, not from the parameters, so a button
        // out of step with the parameters shows up.
        c.style = font().styleFromButtons();
        c.alignment = font().pressedAlignment();
        c.charsetIndex = font().cmbCharset->currentIndex();
        for (ColorEditorKind kind : {ColorEditorKind::Text, ColorEditorKind::Background, ColorEditorKind::Shadow}) {
            const int k = int(kind);
            c.colorIndex[k] = editor(kind)->list->currentIndex();
            c.colorValue[k] = editor(kind)->valueLabel->text();
            c.scrollColor[k] = editor(kind)->colorFromScrollBars();
        }
        c.shadowSize = shadow().cmbShadow_Size->currentIndex();
        c.shadowPos = shadow().cmbShadow_Pos->currentIndex();
        // isHidden is used rather than isVisible, so the answer does not depend on the window
        // being on screen.
        c.shadowPosShown = !shadow().cmbShadow_Pos->isHidden();
        c.shadowEditorShown = !editor(ColorEditorKind::Shadow)->list->isHidden();
        c.params = window->params();
        return c;
    }

    void text(const QString& memo)
    {
        window->Memo->selectAll();
        // Replacing the selection replaces the whole text through an edit, not through
        // setPlainText.
        window->Memo->insertPlainText(memo);
    }
    void shadowSize(int size) { choose(shadow().cmbShadow_Size, size); }
    void shadowPos(ShadowPosition pos) { choose(shadow().cmbShadow_Pos, int(pos)); }
    void namedColor(ColorEditorKind kind, const char* name)
    {
        QComboBox* list = editor(kind)->list;
        // The entry is found by its caption, so the name has to be one the list shows in the
        // current language.
        choose(list, list->findText(QString::fromLatin1(name)));
    }
    void customColor(ColorEditorKind kind, Color color)
    {
        // The colour dialog is stubbed to answer with the given colour; choosing the custom entry
        // then takes that colour.
        window->ColorDialog = [color](Color) { return std::optional<Color>(color); };
        choose(editor(kind)->list, CustomColorIndex);
    }
    void fontName(const char* family) { choose(font().cmbFontName, font().cmbFontName->findText(QString::fromLatin1(family))); }
    void charset(int number) { choose(font().cmbCharset, charsetIndexOf(number)); }
    void click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void fontSize(const char* size)
    {
        // The field gets focus and its text is selected, so the typed digits replace the old size
        // instead of adding to it.
        font().edSize->setFocus();
        font().edSize->selectAll();
        QTest::keyClicks(font().edSize, QString::fromLatin1(size));
    }

    // Saves under NAME in the given format.
    ExportFileNames save(const QString& name, ImageFormat format)
    {
        chosenName = dir.filePath(name);
        chosenFormat = format;
        window->mnSaveClick();
        // The picture and parameter file names are derived from the chosen name and format, and
        // both must exist after the save.
        const ExportFileNames names = exportFileNames(chosenName, format);
        EXPECT_TRUE(QFile::exists(names.picture) && QFile::exists(names.parameters)) << name.toStdString();
        return names;
    }

    // A parameter file of the picture "Hello" recording the given size.
    QString helloFile(const QString& name, QSize recorded = QSize(60, 29))
    {
        // Starts from the initial parameters, so only the text differs from a window after
        // Initial.
        TextImageParams params = initialParams();
        params.Text = QStringLiteral("Hello");
        const QString path = dir.filePath(name);
        // The file is written in English with the given recorded size, by default 60 x 29.
        writeFile(path, parameterFileBytes(parameterFileLines(params, recorded, English)));
        return path;
    }

    // Some state of the window's own that a load must replace or keep.
    void someEditing()
    {
        text(QStringLiteral("Keep me"));
        click(font().btnBold);
        // A shadow size of 4 is a change of the window's own that a load must replace.
        shadowSize(4);
    }
};

struct RoundTrip {
    const char* name;
    ImageFormat format;
    // The interface language in which the case's file is saved.
    LanguageIndex fileLanguage;
    // Applied to the window as left by the previous case, so the cases build on one another.
    std::function<void()> steps;
};

}  // namespace

TEST_F(LoadParameters, SavedThenInitialThenLoadedGivesBackEveryControlAndThePicture)
{
    using P = ShadowPosition;
    using K = ColorEditorKind;
    const std::vector<RoundTrip> cases{
        {"Cyrillic lines, custom text colour, bold italic centred, Russian charset", ImageFormat::Bmp, Russian,
         [this] {
             // Two lines joined by CR LF, in Cyrillic.
             text(QStringLiteral("Добро пожаловать\r\nна борт"));
             customColor(K::Text, 0x2060A0);
             click(font().btnBold);
             click(font().btnItalic);
             click(font().btnCenter);
             // 204 is a charset number, turned into the list's row by charsetIndexOf.
             charset(204);
         }},
        {"left-top shadow in a custom colour on a named background", ImageFormat::Png, English,
         [this] {
             text(QStringLiteral("Welcome aboard"));
             shadowSize(3);
             shadowPos(P::LeftTop);
             customColor(K::Shadow, 0x10E040);
             namedColor(K::Background, "Yellow");
         }},
        {"left-bottom shadow of 31, underline strikeout, right, size 60", ImageFormat::Jpeg, English,
         [this] {
             text(QStringLiteral("Big\r\nright"));
             fontSize("60");
             click(font().btnUnderline);
             click(font().btnStrikeout);
             click(font().btnRight);
             // A large shadow; the position is chosen after the size.
             shadowSize(31);
             shadowPos(P::LeftBottom);
             namedColor(K::Shadow, "Navy");
         }},
        {"right-top shadow, another font, custom background", ImageFormat::Gif, Russian,
         [this] {
             text(QStringLiteral("Serif"));
             fontName("DejaVu Serif");
             shadowSize(1);
             shadowPos(P::RightTop);
             customColor(K::Background, 0xC0FFEE);
         }},
        {"right-bottom shadow moved to the left top without a re-size", ImageFormat::Png, English,
         [this] {
             text(QStringLiteral("Moved"));
             shadowSize(9);
             shadowPos(P::RightBottom);
             // The position changes twice with no size change in between.
             shadowPos(P::LeftTop);
         }},
        {"a final line break, a tab and ampersands", ImageFormat::Bmp, English,
         [this] {
             // Ampersands, a tab and a final line break must all survive the file.
             text(QStringLiteral("R&&D\tA&B\r\n"));
             click(font().btnCenter);
             shadowSize(2);
             shadowPos(P::RightBottom);
         }},
    };

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RoundTrip& c = cases[i];
        SCOPED_TRACE(c.name);
        c.steps();
        // The file is written while the Russian interface is on.
        if (c.fileLanguage == Russian)
            window->LanguageClick(window->mnRussian);
        // The snapshot and the picture are taken after the language switch, just before saving.
        const Controls saved = controls();
        const QImage picture = label().toImage();
        const ExportFileNames names = save(QStringLiteral("case%1").arg(i), c.format);
        // Read in the other interface language: the file's own decides.
        window->LanguageClick(window->mnEnglish);

        window->mnInitialClick();
        // Initial keeps the text, so the memo is cleared as well. The check below then proves the
        // load has something to restore.
        window->Memo->clear();
        ASSERT_NE(controls(), saved);
        ASSERT_TRUE(window->LoadParameterFile(names.parameters));
        EXPECT_EQ(controls(), saved);
        EXPECT_EQ(label().toImage(), picture);
        // Only the lossless formats are compared pixel by pixel; JPEG is lossy and GIF holds at
        // most 256 colours.
        if (c.format == ImageFormat::Bmp || c.format == ImageFormat::Png) {
            EXPECT_EQ(QImage(names.picture).convertToFormat(picture.format()), picture);
        }
        EXPECT_FALSE(view->PictureModified);
        EXPECT_FALSE(view->stbViewing->glyphWarningShown()) << view->stbViewing->glyphWarningTip().toStdString();
        // The save command's format follows the loaded file.
        EXPECT_EQ(window->saveCommand().format(), c.format);

        // Saved again as loaded, the picture is the same file byte for byte.
        const ExportFileNames again = save(QStringLiteral("again%1").arg(i), c.format);
        // The picture is saved again from the loaded state.
        EXPECT_EQ(contentsOf(again.picture), contentsOf(names.picture));
        // The interface was switched to English before the second save, so a file first written in
        // Russian differs in its text, and its bytes are compared only for English cases.
        if (c.fileLanguage == English) {
            EXPECT_EQ(contentsOf(again.parameters), contentsOf(names.parameters));
        }
    }
    // No case may have raised an error box.
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QChar(u'\n')).toStdString();
}

TEST_F(LoadParameters, RefusedFileLeavesEveryControlAndSaysWhy)
{
    someEditing();
    const Controls before = controls();
    const QImage picture = label().toImage();
    const bool modified = view->PictureModified;

    // A well-formed file to cut short for the truncated case.
    const QByteArray valid = parameterFileBytes(parameterFileLines(window->params(), QSize(60, 29), English));
    struct Refused {
        const char* name;
        QByteArray bytes;  // none: a folder
        const char* says;
        LanguageIndex interface;
    };
    // The "cut" case keeps the bytes before the first tab-Width entry. The "large" case is one
    // byte over the limit. The empty file is refused in Russian, and its message is checked in
    // Russian.
    const Refused cases[] = {
        {"not-parameters.glm", "Hello\r\n", ":1: expected the row", English},
        {"cut-GIF.glm", valid.left(valid.indexOf("\tWidth")), "the file ends here", English},
        {"folder.glm", QByteArray(), "not a file but a folder", English},
        {"large-GIF.glm", QByteArray(MaxParameterFileBytes + 1, 'x'), "larger than", English},
        {"empty-GIF.glm", "", "файл пуст", Russian},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // A default QByteArray is null while one built from "" is not, which tells the folder case
        // apart from the empty-file case.
        if (c.bytes.isNull())
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(c.name)));
        else
            writeFile(path, c.bytes);
        // The message comes in the interface language current at the load, which is then set back
        // to English.
        setCurrentLanguage(c.interface);
        SeenBox seen;
        answerMessageBox("btnClose", &seen);
        EXPECT_FALSE(window->LoadParameterFile(path));
        setCurrentLanguage(English);
        EXPECT_EQ(seen.kind, int(MessageError));
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(c.says))) << seen.text.toStdString();
        // The message names the refused file.
        EXPECT_TRUE(seen.text.contains(QString::fromLatin1(c.name))) << seen.text.toStdString();
        EXPECT_EQ(controls(), before);
        EXPECT_EQ(label().toImage(), picture);
        // The modified flag is as it was before the refused load.
        EXPECT_EQ(view->PictureModified, modified);
    }
    // A file that is not there at all.
    answerMessageBox("btnClose");
    // A missing file is refused in the same way, with an error box that is closed.
    EXPECT_FALSE(window->LoadParameterFile(dir.filePath(QStringLiteral("gone-GIF.glm"))));
    EXPECT_EQ(controls(), before);
}

TEST_F(LoadParameters, UnsavedChangesAreAskedAboutWithTheCloseQuestion)
{
    const QString hello = helloFile(QStringLiteral("Hello-PNG.glm"));
    someEditing();
    ASSERT_TRUE(view->PictureModified);
    const Controls before = controls();

    SeenBox seen;
    // The answer is recorded so the box's kind and question can be checked.
    answerMessageBox("btnClose", &seen);  // Cancel
    EXPECT_FALSE(window->LoadParameterFile(hello));
    EXPECT_EQ(seen.kind, int(MessageSaveChanges));
    EXPECT_TRUE(seen.text.contains(QStringLiteral("Do you want to save the changes?"))) << seen.text.toStdString();
    EXPECT_EQ(controls(), before);

    // Yes, and then the save dialog cancelled: nothing is saved, nothing loaded.
    chosenName.clear();
    // With the dialog's name cleared the save dialog is cancelled, as the single dialog run shows,
    // and the load is abandoned.
    answerMessageBox("btnOk");
    EXPECT_FALSE(window->LoadParameterFile(hello));
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_EQ(controls(), before);

    // No skips saving and loads the file.
    answerMessageBox("btnNo");
    EXPECT_TRUE(window->LoadParameterFile(hello));
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("Hello"));
    // The "-PNG" in the file name sets the save format.
    EXPECT_EQ(window->saveCommand().format(), ImageFormat::Png);

    // Nothing is unsaved until the user changes something: a second load and
    // closing ask nothing.
    EXPECT_FALSE(view->PictureModified);
    // No handler is set for a box here, and the load still succeeds, because nothing was changed
    // since the last load.
    EXPECT_TRUE(window->LoadParameterFile(hello));
    click(font().btnItalic);
    // Any change marks the picture modified again.
    EXPECT_TRUE(view->PictureModified);
}

TEST_F(LoadParameters, YesSavesTheChangesBeforeLoading)
{
    const QString hello = helloFile(QStringLiteral("Hello-GIF.glm"));
    someEditing();
    chosenName = dir.filePath(QStringLiteral("Kept"));
    // Yes leads to the save dialog, which answers "Kept"; the picture is saved before the file is
    // loaded.
    answerMessageBox("btnOk");
    EXPECT_TRUE(window->LoadParameterFile(hello));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Kept.gif"))));
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("Hello"));
}

TEST_F(LoadParameters, PictureTypeComesFromTheFileNameAsForTheRenderCommand)
{
    // The part after the last hyphen picks the type without regard to case: "jpg" gives JPEG. A
    // name without it gives GIF. The final PNG shows the type switching back from GIF.
    const std::pair<const char*, ImageFormat> names[] = {
        {"a-PNG.glm", ImageFormat::Png}, {"b-jpg.glm", ImageFormat::Jpeg}, {"c-BMP.glm", ImageFormat::Bmp},
        {"caption.glm", ImageFormat::Gif}, {"d-PNG.glm", ImageFormat::Png}};
    for (const auto& [name, format] : names) {
        ASSERT_TRUE(window->LoadParameterFile(helloFile(QString::fromLatin1(name))));
        EXPECT_EQ(window->saveCommand().format(), format) << name;
    }
}

TEST_F(LoadParameters, OtherSizeThanRecordedIsMarkedWithTheFontUsedUntilTheNextChange)
{
    // The recorded size 999 x 77 is not the size the picture is drawn at.
    ASSERT_TRUE(window->LoadParameterFile(helloFile(QStringLiteral("odd-GIF.glm"), QSize(999, 77))));
    ASSERT_TRUE(view->stbViewing->glyphWarningShown());
    const QString tip = view->stbViewing->glyphWarningTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("odd-GIF.glm"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("999 x 77"))) << tip.toStdString();
    // The tip names the file, the recorded size, the drawn size and the family actually used.
    EXPECT_TRUE(tip.contains(QStringLiteral("%1 x %2").arg(label().width()).arg(label().height()))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QFontInfo(label().look().font).family())) << tip.toStdString();
    // The picture is drawn at the size the sizing rule gives, as the render command draws it.
    EXPECT_EQ(label().size(), labelSizeFor(label().block().extent(), 0, ShadowPosition::RightBottom));

    // In the other language at once, and gone with the next change.
    window->LanguageClick(window->mnRussian);
    // The tip is rebuilt in Russian at once, with the recorded size.
    EXPECT_TRUE(view->stbViewing->glyphWarningTip().contains(QStringLiteral("в файле указано 999 x 77")));
    window->LanguageClick(window->mnEnglish);
    namedColor(ColorEditorKind::Text, "Red");
    // Any later change removes the warning.
    EXPECT_FALSE(view->stbViewing->glyphWarningShown());
}

TEST_F(LoadParameters, LoadCommandTakesTheOpenDialogsFile)
{
    const QString hello = helloFile(QStringLiteral("Hello-BMP.glm"));
    QString offered = hello;
    // The chooser returns the offered path once and then an empty string, so a second Load acts as
    // a cancelled dialog.
    window->setOpenChooser([&offered] { return std::exchange(offered, QString()); });
    // Load sits right below Open in the File menu.
    ASSERT_EQ(window->mnFile->actions().indexOf(window->mnLoad), window->mnFile->actions().indexOf(window->mnOpen) + 1);
    // Ctrl+L reaches the Load command from the memo.
    QTest::keyClick(window->Memo, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("Hello"));
    // A cancelled dialog loads nothing.
    text(QStringLiteral("Other"));
    // The chooser now returns an empty name, so the memo keeps "Other".
    window->mnLoad->trigger();
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("Other"));
}

TEST_F(LoadParameters, TextViewerLoadsTheFileItShows)
{
    TfrmText viewer;
    window->setCompanions(view.get(), &viewer);
    // The Load button and menu item stay disabled until a parameter file is shown.
    EXPECT_FALSE(viewer.btnLoad->isEnabled());
    EXPECT_FALSE(viewer.pmLoad->isEnabled());
    viewer.LoadParameterText(helloFile(QStringLiteral("Hello-GIF.glm")));
    ASSERT_TRUE(viewer.btnLoad->isEnabled());
    // Load is placed right after the print bevel.
    EXPECT_EQ(viewer.btnLoad->x(), viewer.bvlPrint->x() + viewer.bvlPrint->width());
    QTest::mouseClick(viewer.btnLoad, Qt::LeftButton);
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("Hello"));


    // The popup's item does the same for the next file shown.
    TextImageParams bye = initialParams();
    bye.Text = QStringLiteral("Bye");
    const QString byeFile = dir.filePath(QStringLiteral("Bye-GIF.glm"));
    // Written in Russian, so the viewer loads a file whatever its language.
    writeFile(byeFile, parameterFileBytes(parameterFileLines(bye, QSize(1, 1), Russian)));
    viewer.LoadParameterText(byeFile);
    ASSERT_TRUE(viewer.pmLoad->isEnabled());
    viewer.pmLoad->trigger();
    EXPECT_EQ(window->Memo->toPlainText(), QStringLiteral("Bye"));
}

TEST_F(LoadParameters, DroppedFileIsLoadedOnEitherWindowAndOverTheMemo)
{
    TextImageParams params = initialParams();
    int n = 0;
    // The file is dropped on the main window, on the memo's viewport and on the preview window in
    // turn.
    for (QWidget* target : {static_cast<QWidget*>(window.get()), window->Memo->viewport(), static_cast<QWidget*>(view.get())}) {
        SCOPED_TRACE(target->objectName().toStdString());
        params.Text = QStringLiteral("Dropped %1").arg(++n);
        const QString path = dir.filePath(QStringLiteral("drop%1-GIF.glm").arg(n));
        writeFile(path, parameterFileBytes(parameterFileLines(params, QSize(1, 1), English)));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The text is set too, but the drop rule tested below goes only by URLs.
        data.setText(path);
        const QPoint middle = target->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // Waits up to 2000 ms, so a load that runs after the event returns still counts.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->Memo->toPlainText() == params.Text; }, 2000));
    }
}

TEST(ParameterFileDropRule, OnlyOneLocalFileCounts)
{
    const auto dropped = [](const QList<QUrl>& urls, const QString& text = QString()) {
        QMimeData data;
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        return droppedParameterFile(&data);
    };
    // A single local file gives its path.
    EXPECT_EQ(dropped({QUrl::fromLocalFile(QStringLiteral("/tmp/a-GIF.glm"))}), QStringLiteral("/tmp/a-GIF.glm"));
    // Two files give nothing, even though each of them is local.
    EXPECT_EQ(dropped({QUrl::fromLocalFile(QStringLiteral("/tmp/a.glm")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.glm"))}),
              QString());
    // A remote URL gives nothing, and so does plain text without URLs or null data.
    EXPECT_EQ(dropped({QUrl(QStringLiteral("https://example.org/a-GIF.glm"))}), QString());
    EXPECT_EQ(dropped({}, QStringLiteral("/tmp/a-GIF.glm")), QString());
    EXPECT_EQ(droppedParameterFile(nullptr), QString());
}

TEST_F(LoadParameters, FileNamedAtStartIsLoadedAtTheFirstActivation)
{
    const QString hello = helloFile(QStringLiteral("Start-PNG.glm"));
    TfrmGlm started;
    TfrmView startedView;
    started.setCompanions(&startedView, nullptr);
    // The path is only stored here; the window loads it on activation.
    started.loadAtFirstActivation(hello);
    started.show();
    started.FormActivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return started.Memo->toPlainText() == QStringLiteral("Hello"); }, 2000));
    // After the load the preview shows the picture instead of the placeholder, with nothing
    // unsaved.
    EXPECT_FALSE(startedView.isPlaceholder());
    EXPECT_FALSE(startedView.PictureModified);
    // "-PNG" in the name sets the save format, as it does for any load.
    EXPECT_EQ(started.saveCommand().format(), ImageFormat::Png);
}
