#pragma once
// The About window's line of system information: the texts are built from
// plain values here, so each rule is checked without the machine it runs on;
// the readers below take the values from this system.

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>

// The processor-type numbers of the system's processor table and their texts;
// any other number has no text.
QString ProcessorTypeText(int processorType);
// The processor-type number standing for a processor architecture as the
// toolkit names it ("x86_64", "i386", "ia64", ...); 0 for one the table lacks.
int ProcessorTypeFor(const QString& architecture);

// "64 bit, " on a 64-bit system, else "32 bit, ".
bool Is64BitArchitecture(const QString& architecture);
QString BitnessText(bool is64Bit);

// Empty for one processor, else the count as "%d CPU,".
QString CpuCountText(int count);

// The system version as ",  %d.%d.%d  " (major, minor, build) from a kernel
// version such as "6.1.0-13-amd64"; missing numbers count as 0.
QString KernelVersionText(const QString& kernelVersion);

// A clock speed in MHz as "   %.2n MHz": thousands grouped and two decimals,
// in the conventions of the given locale.
QString ClockSpeedText(double mhz, const QLocale& locale = QLocale());

// The desktops' system-information tools, in the order they are looked for.
inline constexpr std::array<const char*, 3> SystemInformationTools{"hardinfo", "gnome-system-monitor", "kinfocenter"};
// The first of them found on the program search path, or empty.
QString SystemInformationTool();

// The values of this system.
QString SystemProductName();
QString SystemKernelVersion();
QString SystemArchitecture();
int SystemProcessorCount();
