// The render command's options, output names and message language.

#include "commandline/MessageLanguage.h"
#include "commandline/OutputNames.h"
#include "commandline/ProgressText.h"
#include "commandline/RenderOptions.h"
#include "commandline/Shards.h"
#include "commandline/TextFileInput.h"
#include "picture/ParameterFile.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Action = RenderCommandLine::Action;

RenderCommandLine parse(std::initializer_list<const char*> arguments)
{
    QStringList list;
    for (const char* a : arguments)
        list << QString::fromUtf8(a);
    return parseRenderCommandLine(list, 4);
}

}  // namespace

// Flags with values, flags without them, and the format each way of naming an output gives.
TEST(RenderOptions, ValuesAndDefaults)
{
    // The input's "-PNG" word does not set the format here: format stays empty unless -f or the
    // output's extension gives one.
    const RenderCommandLine plain = parse({"a-PNG.glm", "b.glm"});
    ASSERT_EQ(plain.action, Action::Render);
    // Inputs are kept in the order given, without sorting.
    EXPECT_EQ(plain.options.inputs, (QStringList{"a-PNG.glm", "b.glm"}));
    EXPECT_FALSE(plain.options.format.has_value());
    EXPECT_FALSE(plain.options.text.has_value());
    EXPECT_TRUE(plain.options.writeParameterFile);
    EXPECT_FALSE(plain.options.quiet);
    EXPECT_FALSE(plain.options.strict);
    // 4 is the second argument `parse` hands the parser, so it is what jobs becomes without -j.
    EXPECT_EQ(plain.options.jobs, 4);

    // Every option at once; the -t value is Cyrillic, so it also checks that UTF-8 arguments
    // arrive whole.
    const RenderCommandLine all = parse({"-o", "out/pic.jpg", "-t", "Новый", "--no-parameter-file", "-q", "-j", "2", "--strict", "x.glm"});
    ASSERT_EQ(all.action, Action::Render);
    EXPECT_EQ(all.options.output, QStringLiteral("out/pic.jpg"));
    EXPECT_EQ(all.options.format, ImageFormat::Jpeg);  // from the output's extension
    EXPECT_EQ(all.options.text, QStringLiteral("Новый"));
    EXPECT_FALSE(all.options.writeParameterFile);
    EXPECT_TRUE(all.options.quiet);
    EXPECT_TRUE(all.options.strict);
    EXPECT_EQ(all.options.jobs, 2);

    // An explicit -f wins over the output's extension: "pic.jpg" with "-f bmp" gives BMP.
    EXPECT_EQ(parse({"-o", "pic.jpg", "-f", "bmp", "x.glm"}).options.format, ImageFormat::Bmp);
    // An output with no extension leaves the format unset, while an unknown extension such as
    // ".tiff" is a usage error.
    EXPECT_FALSE(parse({"-o", "pic", "x.glm"}).options.format.has_value());
    EXPECT_EQ(parse({"--text-file", "t.txt", "x.glm"}).options.textFile, QStringLiteral("t.txt"));
    // --help needs no input file and puts its usage text in `text` rather than in the options.
    EXPECT_EQ(parse({"--help"}).action, Action::Help);
    EXPECT_TRUE(parse({"--help"}).text.startsWith(QStringLiteral("Usage: glimmerset render [options] FILE.glm...")));
    EXPECT_EQ(parse({"--version"}).action, Action::Version);

    // --fonts and --fonts-only both fill `fontFolder`; only the second sets `fontsOnly`, and
    // without either the folder is empty.
    const RenderCommandLine added = parse({"--fonts", "f", "x.glm"});
    EXPECT_EQ(added.options.fontFolder, QStringLiteral("f"));
    EXPECT_FALSE(added.options.fontsOnly);
    const RenderCommandLine only = parse({"--fonts-only", "g", "x.glm"});
    EXPECT_EQ(only.options.fontFolder, QStringLiteral("g"));
    EXPECT_TRUE(only.options.fontsOnly);
    EXPECT_TRUE(plain.options.fontFolder.isEmpty());
}

TEST(RenderOptions, UsageErrors)
{
    // Each command line is paired with a piece of its message; the check is `contains`, so only
    // that piece must match, not the whole text.
    const std::pair<RenderCommandLine, const char*> cases[] = {
        {parse({}), "No parameter file"},
        {parse({"-o", "p.png", "a.glm", "b.glm"}), "--output takes one parameter file, 2 were given"},
        {parse({"-f", "tiff", "a.glm"}), "Unknown format \"tiff\""},
        {parse({"-o", "p.tiff", "a.glm"}), "Cannot tell the format of \"p.tiff\""},
        {parse({"-j", "0", "a.glm"}), "--jobs needs a number"},
        {parse({"-j", "two", "a.glm"}), "--jobs needs a number"},
        {parse({"-t", "x", "--text-file", "t", "a.glm"}), "not both"},
        {parse({"--colour", "a.glm"}), "Unknown option 'colour'"},
        {parse({"-o"}), "Missing value after '-o'"},
        {parse({"--fonts", "a", "--fonts-only", "b", "x.glm"}), "Give one font folder"},
        {parse({"--fonts", "a", "--fonts", "b", "x.glm"}), "Give one font folder"},
        {parse({"--fonts-only", "", "x.glm"}), "--fonts-only needs a folder"},
        {parse({"--fonts", "", "x.glm"}), "--fonts needs a folder"},
    };
    for (const auto& [line, what] : cases) {
        EXPECT_EQ(line.action, Action::UsageError) << what;
        EXPECT_TRUE(line.text.contains(QString::fromUtf8(what))) << what << ": " << line.text.toStdString();
    }
}

TEST(OutputNames, FormatAndBaseFollowTheExportsNamingRule)
{
    // The format word is the part after the last '-' before the extension, in any case, and ".GLM"
    // also counts; a name with no such word gives no format.
    EXPECT_EQ(formatOfParameterFileName(QStringLiteral("dir/Hello-JPG.glm")), ImageFormat::Jpeg);
    EXPECT_EQ(formatOfParameterFileName(QStringLiteral("dir/hello-png.GLM")), ImageFormat::Png);
    EXPECT_FALSE(formatOfParameterFileName(QStringLiteral("dir/Hello.glm")).has_value());
    EXPECT_EQ(formatOfPictureName(QStringLiteral("a.JPEG")), ImageFormat::Jpeg);
    EXPECT_EQ(formatOfWord(QStringLiteral("PNG")), ImageFormat::Png);
    // `formatOfWord` takes only a bare word, so a file name with an extension is refused.
    EXPECT_FALSE(formatOfWord(QStringLiteral("x.png")).has_value());

    struct Case {
        const char* input;
        ImageFormat format;
        const char* base;
    };
    // The format passed in wins over the name's word ("Hello-GIF" with PNG gives "Hello.png"),
    // dots inside the stem stay, and a name with no format word comes back whole.
    const Case cases[] = {
        {"dir/Hello-GIF.glm", ImageFormat::Gif, "dir/Hello.gif"},
        {"dir/Hello-GIF.glm", ImageFormat::Png, "dir/Hello.png"},
        {"dir/v1.2-BMP.glm", ImageFormat::Bmp, "dir/v1.2.bmp"},
        {"dir/caption.glm", ImageFormat::Gif, "dir/caption.glm"},
    };
    for (const Case& c : cases) {
        const QString base = baseNameForParameterFile(QString::fromUtf8(c.input), c.format);
        EXPECT_EQ(base, QString::fromUtf8(c.base)) << c.input;
    }
    // The export then writes the picture and the parameter file Save would have written.
    const ExportFileNames names = exportFileNames(baseNameForParameterFile(QStringLiteral("dir/v1.2-BMP.glm"), ImageFormat::Bmp), ImageFormat::Bmp);
    // Stripping "-BMP" and adding ".bmp", then asking for the export names, gives back exactly the
    // parameter file the batch started from.
    EXPECT_EQ(names.picture, QStringLiteral("dir/v1.2.bmp"));
    EXPECT_EQ(names.parameters, QStringLiteral("dir/v1.2-BMP.glm"));
}

TEST(MessageLanguage, TheFirstLocaleSetDecides)
{
    // The first non-empty argument decides. All empty gives English, "C" in the second masks a
    // Russian third, and a Russian first beats an English second.
    EXPECT_EQ(messageLanguageOf({}, {}, {}), English);
    EXPECT_EQ(messageLanguageOf({}, {}, "ru_RU.UTF-8"), Russian);
    EXPECT_EQ(messageLanguageOf({}, "C", "ru_RU.UTF-8"), English);
    EXPECT_EQ(messageLanguageOf("ru_UA.UTF-8", "en_GB", {}), Russian);
}

TEST(TextFileInput, Utf8WithoutItsLastLineBreak)
{
    // Only one final line break is dropped, and "\r\n" counts as one, so of two CRLFs one stays.
    EXPECT_EQ(textFromBytes("Hello\nworld\n", QStringLiteral("t"), English).text, QStringLiteral("Hello\nworld"));
    EXPECT_EQ(textFromBytes("Привет\r\n\r\n", QStringLiteral("t"), English).text, QStringLiteral("Привет\r\n"));
    // A lone 0xE9 byte is not valid UTF-8; the error starts with the name passed as the second
    // argument.
    const TextFileReading latin1 = textFromBytes("caf\xe9", QStringLiteral("t.txt"), English);
    EXPECT_FALSE(latin1.ok);
    EXPECT_EQ(latin1.error, QStringLiteral("t.txt: the text is not in UTF-8"));
}

TEST(RenderShards, TextsOfAShard)
{
    struct Case {
        const char* text;
        int index, count;  // count 0: refused
    };
    // Accepted texts have 0 ≤ index < count. An index equal to the count, a zero count, a word, a
    // sign, a space, a third part, an empty count or a number beyond int are all refused.
    const Case cases[] = {{"0/1", 0, 1}, {"2/3", 2, 3}, {"0/4", 0, 4}, {"3/3", 0, 0}, {"1/0", 0, 0}, {"x", 0, 0},
                          {"-1/2", 0, 0}, {" 0/2", 0, 0}, {"0/2/3", 0, 0}, {"1/", 0, 0}, {"99999999999/2", 0, 0}};
    for (const Case& c : cases) {
        const std::optional<Shard> shard = shardOfText(QString::fromLatin1(c.text));
        EXPECT_EQ(shard.has_value(), c.count > 0) << c.text;
        if (shard && c.count > 0) {
            EXPECT_EQ(shard->index, c.index) << c.text;
            EXPECT_EQ(shard->count, c.count) << c.text;
        }
    }
    // --shard goes through `shardOfText`, so a refused text is a usage error; --manifest takes "-"
    // literally but refuses an empty value.
    EXPECT_EQ(parse({"--shard", "1/2", "a.glm"}).options.shard.index, 1);
    EXPECT_EQ(parse({"--shard", "3/3", "a.glm"}).action, Action::UsageError);
    EXPECT_EQ(parse({"--manifest", "", "a.glm"}).action, Action::UsageError);
    EXPECT_EQ(parse({"--manifest", "-", "a.glm"}).options.manifest, QStringLiteral("-"));
}

// The shards of any split take every input once, by the sorted order of the
// names, whatever order the inputs were given in; one name written two ways
// falls in one shard.
TEST(RenderShards, TheShardsTogetherAreTheWholeBatchOnce)
{
    const QStringList given{"d.glm", "b.glm", "./a.glm", "e.glm", "c.glm", "a.glm", "f.glm", "g.glm"};
    // These match dealing the sorted distinct names a to g in turn: a, c, e, g to shard 0 and b,
    // d, f to shard 1. Both spellings of a go with a, and each shard keeps the given order.
    EXPECT_EQ(inputsOfShard(given, {0, 2}), (QStringList{"./a.glm", "e.glm", "c.glm", "a.glm", "g.glm"}));
    EXPECT_EQ(inputsOfShard(given, {1, 2}), (QStringList{"d.glm", "b.glm", "f.glm"}));
    EXPECT_EQ(inputsOfShard(given, {0, 1}), given);
    // Counts above the 8 inputs, such as 20, leave some shards empty, but the shards together
    // still hold the whole list.
    for (int count : {1, 2, 3, 7, 8, 20}) {
        QStringList together;
        for (int index = 0; index < count; ++index)
            together += inputsOfShard(given, {index, count});
        together.sort();
        QStringList all = given;
        all.sort();
        EXPECT_EQ(together, all) << count;
    }
}

TEST(RenderProgress, DoneRateAndTimeLeft)
{
    struct Case {
        int finished, total;
        double seconds;
        LanguageIndex language;
        const char* shown;
    };
    // Rate is finished over seconds: 50 in 5 s gives 10.0, and the 150 left take 15 s. For 1 of 3
    // in 0.3 s, the 0.6 s left shows as 0:01. For 99990 left at 10 a second, 9999 s shows as
    // 2:46:39.
    const Case cases[] = {
        {0, 200, 0.0, English, "0/200"},
        {0, 200, 3.0, English, "0/200"},  // no pace yet
        {50, 200, 5.0, English, "50/200 pictures, 10.0 a second, 0:15 left"},
        {1, 3, 0.3, English, "1/3 pictures, 3.3 a second, 0:01 left"},
        {10, 100000, 1.0, English, "10/100000 pictures, 10.0 a second, 2:46:39 left"},
        {200, 200, 20.0, Russian, "200/200 картинок, 10.0 в секунду, осталось 0:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(progressText(c.finished, c.total, c.seconds, c.language), QString::fromUtf8(c.shown)) << c.shown;
    // Under an hour it shows m:ss, from an hour h:mm:ss, and negative seconds show as 0:00.
    EXPECT_EQ(timeLeftText(59), QStringLiteral("0:59"));
    EXPECT_EQ(timeLeftText(3600), QStringLiteral("1:00:00"));
    EXPECT_EQ(timeLeftText(-5), QStringLiteral("0:00"));
}
