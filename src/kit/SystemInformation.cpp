/*
 * Turns plain values about the machine into the pieces of the About window's system line, and
 * reads those values through the toolkit. Two fixed tables name the processor: an architecture
 * name maps to a processor-type number, and that number maps to a label. The formatting functions
 * take their input as arguments, so each can be checked with any values, and the System readers at
 * the end supply this machine's.
 */
#include "kit/SystemInformation.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <array>

namespace {

struct ProcessorType {
    int number;
    const char* text;
};

constexpr std::array<ProcessorType, 11> ProcessorTypes{{
    {386, "Intel 386, "},
    {486, "Intel 486, "},
    {586, "Intel Pentium, "},
    {821, "Motorola 821, "},
    {2200, "INTEL_IA64, "},
    {4000, "Mips R4000, "},
    {8664, "AMD_X8664, "},
    {10003, "Hitach SH 3, "},
    {10004, "Hitach SH 3E, "},
    {10005, "Hitach SH 4, "},
    {21064, "Alpfa 21064, "},
}};

struct ArchitectureType {
    const char* architecture;
    int number;
};

// The toolkit's architecture names and the numbers a desktop of that processor
// family reports: a 32-bit x86 system reports the Pentium number whatever its
// model, a 32-bit PowerPC the Motorola one.
constexpr std::array<ArchitectureType, 8> ArchitectureTypes{{
    {"x86_64", 8664},
    {"i386", 586},
    {"ia64", 2200},
    {"mips", 4000},
    {"mips64", 4000},
    {"power", 821},
    {"sh", 10005},
    {"alpha", 21064},
}};

}  // namespace

QString ProcessorTypeText(int processorType)
{
    for (const ProcessorType& type : ProcessorTypes)
        if (type.number == processorType)
            return QString::fromLatin1(type.text);
    return {};
}

// The match is exact and case-sensitive: "x86_64" gives 8664 and so "AMD_X8664, ", while "arm64"
// is not listed and gives 0, whose text is empty.
int ProcessorTypeFor(const QString& architecture)
{
    for (const ArchitectureType& type : ArchitectureTypes)
        if (architecture == QLatin1String(type.architecture))
            return type.number;
    return 0;
}

bool Is64BitArchitecture(const QString& architecture)
{
    // The "64" suffix covers names such as x86_64 and arm64; the two 64-bit names without it are
    // listed by hand.
    return architecture.endsWith(QLatin1String("64")) || architecture == QLatin1String("s390x")
           || architecture == QLatin1String("sparcv9");
}

QString BitnessText(bool is64Bit) { return is64Bit ? QStringLiteral("64 bit, ") : QStringLiteral("32 bit, "); }

QString CpuCountText(int count)
{
    if (count <= 1)
        return {};
    // The text ends in a comma without a space: 4 gives "4 CPU,".
    return QStringLiteral("%1 CPU,").arg(count);
}

QString KernelVersionText(const QString& kernelVersion)
{
    // Only the leading dotted numbers count: "6.1.0-13-amd64" gives ",  6.1.0  " and "5.15" gives
    // ",  5.15.0  "; a version with no leading digit matches nothing and gives 0.0.0.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = numbers.match(kernelVersion.trimmed());
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3 && match.hasMatch(); ++i)
        parts[i] = match.captured(i + 1).toInt();
    return QStringLiteral(",  %1.%2.%3  ").arg(parts[0]).arg(parts[1]).arg(parts[2]);
}

QString ClockSpeedText(double mhz, const QLocale& locale)
{
    QLocale grouped = locale;
    // Grouping is switched on even for a locale set to leave it out: in an English locale, 2400.5
    // gives "   2,400.50 MHz".
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return QStringLiteral("   %1 MHz").arg(grouped.toString(mhz, 'f', 2));
}

QString SystemProductName() { return QSysInfo::prettyProductName(); }
QString SystemKernelVersion() { return QSysInfo::kernelVersion(); }
QString SystemArchitecture() { return QSysInfo::currentCpuArchitecture(); }
int SystemProcessorCount() { return QThread::idealThreadCount(); }

QString SystemInformationTool()
{
    // The tools are tried in the listed order, and the first one found is returned.
    for (const char* tool : SystemInformationTools) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!found.isEmpty())
            return found;
    }
    return {};
}
