// Writing a picture file safely: the final name gets the whole file or
// nothing, an existing read-only file is never replaced (also for the
// administrator), and the writer's error passes on.

#include "EncoderFixtures.h"

#include "picture/encoders/EncodeError.h"
#include "picture/encoders/PngEncoder.h"
#include "picture/encoders/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class SafeFileWrite : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir dir;
    const QImage picture = smallPicture();
};

TEST_F(SafeFileWrite, WritesANewFileAndReplacesAWritableOne)
{
    const QString path = dir.filePath(QStringLiteral("Hello.png"));
    writeFileSafely(path, [&](QIODevice& d) { writePng(picture, d); });
    EXPECT_EQ(contentsOf(path), encode(writePng, picture));

    putFile(path, "old contents that are longer than nothing");
    const QImage other = pixelPicture(3, 2, [](int x, int y) { return QRgb(x * 40 + y); });
    writeFileSafely(path, [&](QIODevice& d) { writePng(other, d); });
    EXPECT_EQ(contentsOf(path), encode(writePng, other));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Hello.png")});
}

TEST_F(SafeFileWrite, FailingWriterLeavesNothingNewAndTheOldFileIntact)
{
    const auto failHalfway = [](QIODevice& d) {
        d.write("partial picture");
        throw EncodeError(QStringLiteral("The picture could not be written: disk full"));
    };

    const QString fresh = dir.filePath(QStringLiteral("fresh.gif"));
    EXPECT_THROW(writeFileSafely(fresh, failHalfway), EncodeError);
    EXPECT_FALSE(QFile::exists(fresh));

    const QString existing = dir.filePath(QStringLiteral("existing.gif"));
    putFile(existing, "the earlier picture");
    try {
        writeFileSafely(existing, failHalfway);
        FAIL() << "the writer's error was swallowed";
    } catch (const EncodeError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("disk full"))) << e.what();
    }
    EXPECT_EQ(contentsOf(existing), QByteArray("the earlier picture"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("existing.gif")});  // no temporary file left behind
}

TEST_F(SafeFileWrite, RefusesAReadOnlyFileEvenForTheAdministrator)
{
    const QString path = dir.filePath(QStringLiteral("locked.bmp"));
    putFile(path, "keep me");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    bool writerRan = false;
    try {
        writeFileSafely(path, [&](QIODevice& d) {
            writerRan = true;
            writePng(picture, d);
        });
        FAIL() << "a read-only file was replaced";
    } catch (const EncodeError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("read-only"))) << e.what();
        EXPECT_TRUE(e.message().contains(QLatin1String("locked.bmp"))) << e.what();
    }
    EXPECT_FALSE(writerRan);
    EXPECT_EQ(contentsOf(path), QByteArray("keep me"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SafeFileWrite, RefusesAFolderNameAndAMissingFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.png")));
    for (const QString& path : {dir.filePath(QStringLiteral("sub.png")), dir.filePath(QStringLiteral("missing/x.png"))}) {
        bool writerRan = false;
        EXPECT_THROW(writeFileSafely(path, [&](QIODevice&) { writerRan = true; }), EncodeError) << path.toStdString();
        EXPECT_FALSE(writerRan);
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("sub.png"))).isDir());
}

}  // namespace
