// The render command with a font folder of its own (--fonts, --fonts-only),
// run as a user runs it: the program's executable, each run with the font
// configuration of the "machine" it stands for.

#include "ProgramRun.h"
#include "picture/ParameterFile.h"
#include "picture/RecordPicture.h"
#include "picture/ScreenMetrics.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QString Liberation = QStringLiteral("/usr/share/fonts/truetype/liberation/");

struct Picture {
    QString name;  // the parameter file's
    const char* family;
    const char* text;
    int style = 0;
};

class RenderFonts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // A folder of copies of the given font files.
    QString fontFolder(const QString& name, const QStringList& fonts) const
    {
        const QString folder = path(name);
        QDir().mkpath(folder);
        for (const QString& font : fonts)
            EXPECT_TRUE(QFile::copy(font, QDir(folder).filePath(QFileInfo(font).fileName()))) << font.toStdString();
        return folder;
    }

    // A machine whose installed fonts are those in `fontDirs`: a font
    // configuration of its own, with its own cache and home.
    QProcessEnvironment machine(const QString& name, const QStringList& fontDirs) const
    {
        QByteArray conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n";
        for (const QString& fontDir : fontDirs)
            conf += "<dir>" + fontDir.toUtf8() + "</dir>\n";
        conf += "<cachedir>" + path(name + QStringLiteral("-cache")).toUtf8() + "</cachedir>\n</fontconfig>\n";
        QFile file(path(name + QStringLiteral(".conf")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(conf);
        QProcessEnvironment env;
        env.insert(QStringLiteral("FONTCONFIG_FILE"), file.fileName());
        env.insert(QStringLiteral("HOME"), path(name + QStringLiteral("-home")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(name + QStringLiteral("-home/.cache")));
        return env;
    }

    // Writes the pictures' parameter files into a new folder `run` and renders
    // them there: the outcome, the folder's files afterwards.
    Outcome renderIn(const QString& run, const QList<Picture>& pictures, const QStringList& options,
                     const QProcessEnvironment& machineEnv = {}, const QString& lang = QStringLiteral("C.UTF-8")) const
    {
        const QString folder = path(run);
        QDir().mkpath(folder);
        QDir().mkpath(path(run + QStringLiteral("-tmp")));
        QStringList inputs;
        for (const Picture& picture : pictures) {
            ParameterRecord record{initialParams(), {}};
            record.params.FontName = QString::fromUtf8(picture.family);
            record.params.Text = QString::fromUtf8(picture.text);
            record.params.FontSize = 24;
            record.params.FontStyle = picture.style;
            record.pictureSize = recordPicture(record, screenDotsPerInch(), true).size;
            QFile file(QDir(folder).filePath(picture.name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(parameterFileBytes(parameterFileLines(record.params, record.pictureSize, English)));
            inputs << picture.name;
        }
        QProcess process;
        prepareWithoutDisplay(process, folder, lang);
        QProcessEnvironment env = process.processEnvironment();
        env.insert(machineEnv);
        // The command's temporary files go here, to be seen gone afterwards.
        env.insert(QStringLiteral("TMPDIR"), path(run + QStringLiteral("-tmp")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GLIMMERSET_EXECUTABLE), QStringList{QStringLiteral("render"), QStringLiteral("-q")}
                                                                 + options + inputs);
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(QDir(path(run + QStringLiteral("-tmp"))).entryList({QStringLiteral("glimmerset-*")}, QDir::AllEntries | QDir::Hidden),
                  QStringList()) << run.toStdString() << ": temporary files left";
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QByteArray picture(const QString& run, const QString& name) const
    {
        QFile file(QDir(path(run)).filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

}  // namespace

// Two machines with different fonts installed draw the same bytes from the
// same --fonts-only folder, and without it they do not.
TEST_F(RenderFonts, TheSameFontsOnlyFolderGivesTheSameBytesOnMachinesWithDifferentFonts)
{
    // Liberation Serif has no snowman: it comes from the folder's DejaVu Sans.
    // (Given with --text: a parameter file holds only its code page's characters.)
    // DejaVu Sans Mono is in neither folder: its substitute comes from the folder too.
    const QList<Picture> pictures{{QStringLiteral("serif-PNG.glm"), "Liberation Serif", ""},
                                  {QStringLiteral("mono-PNG.glm"), "DejaVu Sans Mono", ""}};
    const QStringList snowman{QStringLiteral("--text"), QStringLiteral("Hello \u2603 0O")};
    const QString shared = fontFolder(QStringLiteral("shared"), {Liberation + "LiberationSerif-Regular.ttf", DejaVu + "DejaVuSans.ttf"});
    const QString noSnowman = fontFolder(QStringLiteral("no-snowman"), {Liberation + "LiberationSerif-Regular.ttf"});
    // One machine with only the URW fonts, one with every TrueType font on this one.
    const QProcessEnvironment a = machine(QStringLiteral("a"), {QStringLiteral("/usr/share/fonts/opentype/urw-base35")});
    const QProcessEnvironment b = machine(QStringLiteral("b"), {QStringLiteral("/usr/share/fonts/truetype")});

    for (const auto& [run, options, env] : {std::tuple{"only-a", QStringList{"--fonts-only", shared}, a},
                                            std::tuple{"only-b", QStringList{"--fonts-only", shared}, b},
                                            std::tuple{"plain-a", QStringList{}, a},
                                            std::tuple{"plain-b", QStringList{}, b},
                                            std::tuple{"no-snowman-b", QStringList{"--fonts-only", noSnowman}, b}}) {
        const Outcome outcome = renderIn(QString::fromLatin1(run), pictures, snowman + options, env);
        EXPECT_EQ(outcome.exitCode, 0) << run << ": " << outcome.err.toStdString();
        if (options.isEmpty())
            continue;
        EXPECT_TRUE(outcome.err.contains(
            QStringLiteral("mono-PNG.glm: the font “DejaVu Sans Mono” is not in the font folder; “")))
            << run << ": " << outcome.err.toStdString();
    }

    for (const QString& name : {QStringLiteral("serif.png"), QStringLiteral("mono.png")}) {
        EXPECT_FALSE(picture(QStringLiteral("only-a"), name).isEmpty());
        EXPECT_EQ(picture(QStringLiteral("only-a"), name), picture(QStringLiteral("only-b"), name)) << name.toStdString();
    }
    // The machines do differ where the folder is not used...
    EXPECT_NE(picture(QStringLiteral("plain-a"), QStringLiteral("serif.png")), picture(QStringLiteral("plain-b"), QStringLiteral("serif.png")));
    // ...and the missing character is not fetched from an installed font: machine
    // b has DejaVu Sans, but a folder without it draws the snowman otherwise.
    EXPECT_NE(picture(QStringLiteral("no-snowman-b"), QStringLiteral("serif.png")), picture(QStringLiteral("only-b"), QStringLiteral("serif.png")));
}

// A family the --fonts folder holds is drawn from the folder in every style,
// even where the same family is installed.
TEST_F(RenderFonts, TheFontsFolderWinsOverAnInstalledFamilyOfTheSameName)
{
    // DejaVu Serif under the name of an installed family of the same length,
    // so the font's tables keep their places.
    QFile serif(DejaVu + QStringLiteral("DejaVuSerif.ttf"));
    ASSERT_TRUE(serif.open(QIODevice::ReadOnly));
    QByteArray renamed = serif.readAll();
    const QString from = QStringLiteral("DejaVu Serif"), to = QStringLiteral("Nimbus Roman");
    renamed.replace(from.toLatin1(), to.toLatin1());
    QByteArray from16, to16;  // the names of the Windows platform are UTF-16BE
    for (int i = 0; i < from.size(); ++i) {
        from16 += '\0' + from.toLatin1().mid(i, 1);
        to16 += '\0' + to.toLatin1().mid(i, 1);
    }
    ASSERT_TRUE(renamed.contains(from16));
    renamed.replace(from16, to16);
    QDir().mkpath(path(QStringLiteral("renamed")));
    QFile font(path(QStringLiteral("renamed/Renamed.ttf")));
    ASSERT_TRUE(font.open(QIODevice::WriteOnly));
    font.write(renamed);
    font.close();

    const QList<Picture> pictures{{QStringLiteral("roman-PNG.glm"), "Nimbus Roman", "Glimmer 42"},
                                  {QStringLiteral("bold-PNG.glm"), "Nimbus Roman", "Glimmer 42", FontStyleBits::Bold},
                                  {QStringLiteral("serif-PNG.glm"), "DejaVu Serif", "Glimmer 42"}};
    const Outcome plain = renderIn(QStringLiteral("plain"), pictures, {});
    const Outcome added = renderIn(QStringLiteral("added"), pictures, {QStringLiteral("--fonts"), path(QStringLiteral("renamed"))});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();

    EXPECT_EQ(picture(QStringLiteral("added"), QStringLiteral("roman.png")), picture(QStringLiteral("plain"), QStringLiteral("serif.png")));
    EXPECT_NE(picture(QStringLiteral("added"), QStringLiteral("roman.png")), picture(QStringLiteral("plain"), QStringLiteral("roman.png")));
    // The installed bold face of the family is left out too.
    EXPECT_NE(picture(QStringLiteral("added"), QStringLiteral("bold.png")), picture(QStringLiteral("plain"), QStringLiteral("bold.png")));
    // Other installed families stay.
    EXPECT_EQ(picture(QStringLiteral("added"), QStringLiteral("serif.png")), picture(QStringLiteral("plain"), QStringLiteral("serif.png")));
}

// A font the --fonts-only folder does not hold, the program's own design
// fonts included, is a warning, and under --strict an error for that
// picture alone.
TEST_F(RenderFonts, AFontTheOnlyFolderLacksIsAWarningOrUnderStrictAnError)
{
    const QString folder = fontFolder(QStringLiteral("dejavu"), {DejaVu + "DejaVuSans.ttf"});
    const QList<Picture> pictures{{QStringLiteral("ok-PNG.glm"), "DejaVu Sans", "ok"},
                                  {QStringLiteral("tahoma-PNG.glm"), "Tahoma", "Hi"}};

    Outcome run = renderIn(QStringLiteral("warned"), pictures, {QStringLiteral("--fonts-only"), folder});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("tahoma-PNG.glm: the font “Tahoma” is not in the font folder; “DejaVu Sans” is drawn instead")))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("ok-PNG.glm: the font"))) << run.err.toStdString();
    EXPECT_FALSE(picture(QStringLiteral("warned"), QStringLiteral("tahoma.png")).isEmpty());

    run = renderIn(QStringLiteral("strict"), pictures, {QStringLiteral("--strict"), QStringLiteral("--fonts-only"), folder},
                   {}, QStringLiteral("ru_RU.UTF-8"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("tahoma-PNG.glm: не записано, его шрифта нет в папке шрифтов (--strict)")))
        << run.err.toStdString();
    EXPECT_TRUE(picture(QStringLiteral("strict"), QStringLiteral("tahoma.png")).isEmpty());
    EXPECT_FALSE(picture(QStringLiteral("strict"), QStringLiteral("ok.png")).isEmpty());
}

// A folder that cannot be used stops the run before anything is drawn.
TEST_F(RenderFonts, AnUnusableFolderStopsTheRunWithItsReason)
{
    const QString fake = fontFolder(QStringLiteral("fake"), {});
    QFile text(QDir(fake).filePath(QStringLiteral("Fake.otf")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no font at all");
    text.close();
    const QList<Picture> pictures{{QStringLiteral("pic-PNG.glm"), "DejaVu Sans", "Hi"}};
    struct Case {
        const char* option;
        QString folder;
        const char* lang;
        QString message;
    };
    const QString missing = path(QStringLiteral("missing"));
    const Case cases[] = {
        {"--fonts", missing, "C.UTF-8", QStringLiteral("glimmerset render: the font folder %1 does not exist").arg(missing)},
        {"--fonts-only", missing, "ru_RU.UTF-8", QStringLiteral("glimmerset render: папки шрифтов %1 нет").arg(missing)},
        {"--fonts-only", fake, "C.UTF-8",
         QStringLiteral("glimmerset render: the font file %1/Fake.otf holds no font the program can use").arg(fake)},
    };
    int i = 0;
    for (const Case& c : cases) {
        const QString run = QStringLiteral("run%1").arg(i++);
        const Outcome outcome = renderIn(run, pictures, {QString::fromLatin1(c.option), c.folder}, {}, QString::fromLatin1(c.lang));
        EXPECT_EQ(outcome.exitCode, 1) << c.message.toStdString();
        EXPECT_EQ(outcome.err.trimmed(), c.message);
        EXPECT_EQ(QDir(path(run)).entryList(QDir::Files), QStringList{QStringLiteral("pic-PNG.glm")});
    }
    const Outcome both = renderIn(QStringLiteral("both"), pictures, {QStringLiteral("--fonts"), fake, QStringLiteral("--fonts-only"), fake});
    EXPECT_EQ(both.exitCode, 2);
}
