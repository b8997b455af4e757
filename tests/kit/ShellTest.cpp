/*
 * Exercises the shell helpers that start programs, open files and addresses through the desktop,
 * and compose mail. A UrlCatcher registers itself as the desktop handler for the schemes a test
 * names, so every address the helpers pass on is recorded in its list instead of starting another
 * program. Its destructor removes those handlers again. Tests compare the returned codes and the
 * recorded addresses, and scripts written into temporary folders show, by touching a marker file,
 * whether something really ran.
 */
#include "kit/VornUnitEx.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

// Stands in for the desktop's handlers, so no browser or mail program starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Each scheme is kept so the destructor unregisters exactly the ones claimed; the handler is
    // invoked by the slot name open, which needs this type to go through moc, hence the moc
    // include at the end.
    explicit UrlCatcher(std::initializer_list<const char*> schemes)
    {
        for (const char* scheme : schemes) {
            m_schemes << QString::fromLatin1(scheme);
            QDesktopServices::setUrlHandler(m_schemes.last(), this, "open");
        }
    }
    ~UrlCatcher() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Addresses in the order the desktop passed them, read directly by the tests.
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QStringList m_schemes;
};

namespace {

TEST(Shell, RunsAProgramOrReportsWhyNot)
{
    // A started program is judged by a result above 32; the cases below expect a missing program
    // and an empty name to give ShellFileNotFound, a missing working folder ShellPathNotFound, and
    // a print verb ShellNoAssociation.
    EXPECT_GT(ShellRun(QStringLiteral("true"), QString(), ShellShowNormal, QStringLiteral("open"), nullptr, QString()), 32);
    EXPECT_GT(ShellRun(QStringLiteral("true"), QStringLiteral("a \"b c\""), ShellShowHidden, QString(), nullptr, QDir::tempPath()), 32);
    EXPECT_EQ(ShellRun(QStringLiteral("no-such-program-here"), QString(), 0, QString(), nullptr, QString()), ShellFileNotFound);
    EXPECT_EQ(ShellRun(QString(), QString(), 0, QString(), nullptr, QString()), ShellFileNotFound);
    EXPECT_EQ(ShellRun(QStringLiteral("true"), QString(), 0, QString(), nullptr, QStringLiteral("/no/such/folder")), ShellPathNotFound);
    EXPECT_EQ(ShellRun(QStringLiteral("true"), QString(), 0, QStringLiteral("print"), nullptr, QString()), ShellNoAssociation);
}

TEST(Shell, OpensFilesAndAddressesThroughTheDesktop)
{
    UrlCatcher catcher{"file", "https"};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString document = folder.filePath(QStringLiteral("params.txt"));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The handlers catch three opens: the document, the address, and the document again through
    // ShellOpenIfGiven. The missing file reaches no handler, and the empty name returns 0.
    EXPECT_EQ(ShellOpen(document), ShellSuccess);
    EXPECT_EQ(ShellOpen(QStringLiteral("https://example.org/a?b=1")), ShellSuccess);
    EXPECT_EQ(ShellOpen(folder.filePath(QStringLiteral("missing.txt"))), ShellFileNotFound);
    EXPECT_EQ(ShellOpenIfGiven(QString()), 0);
    EXPECT_EQ(ShellOpenIfGiven(document), ShellSuccess);

    ASSERT_EQ(catcher.urls.size(), 3);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(document));
    EXPECT_EQ(catcher.urls[1], QUrl(QStringLiteral("https://example.org/a?b=1")));
    EXPECT_EQ(catcher.urls[2], QUrl::fromLocalFile(document));
}

TEST(Shell, AnExecutableMarkOnADocumentDoesNotMakeItAProgram)
{
    UrlCatcher catcher{"file"};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto writeExecutable = [&](const char* name, const QByteArray& content) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return path;
    };
    // Disks of other systems mark every file executable.
    const QString document = writeExecutable("params.txt", "Text\tHello\nFont\tTahoma\n");
    const QString marker = folder.filePath(QStringLiteral("ran"));
    const QString script = writeExecutable("tool.sh", "#!/bin/sh\ntouch \"$1\"\n");

    EXPECT_EQ(ShellOpen(document), ShellSuccess);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(document));

    EXPECT_EQ(ShellRun(script, marker, ShellShowNormal, QString(), nullptr, QString()), ShellSuccess);
    EXPECT_EQ(catcher.urls.size(), 1);  // run, not handed to a viewer
    // The script runs on its own, so its marker is polled up to 100 times at 20 ms, two seconds in
    // all, before the test checks.
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
}

// A bare name is a program on the search path only: a file of that name in
// the current folder is neither started nor opened.
TEST(Shell, ABareNameIsLookedUpOnTheSearchPathOnly)
{
    UrlCatcher catcher{"file"};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString marker = folder.filePath(QStringLiteral("planted program ran"));
    for (const char* name : {"true", "glimmerset-planted-tool"}) {
        QFile planted(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("#!/bin/sh\ntouch '" + QFile::encodeName(marker) + "'\n");
        planted.close();
        planted.setPermissions(planted.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    const QString previous = QDir::currentPath();
    // Working from the folder with the planted scripts means any lookup that tried the current
    // folder would find them; the old folder is restored before the results are checked.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const int onPath = ShellRun(QStringLiteral("true"), QString(), 0, QString(), nullptr, QString());
    const int notOnPath = ShellRun(QStringLiteral("glimmerset-planted-tool"), QString(), 0, QString(), nullptr, QString());
    const int opened = ShellOpen(QStringLiteral("glimmerset-planted-tool"));
    QDir::setCurrent(previous);

    EXPECT_EQ(onPath, ShellSuccess);  // the system's own "true"
    EXPECT_EQ(notOnPath, ShellFileNotFound);
    EXPECT_EQ(opened, ShellFileNotFound);
    EXPECT_TRUE(catcher.urls.isEmpty());
    QThread::msleep(300);  // time enough for a started script to leave its mark
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(Shell, MailUsesTheProgramTitleForAnEmptySubject)
{
    UrlCatcher catcher{"mailto"};
    EXPECT_EQ(ShellMail(QStringLiteral("maker@example.org"), QString()), ShellSuccess);
    EXPECT_EQ(ShellMail(QStringLiteral("maker@example.org"), QStringLiteral("A & B")), ShellSuccess);
    ASSERT_EQ(catcher.urls.size(), 2);
    // An empty subject becomes the program title, and the subject is percent-encoded: the spaces
    // and ampersand of A & B turn into %20 and %26.
    EXPECT_EQ(catcher.urls[0].toEncoded(), QByteArray("mailto:maker@example.org?subject=Glimmerset"));
    EXPECT_EQ(catcher.urls[1].toEncoded(), QByteArray("mailto:maker@example.org?subject=A%20%26%20B"));
}

}  // namespace

#include "ShellTest.moc"
