#pragma once
// A Windows INI file held as its own bytes. Reading finds a key of a section
// the way the desktop's INI routines do (names without regard to case, blanks
// around names and values ignored); writing changes only the one line of the
// named key, or adds one, and leaves every other byte of the file as it was:
// comments, other sections, blank lines, line ends (CR LF, LF or CR alone)
// and bytes that are no text at all.

#include <QByteArray>
#include <QList>

class QIODevice;

#include <optional>

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QByteArray& bytes);

    QByteArray bytes() const;

    // Only the first section of the name, read from the device a block at a
    // time: a file of any size is read in little memory, and value() of the
    // section's keys answers as for the whole file.
    static IniFile sectionFrom(QIODevice& device, const QByteArray& section);

    // The value of the first such key in the first such section, without the
    // blanks around it and without one pair of enclosing quotes.
    std::optional<QByteArray> value(const QByteArray& section, const QByteArray& key) const;
    // Replaces the key's value, or adds the key at the end of its section, or
    // adds the section with the key at the end of the file.
    void setValue(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    // Removes the key's line; false when there was no such key.
    bool removeKey(const QByteArray& section, const QByteArray& key);

private:
    struct Line {
        QByteArray text;
        QByteArray end;  // "\r\n", "\n", "\r", or empty for a last line without one
    };
    struct Found {
        qsizetype sectionLine = -1;  // the section's header line
        qsizetype lastContent = -1;  // its last line that is not blank
        qsizetype keyLine = -1;
    };

    Found find(const QByteArray& section, const QByteArray& key) const;
    // The line end new lines get: the file's first one, CR LF in a file without any.
    QByteArray newLineEnd() const;
    void insertLine(qsizetype at, const QByteArray& text);

    QList<Line> m_lines;
};
