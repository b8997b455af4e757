// The render command as a user runs it: the program's own executable, without
// a display, its exit status, its messages and the files it leaves.

#include "ProgramRun.h"
#include "picture/ParameterFile.h"
#include "picture/RecordPicture.h"
#include "picture/ScreenMetrics.h"
#include "picture/encoders/FormatsModule.h"
#include "support/FifoWatch.h"
#include "support/FolderSnapshot.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {

// Each test gets its own temporary folder. The helpers write inputs there, run the command with it
// as the working directory and read back what the run left, so relative names in arguments and
// messages are relative to that folder.
class RenderCommand : public ::testing::Test {
protected:
    // A folder that could not be made stops the test here, before any helper builds a path inside
    // it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A run of the command in the temporary folder, with no display and no
    // platform chosen, so the command has to find its own way.
    void prepare(QProcess& process, const QString& lang = QStringLiteral("C.UTF-8")) const
    {
        // Tests that need the QProcess itself, to kill it, limit its memory or add to its
        // environment, start it through this rather than through render().
        prepareWithoutDisplay(process, dir.path(), lang);
    }

    // Runs "glimmerset render ARGS" as prepared above.
    Outcome render(const QStringList& arguments, const QString& lang = QStringLiteral("C.UTF-8"))
    {
        // Callers pass only the command's own arguments and "render" goes first. A run gets two
        // minutes before waitForFinished gives up and the test records a failure.
        return runProgramIn(dir.path(), QStringList{QStringLiteral("render")} + arguments, lang, 120000);
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }
    // A fatal assertion here leaves only this helper, not the test, so a failed write shows as a
    // failure but the test goes on with the file missing or short.
    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A missing or unreadable file reads as an empty array, so a test comparing contents fails on
    // the comparison rather than here.
    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A parameter file as Save writes it; its size is the one this machine draws
    // unless another is given.
    static QByteArray parameterFile(const char* text, QSize size = {}, LanguageIndex language = English)
    {
        ParameterRecord record{initialParams(), size};
        record.params.Text = QString::fromUtf8(text);
        // An empty size, the default, is replaced by the size recordPicture draws at this screen's
        // dots per inch, so the command finds no size difference. A given size such as 999 x 7 is
        // written as it stands.
        if (size.isEmpty())
            record.pictureSize = recordPicture(record, screenDotsPerInch(), true).size;
        return parameterFileBytes(parameterFileLines(record.params, record.pictureSize, language));
    }
    static QByteArray parameterFile(const TextImageParams& params, LanguageIndex language = English)
    {
        // This overload always records the drawn size, as the text-only one does when no size is
        // given.
        const ParameterRecord record{params, recordPicture({params, {}}, screenDotsPerInch(), true).size};
        return parameterFileBytes(parameterFileLines(record.params, record.pictureSize, language));
    }
    // Folders are left out and names come sorted, so a comparison with a sorted list of expected
    // files ignores subfolders such as "w" or "sub".
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(RenderCommand, MakesEachPictureBesideItsFileAndReportsInInputOrder)
{
    QStringList inputs;
    for (int i = 0; i < 6; ++i) {
        // The suffix of the name chooses the format: odd i gives PNG and even i gives GIF, so i =
        // 3 makes "pic3-PNG.glm" and expects pic3.png.
        const QString name = QStringLiteral("pic%1-%2.glm").arg(i).arg(QLatin1String(i % 2 ? "PNG" : "GIF"));
        // The fourth input has a longer text, so with three jobs it is still being drawn while
        // later ones end, and the reports must still come in input order.
        put(name, parameterFile(i == 3 ? "a much longer line that takes longer to draw and encode" : "Hi"));
        inputs << name;
    }
    const Outcome run = render(QStringList{QStringLiteral("-j"), QStringLiteral("3")} << inputs);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList expected;
    for (int i = 0; i < 6; ++i) {
        const QString ext = QLatin1String(i % 2 ? "png" : "gif");
        // The parameter file written keeps the input's name, so each report names the input twice,
        // e.g. "pic0-GIF.glm: wrote pic0.gif and pic0-GIF.glm".
        expected << QStringLiteral("%1: wrote pic%2.%3 and %1").arg(inputs[i]).arg(i).arg(ext);
        EXPECT_TRUE(exists(QStringLiteral("pic%1.%2").arg(i).arg(ext)));
    }
    EXPECT_EQ(run.err.trimmed().split(QChar(u'\n')), expected);
    // Reports go to standard error, and standard output stays empty.
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(RenderCommand, RefusedInputsAreNamedAndTheOthersStillMade)
{
    QByteArray cut = parameterFile("Hello");
    // The cut keeps four bytes of the "\tHeight" row, tab included, so the file ends inside that
    // row.
    cut.truncate(cut.indexOf("\tHeight") + 4);
    QByteArray mixed = parameterFile("Hello");
    mixed.replace("\tHeight", "\t\xc2\xfb\xf1\xee\xf2\xe0");  // "Высота" in the Cyrillic code page
    const QByteArray good = parameterFile("Hello");
    // Each bad case is the good file with one substring replaced, so its refusal comes from that
    // one change.
    const auto with = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    // Size 256 and -1 fall just outside 0 to 255, and the colour is one past 16777215.
    const std::pair<const char*, QByteArray> bad[] = {
        {"empty-PNG.glm", QByteArray()},
        {"binary-PNG.glm", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"cut-PNG.glm", cut},
        {"mixed-PNG.glm", mixed},
        {"size256-PNG.glm", with("\t\tSize\t22", "\t\tSize\t256")},
        {"sizeminus-PNG.glm", with("\t\tSize\t22", "\t\tSize\t-1")},
        {"colour-PNG.glm", with("Decimal\t16777215", "Decimal\t16777216")},
        {"position-PNG.glm", with("\tSize\t\t0\r\n", "\tSize\t\t4\r\n\tPosition\t\tCentre\r\n")},
        {"longline-PNG.glm", with("Hello", QByteArray(1 << 20, 'x'))},
    };
    QStringList arguments{QStringLiteral("good-PNG.glm")};
    put(QStringLiteral("good-PNG.glm"), good);
    for (const auto& [name, bytes] : bad) {
        put(QString::fromLatin1(name), bytes);
        arguments << QString::fromLatin1(name);
    }
    {
        QFile huge(path(QStringLiteral("huge-PNG.glm")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // resize gives the file 100 MiB without writing its bytes, and it must be refused by its
        // size, which is above the 1048576 bytes the later check expects.
        ASSERT_TRUE(huge.resize(100 * 1024 * 1024));
        arguments << QStringLiteral("huge-PNG.glm");
    }
    const Outcome run = render(arguments);
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.err.trimmed().split(QChar(u'\n'));
    // One line per input, in argument order: nothing is reported twice or left out, and the good
    // input's report comes first.
    ASSERT_EQ(lines.size(), arguments.size()) << run.err.toStdString();
    for (qsizetype i = 0; i < arguments.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(arguments[i] + QChar(u':'))) << lines[i].toStdString();
    // lines[4] is mixed-PNG.glm, whose Height row name is in another encoding; lines[5] is the
    // size 256 case and lines[10] the huge file.
    EXPECT_TRUE(lines[4].contains(QStringLiteral("expected the row “\\tHeight\\t\\t…”"))) << lines[4].toStdString();
    EXPECT_TRUE(lines[5].contains(QStringLiteral("a whole number from 0 to 255")));
    EXPECT_TRUE(lines[10].contains(QStringLiteral("larger than 1048576 bytes")));
    // Only the good input became a picture.
    QStringList pictures = files().filter(QStringLiteral(".png"));
    // filter is case-sensitive, so the "-PNG.glm" inputs do not match ".png" and only pictures are
    // counted.
    EXPECT_EQ(pictures, QStringList{QStringLiteral("good.png")});
}

TEST_F(RenderCommand, UsageErrorsHelpAndVersion)
{
    put(QStringLiteral("a.glm"), parameterFile("A"));
    // Each is a usage error: no input, one -o for two inputs, an unknown format, zero jobs and an
    // unknown option.
    for (const QStringList& arguments : {QStringList{}, QStringList{"-o", "x.png", "a.glm", "a.glm"},
                                         QStringList{"-f", "tiff", "a.glm"}, QStringList{"--jobs", "0", "a.glm"},
                                         QStringList{"--unknown", "a.glm"}}) {
        const Outcome run = render(arguments);
        // Status 2 and the program's name first tell a usage error from a refused input, which
        // gives 1.
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("glimmerset render: "))) << run.err.toStdString();
    }
    // Usage errors stop the run before anything is written.
    EXPECT_EQ(files(), QStringList{QStringLiteral("a.glm")});
    const Outcome help = render({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // Help goes to standard output with status 0, and so does the version.
    EXPECT_TRUE(help.out.contains(QStringLiteral("--no-parameter-file")));
    const Outcome version = render({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("glimmerset ")));
}

TEST_F(RenderCommand, NewTextOutputFormatAndOnlyThePicture)
{
    put(QStringLiteral("Hello-GIF.glm"), parameterFile("Hello"));
    put(QStringLiteral("new.txt"), "Bonjour\nle monde\n");
    // --text-file replaces the file's text, -o names the picture and gives its format by
    // extension, and -q silences the report, so standard error stays empty.
    Outcome run = render({QStringLiteral("--text-file"), QStringLiteral("new.txt"), QStringLiteral("-o"), QStringLiteral("out.png"),
                      QStringLiteral("-q"), QStringLiteral("Hello-GIF.glm")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(contents(QStringLiteral("out.png")).startsWith("\x89PNG"));
    // The parameter file follows -o, not the input: out-PNG.glm, with the text file's two lines as
    // a Title row and a continuation row, each ended by CRLF.
    EXPECT_TRUE(contents(QStringLiteral("out-PNG.glm")).contains("\tTitle\t\tBonjour\r\n\t\t\tle monde\r\n\tAlignment"));

    // -f bmp changes the format while the name still comes from the input, so Hello-GIF.glm gives
    // Hello.bmp. --no-parameter-file leaves Hello-BMP.glm unwritten, and the report names the
    // picture only.
    run = render({QStringLiteral("-t"), QStringLiteral("Hola"), QStringLiteral("-f"), QStringLiteral("bmp"),
                  QStringLiteral("--no-parameter-file"), QStringLiteral("Hello-GIF.glm")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err.trimmed(), QStringLiteral("Hello-GIF.glm: wrote Hello.bmp"));
    EXPECT_TRUE(contents(QStringLiteral("Hello.bmp")).startsWith("BM"));
    EXPECT_FALSE(exists(QStringLiteral("Hello-BMP.glm")));

    // WebP by its word and by the output's extension.
    run = render({QStringLiteral("-f"), QStringLiteral("webp"), QStringLiteral("Hello-GIF.glm")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err.trimmed(), QStringLiteral("Hello-GIF.glm: wrote Hello.webp and Hello-WEBP.glm"));
    EXPECT_TRUE(contents(QStringLiteral("Hello.webp")).startsWith("RIFF"));
    // The extension of -o chooses WebP. Reading back Hello-WEBP.glm, written by the run before
    // with the same text, gives the same bytes.
    run = render({QStringLiteral("-o"), QStringLiteral("w.webp"), QStringLiteral("Hello-WEBP.glm")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(contents(QStringLiteral("w.webp")), contents(QStringLiteral("Hello.webp")));
    EXPECT_TRUE(exists(QStringLiteral("w-WEBP.glm")));
}

TEST_F(RenderCommand, SizeDifferenceIsAWarningOrUnderStrictAnError)
{
    // The recorded 999 x 7 differs from the size this machine draws.
    put(QStringLiteral("Hello-PNG.glm"), parameterFile("Hello", {999, 7}));
    // Under --strict the difference refuses the input: status 1 and no picture.
    Outcome run = render({QStringLiteral("--strict"), QStringLiteral("Hello-PNG.glm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("the file says 999 x 7 (font used: "))) << run.err.toStdString();
    EXPECT_FALSE(exists(QStringLiteral("Hello.png")));

    // Without --strict the same message is a warning: status 0, and the picture is made.
    run = render({QStringLiteral("Hello-PNG.glm")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("the file says 999 x 7 (font used: "))) << run.err.toStdString();
    EXPECT_TRUE(exists(QStringLiteral("Hello.png")));
    // The new parameter file records the size that was drawn.
    EXPECT_FALSE(contents(QStringLiteral("Hello-PNG.glm")).contains("\tWidth\t\t999\r\n"));
}

// Rendering the files a Save wrote leaves them as they are: each stays
// older than its picture, so a build that remakes pictures from newer
// parameter files does not remake them again. Alone and in a batch.
TEST_F(RenderCommand, TheParameterFilesReadAreLeftUntouchedWhenTheyWouldNotChange)
{
    const QStringList inputs{QStringLiteral("one-PNG.glm"), QStringLiteral("two-GIF.glm"), QStringLiteral("three-PNG.glm")};
    for (const QString& input : inputs)
        put(input, parameterFile("Hello"));
    // The first entry keeps the access time (UTIME_OMIT) and the second sets the modification time
    // a week back, so any rewrite of the file would show as a newer time.
    const timespec lastWeek[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 7 * 24 * 3600, 0}};
    QMap<QString, struct stat> before;
    for (const QString& input : inputs) {
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path(input)).constData(), lastWeek, 0), 0);
        // The inode tells whether the file is later replaced by a new one, even one given the old
        // time.
        ASSERT_EQ(::stat(QFile::encodeName(path(input)).constData(), &before[input]), 0);
    }
    const Outcome alone = render({inputs[0]});
    const Outcome batch = render({inputs[1], inputs[2]});
    EXPECT_EQ(alone.exitCode, 0) << alone.err.toStdString();
    EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    for (const QString& input : inputs) {
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(path(input)).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before[input].st_ino) << input.toStdString();
        EXPECT_EQ(after.st_mtim.tv_sec, before[input].st_mtim.tv_sec) << input.toStdString();
        // The contents must also be the bytes parameterFile makes, the ones the command would
        // write back.
        EXPECT_EQ(contents(input), parameterFile("Hello")) << input.toStdString();
    }
    EXPECT_TRUE(exists(QStringLiteral("one.png")) && exists(QStringLiteral("two.gif")) && exists(QStringLiteral("three.png")));
}

// The GIF, JPEG and WebP writers and their libraries are loaded for a
// picture in one of those formats only.
TEST_F(RenderCommand, APictureLoadsTheWritersOfItsOwnFormatOnly)
{
    put(QStringLiteral("Hello-PNG.glm"), parameterFile("Hello"));
    put(QStringLiteral("Hello-GIF.glm"), parameterFile("Hello"));
    const auto loadedBy = [&](const QString& input) {
        QProcess process;
        prepare(process);
        QProcessEnvironment env = process.processEnvironment();
        // LD_DEBUG=files makes the dynamic loader report each library it loads on standard error,
        // which is read back as one string.
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(GLIMMERSET_EXECUTABLE), {QStringLiteral("render"), QStringLiteral("-q"), input});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << input.toStdString();
        return QString::fromUtf8(process.readAllStandardError());
    };
    const QString png = loadedBy(QStringLiteral("Hello-PNG.glm"));
    // If the core is not in the list, the loader printed nothing, and the absence checks below
    // would pass whatever was loaded.
    ASSERT_TRUE(png.contains(QStringLiteral("glimmerset-core"))) << "the loader listed nothing";
    for (const char* library : {"libjpeg", "libgif", "libwebp", "glimmerset-formats"})
        EXPECT_FALSE(png.contains(QLatin1String(library))) << "a PNG loaded " << library;
    // A GIF does load the formats module.
    EXPECT_TRUE(loadedBy(QStringLiteral("Hello-GIF.glm")).contains(QStringLiteral("glimmerset-formats")));
    EXPECT_TRUE(exists(QStringLiteral("Hello.png")) && exists(QStringLiteral("Hello.gif")));
}

// A program without its formats module still makes PNG and BMP pictures and
// says, for each of the others, what is missing; nothing of those is written.
TEST_F(RenderCommand, WithoutItsFormatsModuleOnlyThoseFormatsAreRefused)
{
    QTemporaryDir programFolder;
    const QString program = programFolder.filePath(QStringLiteral("glimmerset"));
    // Only the executable and its core are copied to a new folder, leaving out the formats module.
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLIMMERSET_EXECUTABLE), program));
    const QString core = QFileInfo(QStringLiteral(GLIMMERSET_EXECUTABLE)).dir().filePath(QStringLiteral(GLIMMERSET_CORE_FILE));
    ASSERT_TRUE(QFile::copy(core, programFolder.filePath(QStringLiteral(GLIMMERSET_CORE_FILE))));
    const QStringList inputs{QStringLiteral("a-PNG.glm"), QStringLiteral("b-GIF.glm"), QStringLiteral("c-JPG.glm"),
                             QStringLiteral("d-BMP.glm"), QStringLiteral("e-WEBP.glm")};
    for (const QString& input : inputs)
        put(input, parameterFile("Hello"));
    QProcess process;
    prepare(process);
    process.start(program, QStringList{QStringLiteral("render"), QStringLiteral("-q")} + inputs);
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    // Named at the place an installed program has it.
    const QString missing = QStringLiteral("GIF, JPEG and WebP pictures cannot be written: %1: not found")
                                .arg(QString::fromStdString(
                                    FormatsModulePaths(QDir(programFolder.path()).canonicalPath().toStdString()).front()));
    for (const QString& input : {inputs[1], inputs[2], inputs[4]})
        EXPECT_TRUE(err.contains(input + QStringLiteral(": ") + missing)) << input.toStdString() << "\n" << err.toStdString();
    // Exactly three: one message per GIF, JPEG or WebP input, and none elsewhere.
    EXPECT_EQ(err.count(missing), 3) << err.toStdString();
    // The refused formats leave no file. a.png and d.bmp are added to the inputs, since the
    // parameter files written keep the inputs' names.
    QStringList made = inputs + QStringList{QStringLiteral("a.png"), QStringLiteral("d.bmp")};
    made.sort();
    EXPECT_EQ(files(), made);
}

TEST_F(RenderCommand, ReadOnlyPictureIsRefusedAndKept)
{
    put(QStringLiteral("Hello-PNG.glm"), parameterFile("Hello"));
    put(QStringLiteral("Hello.png"), "old picture");
    // The file is readable by its owner only, so the command may not replace it.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Hello.png")), QFile::ReadOwner));
    const Outcome run = render({QStringLiteral("Hello-PNG.glm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("read-only"))) << run.err.toStdString();
    // The refusal leaves the old bytes in place.
    EXPECT_EQ(contents(QStringLiteral("Hello.png")), QByteArray("old picture"));
}

TEST_F(RenderCommand, RussianLocaleGivesRussianMessages)
{
    put(QStringLiteral("Привет-GIF.glm"), parameterFile("Привет", {}, Russian));
    put(QStringLiteral("empty.glm"), QByteArray());
    // A folder where the picture should go: the writer's reason in Russian too.
    put(QStringLiteral("Папка-GIF.glm"), parameterFile("Папка", {}, Russian));
    // A folder named like the picture makes the write fail, so the writer's own reason is shown
    // too.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Папка.gif")));
    // empty.glm is refused at its first line with the message in Russian, while the good input
    // after it is still made.
    const Outcome run = render({QStringLiteral("empty.glm"), QStringLiteral("Привет-GIF.glm"), QStringLiteral("Папка-GIF.glm")},
                               QStringLiteral("ru_RU.UTF-8"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("empty.glm:1: файл пуст"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Не удаётся записать файл ")) && run.err.contains(QStringLiteral(": так называется папка")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Привет-GIF.glm: записаны Привет.gif и Привет-GIF.glm"))) << run.err.toStdString();
}

// Pictures of identical parameters are identical whatever the same process drew
// before: a batch mixing large bold shadowed captions with small plain ones of
// other texts, with one and two jobs, against each file rendered alone in a
// fresh process.
TEST_F(RenderCommand, SameParametersGiveTheSameBytesWhateverWasDrawnBefore)
{
    // All eight BMP inputs share these parameters, and each GIF gets small plain parameters with a
    // text of its own.
    TextImageParams large = initialParams();
    large.FontName = QStringLiteral("Tahoma");
    large.FontSize = 60;
    large.FontStyle = FontStyleBits::Bold;
    large.Alignment = TextAlignment::Center;
    large.ShadowSize = 3;
    large.ShadowPos = ShadowPosition::RightBottom;
    large.ShadowColor = 0x808000;
    large.Text = QStringLiteral("Same text everywhere\r\nagain");
    const QStringList quiet{QStringLiteral("-q"), QStringLiteral("--no-parameter-file")};

    constexpr int Pairs = 8;
    QStringList inputs;
    QMap<QString, QByteArray> alone;
    for (int i = 0; i < Pairs; ++i) {
        TextImageParams small = initialParams();
        small.FontName = QStringLiteral("Tahoma");
        // mid(i * 4) gives each caption its own text, e.g. i = 2 gives "Caption 2: k brown fox
        // jumps over a lazy dog".
        small.Text = QStringLiteral("Caption %1: %2").arg(i).arg(QStringLiteral("the quick brown fox jumps over a lazy dog").mid(i * 4));
        const QString bmp = QStringLiteral("f%1-BMP.glm").arg(i);
        const QString gif = QStringLiteral("f%1-GIF.glm").arg(i);
        put(bmp, parameterFile(large));
        put(gif, parameterFile(small));
        inputs << bmp << gif;
        for (const QString& picture : {QStringLiteral("f%1.bmp").arg(i), QStringLiteral("f%1.gif").arg(i)}) {
            const QString input = picture.endsWith(QLatin1String("bmp")) ? bmp : gif;
            // The BMP inputs are identical, so only f0.bmp is rendered alone and the others expect
            // its bytes.
            if (i > 0 && input == bmp) {
                alone[picture] = alone[QStringLiteral("f0.bmp")];
                continue;
            }
            // Each reference picture comes from a fresh process and is then removed, so the batch
            // must write every picture itself.
            ASSERT_EQ(render(quiet + QStringList{input}).exitCode, 0);
            alone[picture] = contents(picture);
            ASSERT_FALSE(alone[picture].isEmpty());
            QFile::remove(path(picture));
        }
    }

    for (const char* jobs : {"1", "2"}) {
        const Outcome run = render(quiet + QStringList{QStringLiteral("-j"), QLatin1String(jobs)} + inputs);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Both batch runs, with one job and with two, must give each picture byte for byte. Using
        // == rather than EXPECT_EQ keeps a failure message to the picture's name and the job
        // count.
        for (auto picture = alone.cbegin(); picture != alone.cend(); ++picture)
            EXPECT_TRUE(contents(picture.key()) == picture.value()) << picture.key().toStdString() << " with -j " << jobs;
    }
}

// Inputs of one run that would write each other's files, or the same files,
// are refused before anything is written, each naming the other; the rest of
// the run is made and every input is left as it was.
TEST_F(RenderCommand, InputsThatWouldSpoilEachOtherAreRefusedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("w")));
    put(QStringLiteral("w/a.glm"), parameterFile("From a.glm"));
    put(QStringLiteral("w/a-GIF.glm"), parameterFile("From a-GIF.glm"));
    put(QStringLiteral("w/a-PNG.glm"), parameterFile("From a-PNG.glm"));
    put(QStringLiteral("c-GIF.glm"), parameterFile("Unrelated"));
    // The link w/l.glm points to a-GIF.glm by a relative target, so it names w/a-GIF.glm.
    ASSERT_TRUE(QFile::link(QStringLiteral("a-GIF.glm"), path(QStringLiteral("w/l.glm"))));
    // This is the folder w before any run. Each case must leave it exactly so, with no picture
    // written inside it.
    const FolderSnapshot inputs = snapshotOf(path(QStringLiteral("w")));

    struct Case {
        QStringList arguments;
        QStringList lines;  // the refusals, in the order of the inputs
        QString made;       // the picture of the unrelated input
    };
    // In the first case, a.glm without a format suffix writes a.gif, as a-GIF.glm does. In the
    // second, -f png makes both a-GIF and a-PNG write a.png. In the third, a.glm writes the
    // parameter file a-GIF.glm, which the link reads.
    const Case cases[] = {
        {{"-j", "1", "w/a.glm", "w/a-GIF.glm", "c-GIF.glm"},
         {"w/a.glm: not drawn: w/a-GIF.glm in the same run also writes w/a.gif",
          "w/a-GIF.glm: not drawn: w/a.glm in the same run also writes w/a.gif"},
         "c.gif"},
        {{"-j", "2", "-f", "png", "w/a-GIF.glm", "w/a-PNG.glm", "c-GIF.glm"},
         {"w/a-GIF.glm: not drawn: w/a-PNG.glm in the same run also writes w/a.png",
          "w/a-PNG.glm: not drawn: w/a-GIF.glm in the same run also writes w/a.png"},
         "c.png"},
        {{"-j", "1", "w/a.glm", "c-GIF.glm", "w/l.glm"},
         {"w/a.glm: not drawn: it would write w/a-GIF.glm, which w/l.glm in the same run reads",
          "w/l.glm: not drawn: it is w/a-GIF.glm, which w/a.glm in the same run writes"},
         "c.gif"},
    };
    for (const Case& c : cases) {
        // The unrelated picture is removed first, so finding it afterwards proves this case made
        // it.
        QFile::remove(path(c.made));
        const Outcome run = render(QStringList{QStringLiteral("-q")} + c.arguments);
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        // Both inputs of a clash are refused, each line naming the other, and nothing else is
        // reported under -q.
        EXPECT_EQ(run.err.trimmed().split(QChar(u'\n')), c.lines);
        EXPECT_EQ(snapshotOf(path(QStringLiteral("w"))), inputs) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(exists(c.made)) << c.arguments.join(' ').toStdString();
    }
}

// The manifest's lines, each input's line by its input.
QMap<QString, QJsonObject> manifestByInput(const QByteArray& bytes)
{
    QMap<QString, QJsonObject> lines;
    for (const QByteArray& line : bytes.split('\n')) {
        // The last line ends with a newline, which leaves an empty piece after split.
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        // A line that is not a JSON object reads as an empty one.
        EXPECT_FALSE(object.isEmpty()) << line.toStdString();
        // An input found on two lines is reported as a failure, and the map keeps the last of
        // them.
        EXPECT_FALSE(lines.contains(object.value("input").toString())) << "twice: " << line.toStdString();
        lines.insert(object.value("input").toString(), object);
    }
    return lines;
}

// Three shards, run one after the other and run by GNU parallel, make what one
// whole run makes, each picture once: their manifests together are the
// whole run's, file sizes and SHA-256 included.
TEST_F(RenderCommand, ShardsTogetherMakeTheWholeRunCheckedByTheirManifests)
{
    QStringList inputs;
    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("cap%1-PNG.glm").arg(i);
        put(name, parameterFile(QStringLiteral("Caption %1").arg(i).toUtf8().constData()));
        inputs << name;
    }
    put(QStringLiteral("empty.glm"), QByteArray());
    inputs << QStringLiteral("empty.glm");

    Outcome run = render(QStringList{QStringLiteral("--manifest"), QStringLiteral("whole.jsonl")} + inputs);
    // empty.glm is refused, so the whole run exits 1 while the other seven inputs are made.
    EXPECT_EQ(run.exitCode, 1);  // the empty file
    const QMap<QString, QJsonObject> whole = manifestByInput(contents(QStringLiteral("whole.jsonl")));
    ASSERT_EQ(whole.size(), inputs.size());
    const QJsonObject first = whole.value(QStringLiteral("cap0-PNG.glm"));
    EXPECT_EQ(first.value("status").toString(), QStringLiteral("made"));
    const QJsonArray outputs = first.value("outputs").toArray();
    // Two outputs: the picture and the parameter file.
    ASSERT_EQ(outputs.size(), 2);
    EXPECT_EQ(outputs[0].toObject().value("path").toString(), QStringLiteral("cap0.png"));
    EXPECT_EQ(outputs[0].toObject().value("bytes").toInteger(), contents(QStringLiteral("cap0.png")).size());
    EXPECT_EQ(outputs[0].toObject().value("sha256").toString().toLatin1(),
              QCryptographicHash::hash(contents(QStringLiteral("cap0.png")), QCryptographicHash::Sha256).toHex());
    EXPECT_GT(first.value("width").toInt(), 0);
    const QJsonObject refused = whole.value(QStringLiteral("empty.glm"));
    EXPECT_EQ(refused.value("status").toString(), QStringLiteral("failed"));
    EXPECT_TRUE(refused.value("outputs").toArray().isEmpty());
    EXPECT_FALSE(refused.value("messages").toArray().isEmpty());

    QMap<QString, QJsonObject> sharded;
    for (int k = 0; k < 3; ++k) {
        const QString manifest = QStringLiteral("shard%1.jsonl").arg(k);
        // The status is not checked, since the shard holding empty.glm exits 1.
        render(QStringList{QStringLiteral("--shard"), QStringLiteral("%1/3").arg(k), QStringLiteral("--manifest"), manifest} + inputs);
        const QMap<QString, QJsonObject> part = manifestByInput(contents(manifest));
        EXPECT_GT(part.size(), 0) << k;
        for (auto it = part.cbegin(); it != part.cend(); ++it) {
            // An input found in two shards would be drawn twice.
            EXPECT_FALSE(sharded.contains(it.key())) << "in two shards: " << it.key().toStdString();
            sharded.insert(it.key(), it.value());
        }
    }
    // The union must equal the whole run's lines, sizes and hashes included, which holds only if
    // every shard draws each picture with the same bytes.
    EXPECT_EQ(sharded, whole);

    // The same through GNU parallel, the way a machine of a pipeline would.
    const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
    ASSERT_FALSE(parallel.isEmpty()) << "GNU parallel (Debian package parallel) is needed";
    QProcess jobs;
    prepare(jobs);
    // ":::" gives parallel the values 0, 1 and 2. Each replaces {} in a command of its own, run
    // three at a time, so the shards run at once and write p0.jsonl to p2.jsonl.
    jobs.start(parallel, QStringList{QStringLiteral("--will-cite"), QStringLiteral("-j"), QStringLiteral("3"),
                                     QStringLiteral(GLIMMERSET_EXECUTABLE), QStringLiteral("render"), QStringLiteral("-q"),
                                     QStringLiteral("--shard"), QStringLiteral("{}/3"), QStringLiteral("--manifest"),
                                     QStringLiteral("p{}.jsonl")} + inputs + QStringList{QStringLiteral(":::"), "0", "1", "2"});
    ASSERT_TRUE(jobs.waitForFinished(120000));
    QByteArray together;
    for (int k = 0; k < 3; ++k)
        together += contents(QStringLiteral("p%1.jsonl").arg(k));
    // Joined, the three manifests equal the whole run's.
    EXPECT_EQ(manifestByInput(together), whole);
}

TEST_F(RenderCommand, AManifestThatCannotBeMadeStopsTheRunBeforeAnything)
{
    put(QStringLiteral("a-GIF.glm"), parameterFile("A"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const Outcome run = render({QStringLiteral("--manifest"), QStringLiteral("folder"), QStringLiteral("a-GIF.glm")});
    // A manifest that cannot be opened ends the run with status 1, not with the usage status 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("glimmerset render: cannot write the manifest folder: "))) << run.err.toStdString();
    // The run stops before drawing any picture.
    EXPECT_FALSE(exists(QStringLiteral("a.gif")));

    // "-" sends the manifest to standard output, where -q leaves the JSON lines alone.
    const Outcome toOut = render({QStringLiteral("-q"), QStringLiteral("--manifest"), QStringLiteral("-"), QStringLiteral("a-GIF.glm")});
    EXPECT_EQ(toOut.exitCode, 0) << toOut.err.toStdString();
    EXPECT_EQ(manifestByInput(toOut.out.toUtf8()).value(QStringLiteral("a-GIF.glm")).value("status").toString(), QStringLiteral("made"));
}

TEST_F(RenderCommand, AnInputGivenTwiceIsDrawnOnce)
{
    put(QStringLiteral("a-GIF.glm"), parameterFile("Twice"));
    // The second spelling, ./a-GIF.glm, names the same file, and all three count as one input.
    const Outcome run = render({QStringLiteral("-j"), QStringLiteral("2"), QStringLiteral("a-GIF.glm"), QStringLiteral("./a-GIF.glm"),
                                QStringLiteral("a-GIF.glm")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One report and one set of files: a repeated input does not clash with itself the way two
    // different inputs writing the same files would.
    EXPECT_EQ(run.err.trimmed(), QStringLiteral("a-GIF.glm: wrote a.gif and a-GIF.glm"));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("a-GIF.glm"), QStringLiteral("a.gif")}));
}

// A named pipe, a socket, a folder or a device named as a parameter file or
// as the text file is refused at once, without opening it; the other inputs
// are still made.
TEST_F(RenderCommand, AnythingButAFileIsRefusedWithoutWaitingForIt)
{
    // pipe.made() confirms the named pipe exists, and readerWaited() at the end tells whether
    // anything opened it to read.
    const FifoWatch pipe(path(QStringLiteral("in-GIF.glm")));
    ASSERT_TRUE(pipe.made());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(path(QStringLiteral("sock-GIF.glm")));
    // sun_path must keep room for the terminating zero, which the zeroed address supplies.
    ASSERT_LT(std::size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
    // bind creates the socket's entry at the path, so the command finds it as a name in the
    // folder.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dir-GIF.glm")));
    put(QStringLiteral("good-GIF.glm"), parameterFile("Good"));

    // Each kind is refused with its own word, and the good input after them is still made.
    Outcome run = render({QStringLiteral("in-GIF.glm"), QStringLiteral("sock-GIF.glm"), QStringLiteral("dir-GIF.glm"),
                          QStringLiteral("/dev/null"), QStringLiteral("good-GIF.glm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed().split(QChar(u'\n')),
              (QStringList{"in-GIF.glm: not a file but a named pipe (FIFO); only files are read",
                           "sock-GIF.glm: not a file but a socket; only files are read",
                           "dir-GIF.glm: not a file but a folder; only files are read",
                           "/dev/null: not a file but a device; only files are read",
                           "good-GIF.glm: wrote good.gif and good-GIF.glm"}));

    // With the pipe as --text-file, the refusal is in Russian and the run stops there, so
    // good-GIF.glm gets no report.
    run = render({QStringLiteral("--text-file"), QStringLiteral("in-GIF.glm"), QStringLiteral("good-GIF.glm")},
                 QStringLiteral("ru_RU.UTF-8"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed(), QStringLiteral("in-GIF.glm: не файл, а именованный канал (FIFO); читаются только файлы"));
    // Neither run opened the pipe: the refusal comes from the file's type, not from a read.
    EXPECT_FALSE(pipe.readerWaited());
    ::close(socket);
}

// A line break or a terminal's escape sequence in a file name is written out
// in the message: every message stays one line and nothing reaches the
// terminal as a control character.
TEST_F(RenderCommand, ControlCharactersInNamesAreWrittenOut)
{
    // The forged name imitates a second report line and carries a terminal title sequence.
    const QString forged = QStringLiteral("a\nb: wrote everything\x1B]0;TITLE\x07");
    put(forged + QStringLiteral("-GIF.glm"), parameterFile("Forged"));
    // Control characters appear as backslash escapes: newline as \n, escape as \x1B and bell as
    // \x07.
    const QString shown = QStringLiteral("a\\nb: wrote everything\\x1B]0;TITLE\\x07");

    // The missing name also holds a carriage return and a screen-clearing sequence, and its line
    // shows them escaped before the system's reason.
    Outcome run = render({forged + QStringLiteral("-GIF.glm"), QStringLiteral("missing\r\x1B[2J.glm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed().split(QChar(u'\n')),
              (QStringList{shown + QStringLiteral("-GIF.glm: wrote %1.gif and %1-GIF.glm").arg(shown),
                           QStringLiteral("missing\\r\\x1B[2J.glm: cannot be read: No such file or directory")}));

    // An unknown option holding an escape sequence is a usage error with status 2.
    run = render({QStringLiteral("--fake\x1B]0;TITLE\x07"), QStringLiteral("x.glm")});
    EXPECT_EQ(run.exitCode, 2);
    // Exactly two newlines, so the option's name adds no line of its own.
    EXPECT_EQ(run.err.count(QChar(u'\n')), 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("fake\\x1B]0;TITLE\\x07"))) << run.err.toStdString();
    // No raw escape character reaches standard error.
    EXPECT_FALSE(run.err.contains(QChar(0x1B)));
}

// A batch killed outright at random moments, again and again, over new files
// and over older ones: the next complete run leaves exactly the pictures and
// parameter files, with no temporary file of any killed run beside them.
TEST_F(RenderCommand, RunsKilledAtAnyMomentLeaveNothingBehind)
{
    constexpr int Files = 60;
    constexpr int Kills = 20;
    const char* formats[] = {"BMP", "GIF", "PNG", "JPG"};
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("2")};
    QStringList expected;
    for (int i = 0; i < Files; ++i) {
        const QString format = QLatin1String(formats[i % 4]);
        // The formats come in turn, so i = 5 gives p005-GIF.glm and expects p005.gif.
        const QString name = QStringLiteral("p%1-%2.glm").arg(i, 3, 10, QLatin1Char('0')).arg(format);
        put(name, parameterFile("A caption of some length\r\nin two lines"));
        arguments << name;
        expected << name << QStringLiteral("p%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(format.toLower());
    }
    expected.sort();

    QElapsedTimer whole;
    whole.start();
    ASSERT_EQ(render(arguments).exitCode, 0);
    // The length of one complete run, at least 50 ms, sets the kill moments below.
    const qint64 runMs = qMax<qint64>(whole.elapsed(), 50);
    ASSERT_EQ(files(), expected);

    // A fixed seed repeats the same kill moments each time the test runs.
    QRandomGenerator random(20240305);
    for (int kill = 0; kill < Kills; ++kill) {
        // Only the first killed run starts with no pictures; later ones find whatever earlier runs
        // left.
        if (kill == 0) {
            // The first run over new files: none of the pictures is there yet.
            for (const QString& name : files())
                if (!name.endsWith(QLatin1String(".glm")))
                    QFile::remove(path(name));
        }
        QProcess process;
        prepare(process);
        process.start(QStringLiteral(GLIMMERSET_EXECUTABLE), QStringList{QStringLiteral("render")} + arguments);
        ASSERT_TRUE(process.waitForStarted());
        // Each kill comes between a tenth and nine tenths of a full run: with runMs 1000 the sleep
        // is 100 ms plus 0 to 799 ms.
        QThread::msleep(ulong(runMs / 10 + random.bounded(int(runMs * 8 / 10))));
        // kill sends SIGKILL, so the program gets no chance to remove its temporary files.
        process.kill();
        ASSERT_TRUE(process.waitForFinished(30000));
    }

    // The complete run must leave exactly the expected files, so any temporary file a killed run
    // left behind would show in the list.
    ASSERT_EQ(render(arguments).exitCode, 0);
    EXPECT_EQ(files(), expected);
}

// -o is the base name of the picture; an existing folder or named pipe under
// it is refused rather than given an extension ("sub" would become "sub.gif").
TEST_F(RenderCommand, AnOutputThatIsNoFileIsRefused)
{
    put(QStringLiteral("a-GIF.glm"), parameterFile("A"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const FifoWatch pipe(path(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.made());
    const FolderSnapshot before = snapshotOf(path(QStringLiteral("sub")));
    for (const char* output : {"sub", "pipe"}) {
        const Outcome run = render({QStringLiteral("-o"), QLatin1String(output), QStringLiteral("a-GIF.glm")});
        EXPECT_EQ(run.exitCode, 1) << output;
        // The wording depends on the output: the name starting with 's' is the folder, the other
        // the named pipe.
        EXPECT_EQ(run.err.trimmed(), QStringLiteral("a-GIF.glm: not drawn: the output %1 is not a file but %2")
                                         .arg(QLatin1String(output), QLatin1String(output[0] == 's' ? "a folder" : "a named pipe (FIFO)")));
    }
    EXPECT_EQ(files(), QStringList{QStringLiteral("a-GIF.glm")});
    // The folder's contents stay as they were, and the pipe is never opened.
    EXPECT_EQ(snapshotOf(path(QStringLiteral("sub"))), before);
    EXPECT_FALSE(pipe.readerWaited());
}

// Under a data-size limit (ulimit -d) that cannot hold four large pictures
// at once, a batch of four with four jobs draws as many at a time as the
// memory holds and makes every picture.
TEST_F(RenderCommand, ALargeBatchWaitsForMemoryAndCompletes)
{
    TextImageParams large = initialParams();
    large.FontSize = 255;
    // Eight lines at size 255; trimmed drops the final line break.
    large.Text = QStringLiteral("A large picture line of forty characters\r\n").repeated(8).trimmed();  // 60 MB drawn
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("--no-parameter-file"), QStringLiteral("-j"), QStringLiteral("4")};
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("large%1-PNG.glm").arg(i);
        put(name, parameterFile(large));
        arguments << name;
    }
    QProcess process;
    prepare(process);
    process.setChildProcessModifier([] {
        // 200 << 20 bytes is 200 MiB, set as both the soft and the hard limit in the child before
        // the program starts. Four pictures of about 60 MB drawn would need about 240 MB.
        const rlimit limit{200u << 20, 200u << 20};
        ::setrlimit(RLIMIT_DATA, &limit);
    });
    process.start(QStringLiteral(GLIMMERSET_EXECUTABLE), QStringList{QStringLiteral("render")} + arguments);
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(contents(QStringLiteral("large%1.png").arg(i)).startsWith("\x89PNG")) << i;
}

// A batch many times longer than the pictures under way at once: each file is
// read in its turn, every picture made and every result reported in input
// order, a long picture and refused inputs among them.
TEST_F(RenderCommand, ALongBatchIsReadInTurnAndReportedInOrder)
{
    QStringList inputs, expected;
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("c%1-PNG.glm").arg(i, 2, 10, QChar(u'0'));
        inputs << name;
        // Every thirteenth input from i = 5 is empty: i = 5, 18 and 31.
        if (i % 13 == 5) {
            put(name, QByteArray());  // refused: empty
            expected << QStringLiteral("%1:1: the file is empty").arg(name);
            continue;
        }
        // Input 2 takes longer to draw, so later inputs finish before it while their reports still
        // wait for it.
        put(name, parameterFile(i == 2 ? "a much longer line that takes longer to draw and encode than the others" : "Hi"));
        expected << QStringLiteral("%1: wrote c%2.png").arg(name).arg(i, 2, 10, QChar(u'0'));
    }
    // Forty inputs run with two jobs, and the exit status 1 comes from the three empty ones.
    const Outcome run = render(QStringList{QStringLiteral("-j"), QStringLiteral("2"), QStringLiteral("--no-parameter-file")} << inputs);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.trimmed().split(QChar(u'\n')), expected);
}

TEST_F(RenderCommand, TransparentOpaqueAndScaledPictures)
{
    TextImageParams clear = initialParams();
    clear.Text = QStringLiteral("Caption");
    clear.Transparent = true;
    put(QStringLiteral("clear-PNG.glm"), parameterFile(clear));
    put(QStringLiteral("plain-PNG.glm"), parameterFile("Caption"));

    // As the file says: the transparent picture has an alpha channel, the other none.
    Outcome run = render({QStringLiteral("clear-PNG.glm"), QStringLiteral("plain-PNG.glm")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // QImage finds an alpha channel only in the transparent picture.
    EXPECT_TRUE(QImage(path(QStringLiteral("clear.png"))).hasAlphaChannel());
    EXPECT_FALSE(QImage(path(QStringLiteral("plain.png"))).hasAlphaChannel());
    const QByteArray plainFile = contents(QStringLiteral("plain-PNG.glm"));
    // An opaque background is written by leaving the Transparent row out.
    EXPECT_FALSE(plainFile.contains("Transparent"));

    // The options override the file, and the parameter file written says so.
    run = render({QStringLiteral("--opaque"), QStringLiteral("clear-PNG.glm")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(QImage(path(QStringLiteral("clear.png"))).hasAlphaChannel());
    // --opaque drops the row from the parameter file written.
    EXPECT_FALSE(contents(QStringLiteral("clear-PNG.glm")).contains("Transparent"));
    run = render({QStringLiteral("--transparent"), QStringLiteral("plain-PNG.glm")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QImage(path(QStringLiteral("plain.png"))).hasAlphaChannel());
    // --transparent rewrites the file with one row added at its end and nothing else changed.
    EXPECT_EQ(contents(QStringLiteral("plain-PNG.glm")), plainFile + "Transparent background\t\x93YES\x94\r\n");

    // A JPEG cannot be transparent: written on the background colour, said in one line.
    run = render({QStringLiteral("-f"), QStringLiteral("jpg"), QStringLiteral("plain-PNG.glm")});
    // A JPEG run still succeeds; its note is one line naming the input.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral(
        "plain-PNG.glm: A JPEG file cannot be transparent: the picture is drawn on its background colour.\n")))
        << run.err.toStdString();

    // --scale 3: the design's picture and parameter file as without it, and NAME@3x.EXT.
    const QByteArray designPicture = contents(QStringLiteral("plain.png"));
    run = render({QStringLiteral("--scale"), QStringLiteral("3"), QStringLiteral("plain-PNG.glm")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // With --scale the report names three files, the larger picture last with @3x before the
    // extension.
    EXPECT_EQ(run.err, QStringLiteral("plain-PNG.glm: wrote plain.png, plain-PNG.glm and plain@3x.png\n"));
    // The design picture has the same bytes as the one made without --scale.
    EXPECT_EQ(contents(QStringLiteral("plain.png")), designPicture);
    EXPECT_EQ(QImage(path(QStringLiteral("plain@3x.png"))).size(), 3 * QImage(path(QStringLiteral("plain.png"))).size());
    EXPECT_FALSE(exists(QStringLiteral("plain@3x-PNG.glm")));
}

TEST_F(RenderCommand, ScaleAndTransparencyUsageErrors)
{
    put(QStringLiteral("a.glm"), parameterFile("a"));
    // 5 and 0 fall outside 2 to 4, "two" is no number, and --transparent with --opaque contradict
    // each other. Each gives status 2 and writes nothing.
    for (const QStringList& arguments : {QStringList{QStringLiteral("--scale"), QStringLiteral("5"), QStringLiteral("a.glm")},
                                         QStringList{QStringLiteral("--scale"), QStringLiteral("0"), QStringLiteral("a.glm")},
                                         QStringList{QStringLiteral("--scale"), QStringLiteral("two"), QStringLiteral("a.glm")},
                                         QStringList{QStringLiteral("--transparent"), QStringLiteral("--opaque"), QStringLiteral("a.glm")}}) {
        const Outcome run = render(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(QChar(u' ')).toStdString();
    }
    EXPECT_EQ(files(), QStringList{QStringLiteral("a.glm")});
}

TEST_F(RenderCommand, ALargerPictureIsPlannedWithTheOthers)
{
    // "a@2x-PNG.glm" writes a@2x.png, the picture "--scale 2" makes of "a-PNG.glm".
    put(QStringLiteral("a-PNG.glm"), parameterFile("a"));
    put(QStringLiteral("a@2x-PNG.glm"), parameterFile("b"));
    const FolderSnapshot before = snapshotOf(dir.path());
    const Outcome run = render({QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("a-PNG.glm"), QStringLiteral("a@2x-PNG.glm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("a-PNG.glm: not drawn: a@2x-PNG.glm in the same run also writes a@2x.png")))
        << run.err.toStdString();
    // Neither is drawn, so nothing changed.
    EXPECT_EQ(snapshotOf(dir.path()), before);
}

TEST_F(RenderCommand, AScaledPictureTooLargeIsRefusedWithItsSize)
{
    TextImageParams wide = initialParams();
    wide.Text = QString(200, QLatin1Char('W'));
    wide.FontSize = 255;
    put(QStringLiteral("wide-PNG.glm"), parameterFile(wide));
    // The design size is computed here the way the command draws it, so the refused size is four
    // times each side.
    const QSize design = recordPicture({wide, {}}, screenDotsPerInch(), true).size;
    const Outcome run = render({QStringLiteral("--scale"), QStringLiteral("4"), QStringLiteral("wide-PNG.glm")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("wide-PNG.glm: the picture of %1 x %2 pixels is too large to be made")
                                     .arg(4 * design.width()).arg(4 * design.height())))
        << run.err.toStdString();
    EXPECT_FALSE(exists(QStringLiteral("wide.png")));
}
