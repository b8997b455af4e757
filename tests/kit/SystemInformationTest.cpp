/*
 * Tests the system-information helpers: the processor-type table, the mapping from architecture
 * names to type and bitness, and the text formatters for processor count, kernel version and clock
 * speed. They also cover the clock figure worked out from two counter readings, the asynchronous
 * measure that takes those readings, the lookup of an information tool on PATH, and the QR picture
 * of the maker's card. The measure test swaps in its own counter through the assignable
 * TimeStampCounterSource and the tool test narrows PATH, and each puts the saved value back at its
 * end.
 */
#include "kit/ClockSpeed.h"
#include "kit/MakerDetails.h"
#include "kit/QrCode.h"
#include "kit/SystemInformation.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SystemInformation, ProcessorTypeTable)
{
    // Each expected text ends in ", " exactly as returned, so the comparison checks the trailing
    // separator as well as the name.
    const std::pair<int, const char*> rows[] = {
        {386, "Intel 386, "},       {486, "Intel 486, "},        {586, "Intel Pentium, "},
        {821, "Motorola 821, "},    {2200, "INTEL_IA64, "},      {4000, "Mips R4000, "},
        {8664, "AMD_X8664, "},      {10003, "Hitach SH 3, "},    {10004, "Hitach SH 3E, "},
        {10005, "Hitach SH 4, "},   {21064, "Alpfa 21064, "},
    };
    for (const auto& [number, text] : rows)
        EXPECT_EQ(ProcessorTypeText(number), QString::fromLatin1(text)) << number;
    // Numbers next to known ones (387, 8665), together with 0, 1 and -1, show that only an exact
    // match in the table gives text and anything else gives an empty string.
    for (int unknown : {0, 1, 387, 8665, -1})
        EXPECT_TRUE(ProcessorTypeText(unknown).isEmpty()) << unknown;
}

TEST(SystemInformation, ArchitectureGivesTypeAndBitness)
{
    struct Case {
        const char* architecture;
        int type;
        bool is64;
    };
    // Names with no table entry (arm64, arm, riscv64, s390x, the empty name) give type 0 but still
    // report bitness; mips and mips64 share type 4000 and differ only in is64.
    for (const Case& c : {Case{"x86_64", 8664, true}, Case{"i386", 586, false}, Case{"ia64", 2200, true},
                          Case{"mips", 4000, false}, Case{"mips64", 4000, true}, Case{"power", 821, false},
                          Case{"arm64", 0, true}, Case{"arm", 0, false}, Case{"riscv64", 0, true},
                          Case{"s390x", 0, true}, Case{"", 0, false}}) {
        const QString architecture = QString::fromLatin1(c.architecture);
        EXPECT_EQ(ProcessorTypeFor(architecture), c.type) << c.architecture;
        EXPECT_EQ(Is64BitArchitecture(architecture), c.is64) << c.architecture;
    }
    EXPECT_EQ(BitnessText(true), QStringLiteral("64 bit, "));
    EXPECT_EQ(BitnessText(false), QStringLiteral("32 bit, "));
}

TEST(SystemInformation, CountKernelAndSpeedTexts)
{
    // A count of 0 or 1 gives no text at all; a larger count is written as "N CPU," with no space
    // after the comma.
    EXPECT_EQ(CpuCountText(1), QString());
    EXPECT_EQ(CpuCountText(0), QString());
    EXPECT_EQ(CpuCountText(8), QStringLiteral("8 CPU,"));

    EXPECT_EQ(KernelVersionText(QStringLiteral("6.1.0-13-amd64")), QStringLiteral(",  6.1.0  "));
    EXPECT_EQ(KernelVersionText(QStringLiteral("5.15.153.1-microsoft-standard-WSL2")), QStringLiteral(",  5.15.153  "));
    EXPECT_EQ(KernelVersionText(QStringLiteral("10.0.19045")), QStringLiteral(",  10.0.19045  "));
    EXPECT_EQ(KernelVersionText(QStringLiteral("6")), QStringLiteral(",  6.0.0  "));
    EXPECT_EQ(KernelVersionText(QString()), QStringLiteral(",  0.0.0  "));

    // The format is three leading spaces, a grouped number rounded to two decimals, then " MHz".
    // For example, 2994.375 gives 2,994.38 and 999.999 rounds up to 1,000.00.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(ClockSpeedText(2994.375, english), QStringLiteral("   2,994.38 MHz"));
    EXPECT_EQ(ClockSpeedText(0.0, english), QStringLiteral("   0.00 MHz"));
    EXPECT_EQ(ClockSpeedText(12345.6, english), QStringLiteral("   12,345.60 MHz"));
    EXPECT_EQ(ClockSpeedText(999.999, english), QStringLiteral("   1,000.00 MHz"));
    // The C locale groups too: the format always has its separators.
    EXPECT_EQ(ClockSpeedText(1500.0, QLocale::c()), QStringLiteral("   1,500.00 MHz"));
    // Only the two ends are compared for the Russian locale, which leaves out the group separator
    // between "2" and "994"; the decimal separator is checked as a comma.
    const QString russian = ClockSpeedText(2994.375, QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_TRUE(russian.startsWith(QStringLiteral("   2"))) << russian.toStdString();
    EXPECT_TRUE(russian.endsWith(QStringLiteral("994,38 MHz"))) << russian.toStdString();
}

TEST(ClockSpeed, FigureFromTheCounterAndTheTimePassed)
{
    // The tick difference is divided by the elapsed nanoseconds and scaled to MHz: 750,000,000
    // ticks over 250,000,000 ns is 3 ticks per ns, which is 3000 MHz.
    EXPECT_DOUBLE_EQ(ClockSpeedMhz(1000, 1000 + 750'000'000, 250'000'000), 3000.0);
    EXPECT_DOUBLE_EQ(ClockSpeedMhz(5, 5 + 400'000'000, 200'000'000), 2000.0);
    // A failed reading, a counter that stood still or ran back, no time: 0.
    EXPECT_EQ(ClockSpeedMhz(0, 0, 250'000'000), 0.0);
    // A first reading of 0 counts as a failed read even though the second reading is valid, so the
    // result is 0 and not 3000.
    EXPECT_EQ(ClockSpeedMhz(0, 750'000'000, 250'000'000), 0.0);
    EXPECT_EQ(ClockSpeedMhz(100, 100, 250'000'000), 0.0);
    EXPECT_EQ(ClockSpeedMhz(100, 50, 250'000'000), 0.0);
    EXPECT_EQ(ClockSpeedMhz(100, 200, 0), 0.0);
}

TEST(ClockSpeed, MeasureReadsTheCounterAQuarterSecondApart)
{
    // A counter that runs at exactly 1 GHz of the steady clock.
    QElapsedTimer since;
    since.start();
    const auto saved = TimeStampCounterSource();
    // The fake counter ticks once per steady-clock nanosecond, which should measure near 1000 MHz.
    // The +1 keeps it from ever reading 0, since a 0 reading means failure.
    TimeStampCounterSource() = [&since] { return quint64(since.nsecsElapsed()) + 1; };
    ClockSpeedMeasure measure;
    // The spy keeps every measured emission in order; argument 0 of each is the figure in MHz.
    QSignalSpy done(&measure, &ClockSpeedMeasure::measured);
    measure.start();
    EXPECT_TRUE(measure.running());
    // wait returns true as soon as the signal arrives, and false if 5 s pass without it.
    ASSERT_TRUE(done.wait(5000));
    EXPECT_FALSE(measure.running());
    EXPECT_NEAR(done.at(0).at(0).toDouble(), 1000.0, 50.0);
    // No counter: no figure.
    TimeStampCounterSource() = [] { return quint64(0); };
    // The same object is started a second time after it finished; its result is the spy's second
    // entry, at index 1.
    measure.start();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(done.at(1).at(0).toDouble(), 0.0);
    // The real counter source is put back so that later tests read the hardware counter.
    TimeStampCounterSource() = saved;
}

TEST(SystemInformation, ToolIsLookedForOnTheSearchPath)
{
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // With PATH holding only an empty temporary folder, no candidate tool can be found.
    qputenv("PATH", QFile::encodeName(folder.path()));
    EXPECT_TRUE(SystemInformationTool().isEmpty());
    // The second tool of the list is found when it is the only one there.
    const QString tool = folder.filePath(QString::fromLatin1(SystemInformationTools[1]));
    QFile file(tool);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(SystemInformationTool(), tool);
    // PATH is restored only at this line.
    qputenv("PATH", savedPath);
}

TEST(QrCode, PictureCarriesTheMakersCard)
{
    const QImage picture = QrCodeImage(maker::ContactCard(), 159);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(159, 159));
    // The light margin all round and a finder pattern's dark corner inside it.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
    const QrModules modules = EncodeQr(maker::ContactCard());
    // The test takes the module size as 159 divided by side + 4, in whole pixels, and centres the
    // symbol. For a 25-module side that gives scale 5 and offset 17, the first pixel of the
    // top-left module.
    const int scale = 159 / (modules.side + 4);
    const int offset = (159 - modules.side * scale) / 2;
    // Finder patterns sit at the top-left, top-right and bottom-left corners, so those corner
    // pixels are dark; the bottom-right corner has none and is light here.
    EXPECT_EQ(picture.pixelColor(offset, offset), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(159 - offset - 1, offset), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(offset, 159 - offset - 1), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(159 - offset - 1, 159 - offset - 1), QColor(Qt::white));
    // Too small a side for the modules gives no picture rather than a broken one.
    EXPECT_TRUE(QrCodeImage(maker::ContactCard(), 20).isNull());

    // A reader gets the card back.
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // The decode round trip needs the external zbarimg reader; the checks above have already run
    // when it is skipped.
    if (reader.isEmpty())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("code.png"));
    ASSERT_TRUE(picture.save(file));
    QProcess zbar;
    // --raw prints only the decoded data and -q drops the summary; the output is trimmed before
    // comparison to remove the trailing newline.
    zbar.start(reader, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), maker::ContactCard());
}

}  // namespace
