#pragma once
// The kit's shared utility helpers: the measures the windows read at creation,
// the make-up of the trimmed window menu, and opening programs, documents, web
// pages and mail through the desktop.

#include <QByteArray>
#include <QList>
#include <QString>

class QObject;

// The command number of the "&About..." item that ends every window menu.
inline constexpr int AboutCommandId = 2024;

// What three windows add to their width and height at creation: twice the
// sizing border's width less one, never negative.
constexpr int ExtraBorderSizeFor(int borderWidth)
{
    return borderWidth > 1 ? 2 * (borderWidth - 1) : 0;
}
// The kit's frame has no sizing border of its own (windows are resized through
// their size grip), so this is ExtraBorderSizeFor(0), that is 0.
int ExtraBorderSize();

// The operating-system version code the common-dialog texts look at; 0 when
// no rule matches.
enum class OsPlatform { Windows9x, WindowsNT };
int OsVersionCodeFor(int major, int minor, OsPlatform platform);
// The code of the newest version in the table (Windows 6.4 and 10.0).
inline constexpr int CurrentSystemVersionCode = 13;
// Worked out once: on Windows from the running version; elsewhere the code of
// a current system, since the desktop's dialogs are current ones.
int OsVersionCode();

// The items a window menu can hold. The trimming starts from the standard menu
// Restore, Move, Size, Minimize, Maximize, separator, Close.
enum class WindowMenuItem { Restore, Move, Size, Minimize, Maximize, Separator, Close, About };
enum class WindowMenuVariant {
    Plain,       // dialogs, About and help windows: Move, Close
    KeepSize,    // windows the user may resize: Move, Size, Close
    MainWindow,  // the main window: Move, Minimize, separator, Close
    NoAbout,     // the About windows: Move, Close, the About item taken out again
};
// The trimmed menu, in order, always ending with a separator and About;
// without the close command the Close item is taken out.
QList<WindowMenuItem> WindowMenuItems(WindowMenuVariant variant, bool closeCommand = true);

// Show modes of a program started through the desktop, by index.
enum ShellShowMode : int { ShellShowNormal = 0, ShellShowMinimizedNoActivate = 1, ShellShowMaximized = 2, ShellShowHidden = 3 };

// Result codes in the desktop shell's manner: above 32 means success.
inline constexpr int ShellSuccess = 42;
inline constexpr int ShellFileNotFound = 2;    // no such file or program
inline constexpr int ShellPathNotFound = 3;    // the working folder does not exist
inline constexpr int ShellAccessDenied = 5;    // the program exists but could not be started
inline constexpr int ShellNoAssociation = 31;  // nothing on the desktop handles the target or the verb

// Runs a program, or opens a document, folder or web address with the desktop's
// handler. The show mode and the parent window cannot be passed on by this
// desktop and are accepted for the callers' sake only.
int ShellRun(const QString& file, const QString& parameters, int showModeIndex, const QString& verb,
             QObject* parent, const QString& workingDirectory);
// The system's own words for a failed shell result code.
QString ShellErrorText(int code);
// Opens a file, folder or web address (verb "open", nothing else given).
int ShellOpen(const QString& target);
// Nothing is opened for an empty target, and the result is 0.
int ShellOpenIfGiven(const QString& target);
// The encoded "mailto:" address with its subject; the program's title stands in
// for an empty subject. Everything outside the address's own characters is
// percent-encoded, so neither part can add recipients or fields of its own.
QByteArray MailtoUrl(const QString& address, const QString& subject);
int ShellMail(const QString& address, const QString& subject);
