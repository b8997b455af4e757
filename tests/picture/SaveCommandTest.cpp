// The Save command's decisions: the type kept after the dialog, the question
// about an existing name, copy names, and the progress window closing on
// every path.

#include "kit/VornFormProgress.h"
#include "picture/LabelLook.h"
#include "picture/SaveCommand.h"
#include "picture/encoders/EncodeError.h"
#include "picture/uViewing.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts open progress windows through the referenced counter: construction adds one and
// destruction takes it away, so 0 after a run means every shown window was closed.
class Progress : public SaveProgress {
public:
    explicit Progress(int& open) : m_open(open) { ++m_open; }
    ~Progress() override { --m_open; }

private:
    int& m_open;
};

class SaveFlow : public ::testing::Test {
protected:
    // The view gets the look built from the parameters at 96 dpi and is marked modified, so a test
    // can see a successful save clear the flag.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        params = initialParams();
        params.Text = QStringLiteral("Hello");
        view.lblViewing.setLook(lookFromParams(params, 96));
        view.PictureModified = true;
    }

    // Each step records what it was given and answers from the fixture's fields. chooseFile may
    // change the format through its reference, as a user picking another type does, and the
    // default empty nextName makes run return false.
    SaveCommand command()
    {
        SaveSteps steps;
        steps.chooseFile = [this](ImageFormat& format) {
            ++dialogRuns;
            formatOffered = format;
            if (nextFormat)
                format = *nextFormat;
            return nextName;
        };
        steps.askExisting = [this](const QString& name) {
            asked << name;
            return answer;
        };
        steps.showProgress = [this] {
            ++progressShown;
            return std::make_unique<Progress>(progressOpen);
        };
        return SaveCommand(steps);
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    void touch(const QString& name)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
    TextImageParams params;
    TfrmView view;
    QString nextName;
    std::optional<ImageFormat> nextFormat;
    // Cancelled is the default, so a question that no test expects still stops the save.
    FileExistsResult answer = FileExistsResult::Cancelled;
    // Bmp differs from the format offered first, so the check proves that Gif was offered.
    ImageFormat formatOffered = ImageFormat::Bmp;
    QStringList asked;
    int dialogRuns = 0;
    int progressShown = 0;
    int progressOpen = 0;
};

}  // namespace

TEST_F(SaveFlow, FirstDialogOffersGifAndACancelledTypeIsKept)
{
    SaveCommand save = command();
    nextFormat = ImageFormat::Png;
    // The command keeps the type picked in the dialog even though no name came back, and nothing
    // was written or shown.
    EXPECT_FALSE(save.run(view, params));
    EXPECT_EQ(formatOffered, ImageFormat::Gif);
    EXPECT_EQ(save.format(), ImageFormat::Png);
    EXPECT_EQ(progressShown, 0);
    EXPECT_TRUE(files().isEmpty());

    nextFormat.reset();
    save.run(view, params);
    // The next run offers the type kept from the cancelled run.
    EXPECT_EQ(formatOffered, ImageFormat::Png);
}

TEST_F(SaveFlow, NewNameIsSavedWithoutAQuestion)
{
    SaveCommand save = command();
    nextName = path(QStringLiteral("Hello"));
    EXPECT_TRUE(save.run(view, params));
    EXPECT_TRUE(asked.isEmpty());
    // The listing is sorted by name, so "Hello-GIF.glm" comes before "Hello.gif"; the picture got
    // the GIF extension from a name typed without one.
    EXPECT_EQ(files(), (QStringList{"Hello-GIF.glm", "Hello.gif"}));
    EXPECT_EQ(progressShown, 1);
    EXPECT_EQ(progressOpen, 0);
    EXPECT_FALSE(view.PictureModified);
}

TEST_F(SaveFlow, ExistingNameAsksAndEachAnswerIsFollowed)
{
    touch(QStringLiteral("Hello.gif"));
    nextName = path(QStringLiteral("Hello.gif"));
    SaveCommand save = command();

    answer = FileExistsResult::Cancelled;
    EXPECT_FALSE(save.run(view, params));
    // The question receives the name exactly as the dialog returned it, and after Cancelled no
    // file is written.
    EXPECT_EQ(asked, QStringList{nextName});
    EXPECT_EQ(files(), QStringList{"Hello.gif"});

    answer = FileExistsResult::Replace;
    EXPECT_TRUE(save.run(view, params));
    EXPECT_EQ(files(), (QStringList{"Hello-GIF.glm", "Hello.gif"}));
    QFile replaced(path(QStringLiteral("Hello.gif")));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    // The old three bytes were replaced by a GIF picture, whose data begins with GIF8.
    EXPECT_TRUE(replaced.readAll().startsWith("GIF8"));

    answer = FileExistsResult::SaveWithDifferentName;
    EXPECT_TRUE(save.run(view, params));
    EXPECT_TRUE(save.run(view, params));
    // Each different-name save takes the next free copy number, so two runs give Copy 1 and Copy
    // 2, and each parameter file follows its picture's name.
    EXPECT_EQ(files(), (QStringList{"Hello (Copy 1)-GIF.glm", "Hello (Copy 1).gif", "Hello (Copy 2)-GIF.glm",
                                    "Hello (Copy 2).gif", "Hello-GIF.glm", "Hello.gif"}));
}

TEST_F(SaveFlow, ExistenceIsTestedOnTheNameAsTyped)
{
    touch(QStringLiteral("Hello.gif"));
    nextName = path(QStringLiteral("Hello"));  // typed without extension: no question
    EXPECT_TRUE(command().run(view, params));
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(SaveFlow, ProgressClosesWhenTheExportFails)
{
    nextName = path(QStringLiteral("missing/folder/Hello"));
    SaveCommand save = command();
    // The encoder's error passes out of run, but the progress window is still closed and the
    // picture stays marked modified.
    EXPECT_THROW(save.run(view, params), EncodeError);
    EXPECT_EQ(progressShown, 1);
    EXPECT_EQ(progressOpen, 0);
    EXPECT_TRUE(view.PictureModified);
}

TEST(SaveSteps, ProgressWindowDisablesTheMainWindowWhileItShows)
{
    QWidget mainWindow;
    mainWindow.show();
    const SaveSteps steps = saveStepsOver(&mainWindow);
    {
        const std::unique_ptr<SaveProgress> progress = steps.showProgress();
        // The progress window counts as showing and the main window stays disabled for as long as
        // the returned object lives; leaving the block destroys it and undoes both.
        EXPECT_TRUE(ProgressShowing());
        EXPECT_FALSE(mainWindow.isEnabled());
    }
    EXPECT_FALSE(ProgressShowing());
    EXPECT_TRUE(mainWindow.isEnabled());
}
