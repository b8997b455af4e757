// A save killed at a random moment (kill -9 of the process that saves): the
// folder holds the older pair or the new pair, each file whole and the two
// matching. Only a kill inside the final renames may leave a temporary file,
// named after the file it belongs to, and only then may the pair be split:
// the new file not yet in place then had no name and is gone with the
// process, so the name holds the older file or none.

#include "picture/PictureExport.h"
#include "picture/encoders/TemporaryFileName.h"
#include "support/FolderSnapshot.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Version {
    TextImageParams params;
    QImage picture;
    FolderSnapshot files;  // the pair as a complete save writes it
};

Version versionOf(const QString& text, const QString& folder)
{
    Version v;
    v.params = initialParams();
    v.params.Text = text;
    v.params.FontName = QStringLiteral("DejaVu Sans");
    v.params.FontSize = 14;
    PreviewLabel label;
    label.setLook(lookFromParams(v.params, 96));
    v.picture = label.toImage();
    exportRenderedPicture(v.picture, v.params, QDir(folder).filePath(QStringLiteral("p")), ImageFormat::Png, English);
    v.files = snapshotOf(folder);
    return v;
}

// Saves the new version in a child process; gives its id (0 in the child never returns).
pid_t saveInChild(const Version& version, const QString& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            exportRenderedPicture(version.picture, version.params, QDir(folder).filePath(QStringLiteral("p")),
                                  ImageFormat::Png, English);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return child;
}

const QString PictureName = QStringLiteral("p.png");
const QString ParametersName = QStringLiteral("p-PNG.glm");

TEST(KillDuringSave, TheFolderHoldsTheOlderPairOrTheNewPair)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("older"));
    QDir(dir.path()).mkpath(QStringLiteral("newer"));
    const Version older = versionOf(QStringLiteral("the older pair"), dir.filePath(QStringLiteral("older")));
    // A large picture, so that a save takes a while and kills land inside it.
    const Version newer = versionOf(QStringLiteral("Glimmerset kill test, line of text to save. ").repeated(10)
                                        .append(QStringLiteral("\r\n")).repeated(40),
                                    dir.filePath(QStringLiteral("newer")));
    ASSERT_EQ(older.files.size(), 2);
    ASSERT_EQ(newer.files.size(), 2);

    // How long one whole save takes here, without a kill; a save under way
    // often takes longer, so the kills fall over twice that time.
    QElapsedTimer clock;
    clock.start();
    const QString timing = dir.filePath(QStringLiteral("timing"));
    QDir().mkpath(timing);
    const pid_t timed = saveInChild(newer, timing);
    ASSERT_GT(timed, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(timed, &status, 0), timed);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const qint64 saveMicroseconds = qMax<qint64>(clock.nsecsElapsed() / 1000, 1000);

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int before = 0, after = 0, split = 0;
    for (int run = 0; run < 30; ++run) {
        const bool replacing = run % 2 == 1;
        const QString folder = dir.filePath(QStringLiteral("run %1").arg(run));
        QDir().mkpath(folder);
        if (replacing) {
            for (const QString& name : {PictureName, ParametersName})
                ASSERT_TRUE(putFile(QDir(folder).filePath(name), older.files.value(name).mid(5)));
        }
        const qint64 delay = qint64(random.bounded(quint32(saveMicroseconds * 2)));
        const pid_t child = saveInChild(newer, folder);
        ASSERT_GT(child, 0);
        ::usleep(useconds_t(delay));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string which = "run " + std::to_string(run) + (replacing ? " replacing" : " new") + ", kill after "
            + std::to_string(delay) + " us of " + std::to_string(saveMicroseconds) + ", seed " + std::to_string(seed);

        const FolderSnapshot now = snapshotOf(folder);
        FolderSnapshot finals, leftovers;
        for (auto entry = now.cbegin(); entry != now.cend(); ++entry)
            (entry.key() == PictureName || entry.key() == ParametersName ? finals : leftovers).insert(entry.key(), entry.value());
        const FolderSnapshot empty;
        const FolderSnapshot& olderFinals = replacing ? older.files : empty;
        if (finals == newer.files) {
            ++after;
        } else if (finals == olderFinals) {
            ++before;
        } else {
            // Between the two renames: each final name holds a whole file of
            // one version or none.
            ++split;
            for (const QString& name : {PictureName, ParametersName}) {
                const QByteArray held = finals.value(name);
                EXPECT_TRUE(held == newer.files.value(name) || held == olderFinals.value(name)) << which << ": " << name.toStdString();
            }
        }
        for (auto entry = leftovers.cbegin(); entry != leftovers.cend(); ++entry) {
            EXPECT_TRUE(isTemporaryNameOf(entry.key(), PictureName) || isTemporaryNameOf(entry.key(), ParametersName))
                << which << ": " << entry.key().toStdString();
            // A temporary file is whole: the older file moved aside or the new one waiting.
            EXPECT_TRUE(entry.value() == newer.files.value(PictureName) || entry.value() == newer.files.value(ParametersName)
                        || entry.value() == olderFinals.value(PictureName) || entry.value() == olderFinals.value(ParametersName))
                << which << ": " << entry.key().toStdString() << " is not whole";
        }
    }
    std::cout << "kills before the pair was in place: " << before << ", after: " << after << ", between the renames: " << split
              << std::endl;
}

}  // namespace
