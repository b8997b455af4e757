#include "app/InstalledLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class InstalledLayout : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString make(const QString& relative)
    {
        const QString path = root.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    QString entry(const QString& prefix) const
    {
        return QStringLiteral("%1/share/applications/%2.desktop").arg(prefix, QLatin1String(ApplicationId()));
    }

    QTemporaryDir root;
};

TEST_F(InstalledLayout, ABinFolderBesideTheDesktopEntryIsAnInstalledProgram)
{
    const QString program = make(QStringLiteral("usr/bin/glimmerset"));
    EXPECT_TRUE(KeepsFilesBesideProgram(program));  // no desktop entry yet: a copied program

    make(entry(QStringLiteral("usr")));
    EXPECT_TRUE(IsInstalledProgramFolder(root.filePath(QStringLiteral("usr/bin"))));
    EXPECT_FALSE(KeepsFilesBesideProgram(program));
}

TEST_F(InstalledLayout, OtherFoldersAreTheProgramsOwn)
{
    make(entry(QStringLiteral("usr")));
    // Beside the desktop entry but not a bin folder, or another program's entry.
    EXPECT_FALSE(IsInstalledProgramFolder(root.filePath(QStringLiteral("usr/build"))));
    make(QStringLiteral("opt/share/applications/other.desktop"));
    EXPECT_FALSE(IsInstalledProgramFolder(root.filePath(QStringLiteral("opt/bin"))));
    EXPECT_TRUE(KeepsFilesBesideProgram(make(QStringLiteral("build/glimmerset"))));
}

TEST_F(InstalledLayout, AFolderThatCannotTakeFilesIsNotUsed)
{
    // A folder that does not exist (a read-only one as a plain user is the same case,
    // but root may write anywhere).
    EXPECT_FALSE(KeepsFilesBesideProgram(root.filePath(QStringLiteral("gone/glimmerset"))));
}

}  // namespace
