// The checked file device: pieces of every size, small ones gathered and
// large ones passed straight on, reach the file whole and in order; a disk
// that takes nothing fails the write or the finish, never neither.

#include "picture/encoders/CheckedFileDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>

namespace {

constexpr qsizetype Kib = 1024;

QByteArray piece(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed * 7) & 0xFF);
    return bytes;
}

TEST(CheckedFileDevice, PiecesOfEverySizeReachTheFileWholeAndInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pieces"));
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(descriptor, 0);
    CheckedFileDevice device(descriptor);
    QByteArray expected;
    int seed = 0;
    for (const qsizetype size : {qsizetype(1), qsizetype(100), 256 * Kib - 1, qsizetype(1), 256 * Kib, qsizetype(3),
                                 600 * Kib, 256 * Kib + 1, 255 * Kib, 2 * Kib, qsizetype(7)}) {
        const QByteArray bytes = piece(size, ++seed);
        ASSERT_EQ(device.write(bytes), size) << size;
        expected += bytes;
    }
    ASSERT_TRUE(device.finish()) << device.errorString().toStdString();
    ASSERT_TRUE(device.closeFile());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == expected);
}

TEST(CheckedFileDevice, ADiskThatTakesNothingFailsTheWriteOrTheFinish)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    {
        CheckedFileDevice device(::open("/dev/full", O_WRONLY));
        EXPECT_EQ(device.write(piece(600 * Kib, 1)), -1);
        EXPECT_FALSE(device.errorString().isEmpty());
        EXPECT_FALSE(device.finish());
    }
    {
        CheckedFileDevice device(::open("/dev/full", O_WRONLY));
        EXPECT_EQ(device.write(piece(10, 2)), 10);  // still only gathered
        EXPECT_FALSE(device.finish());
        EXPECT_FALSE(device.errorString().isEmpty());
    }
}

}  // namespace
