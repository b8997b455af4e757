// Saving onto a nearly full disk, a real small one: the save fails with an
// error box, changes nothing in the folder (an older picture stays byte for
// byte, no temporary file remains) and leaves the picture modified; with room
// on the disk the same save succeeds.

#include "SaveFlowFixture.h"

#include "support/FolderSnapshot.h"
#include "support/SmallDisk.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

class FullDiskSave : public SaveFlowTest {};

struct FullDiskCase {
    ImageFormat format;
    int repeats;  // of "exact fit ": a file of some KiB, more than the disk has left
    bool replacing;
};

TEST_F(FullDiskSave, FailsWithoutChangingTheFolderAndSucceedsWithRoom)
{
    SmallDisk disk(200);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();

    const FullDiskCase cases[] = {
        {ImageFormat::Bmp, 4, false},  {ImageFormat::Bmp, 4, true},  {ImageFormat::Gif, 40, false},
        {ImageFormat::Gif, 40, true},  {ImageFormat::Jpeg, 40, false}, {ImageFormat::Jpeg, 40, true},
        {ImageFormat::Png, 40, false}, {ImageFormat::Png, 40, true},
    };
    for (const FullDiskCase& c : cases) {
        const std::string which = std::to_string(int(c.format)) + (c.replacing ? " replacing" : " new");
        window->Memo->setPlainText(QStringLiteral("exact fit ").repeated(c.repeats) + QString::number(dialogRuns));
        ASSERT_TRUE(window->mnSave->isEnabled()) << which;
        chosenFormat = c.format;
        chosenName = disk.filePath(QStringLiteral("p"));
        const ExportFileNames names = exportFileNames(chosenName, c.format);
        if (c.replacing) {
            ASSERT_TRUE(putFile(names.picture, QByteArray(1000, 'o')));
            ASSERT_TRUE(putFile(names.parameters, "older parameters"));
        }
        ASSERT_TRUE(disk.fillLeaving(4096)) << which;
        const FolderSnapshot before = snapshotOf(disk.path());

        reported.clear();
        window->mnSaveClick();
        EXPECT_EQ(reported.size(), 1) << which;
        EXPECT_TRUE(reported.value(0).contains(QStringLiteral("No space left on device"))) << which;
        EXPECT_EQ(snapshotOf(disk.path()), before) << which;
        EXPECT_TRUE(view->PictureModified) << which;
        EXPECT_TRUE(window->mnSave->isEnabled()) << which;

        ASSERT_TRUE(QFile::remove(disk.filePath(QStringLiteral("filler"))));
        reported.clear();
        window->mnSaveClick();
        EXPECT_TRUE(reported.isEmpty()) << which << " " << reported.value(0).toStdString();
        EXPECT_FALSE(view->PictureModified) << which;
        EXPECT_GT(QFileInfo(names.picture).size(), 4096) << which << ": the case needs a file larger than the room left";
        EXPECT_EQ(QImage(names.picture).size(), view->lblViewing.size()) << which;
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << which;
        QFile::remove(names.picture);
        QFile::remove(names.parameters);
    }
}

// Room for the picture and its parameter file but not for the picture twice
// as large: the save is one, and fails whole.
TEST_F(FullDiskSave, NoRoomForTheLargerPictureChangesNothing)
{
    SmallDisk disk(200);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    window->Memo->setPlainText(QStringLiteral("Twice as large, four times the pixels ").repeated(3));
    window->mnHighDensity->trigger();
    chosenFormat = ImageFormat::Png;

    // What the three files take, saved once where there is room.
    QTemporaryDir roomy;
    chosenName = roomy.filePath(QStringLiteral("p"));
    window->mnSaveClick();
    const ExportFileNames measured = exportFileNames(chosenName, ImageFormat::Png);
    const qint64 pair = QFileInfo(measured.picture).size() + QFileInfo(measured.parameters).size();
    const qint64 larger = QFileInfo(scaledPictureName(measured.picture, 2)).size();
    // Each file rounded up to whole pages of the disk, and the room itself a number of pages.
    const qint64 room = (pair / 4096 + 3) * 4096;
    ASSERT_GT(larger, room) << "the case needs a larger picture than the room left";

    window->Memo->setPlainText(window->Memo->toPlainText() + QStringLiteral("!"));
    chosenName = disk.filePath(QStringLiteral("p"));
    ASSERT_TRUE(disk.fillLeaving(room));
    const FolderSnapshot before = snapshotOf(disk.path());
    reported.clear();
    window->mnSaveClick();
    EXPECT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.value(0).contains(QStringLiteral("No space left on device"))) << reported.value(0).toStdString();
    EXPECT_EQ(snapshotOf(disk.path()), before);
    EXPECT_TRUE(view->PictureModified);
}

}  // namespace
