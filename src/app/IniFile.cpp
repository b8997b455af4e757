/*
 * Holds an INI file as its lines, each kept as its text plus its exact line end, so bytes() gives
 * back the input unchanged and an edit alters only the lines it touches. The constructor splits a
 * whole buffer, while sectionFrom reads a device block by block and keeps just the lines of one
 * section. find locates a section's header, its last non-blank line and a key's line, and value,
 * setValue and removeKey all work from that. Section and key names match trimmed and without
 * regard to case.
 */
#include "app/IniFile.h"

#include <QIODevice>

#include <algorithm>

namespace {

// " Key " and "key" count as the same name.
bool sameName(const QByteArray& a, const QByteArray& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The name of a section header line ("[name]", blanks allowed around), or nothing.
std::optional<QByteArray> sectionName(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    // "[ Main ] x" gives "Main"; anything after the first ']' is ignored.
    return trimmed.mid(1, close - 1).trimmed();
}

QByteArray unquoted(const QByteArray& value)
{
    // Only a matching pair is stripped: 'abc' gives abc, while "abc' and a lone quote stay as they
    // are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

IniFile::IniFile(const QByteArray& bytes)
{
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        // CR LF is one line end of two bytes. In "a\r\nb", i=1 gives the line "a" with end "\r\n",
        // then i becomes 2 and start 3.
        const qsizetype endLength = (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n') ? 2 : 1;
        m_lines.append({bytes.mid(start, i - start), bytes.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    // A last line without an end gets an empty end, so bytes() adds none.
    if (start < size)
        m_lines.append({bytes.mid(start), QByteArray()});
}

IniFile IniFile::sectionFrom(QIODevice& device, const QByteArray& section)
{
    IniFile ini;
    bool inside = false;
    bool past = false;
    QByteArray text;               // the line being read
    // Set when a CR ends the last block, so the next byte read decides whether it is CR LF, even
    // across blocks.
    bool returnBeforeNext = false;  // a CR ended the last block: a LF may follow
    const auto endLine = [&](const QByteArray& end) {
        if (const auto name = sectionName(text)) {
            // Reading stops at the first header after the wanted section, so only its first
            // occurrence is kept.
            past = inside;
            inside = !past && sameName(*name, section);
        }
        if (inside)
            ini.m_lines.append({text, end});
        text.clear();
    };
    QByteArray block(64 * 1024, Qt::Uninitialized);
    while (!past) {
        const qint64 got = device.read(block.data(), block.size());
        if (got <= 0)
            break;
        const char* const end = block.constData() + got;
        const char* at = block.constData();
        while (at < end && !past) {
            if (returnBeforeNext) {
                returnBeforeNext = false;
                const bool pair = *at == '\n';
                endLine(pair ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\r"));
                at += pair ? 1 : 0;
                continue;
            }
            const char* const lineEnd = std::find_if(at, end, [](char c) { return c == '\r' || c == '\n'; });
            text.append(at, lineEnd - at);
            // The line goes on in the next block.
            if (lineEnd == end)
                break;
            if (*lineEnd == '\r')
                returnBeforeNext = true;
            else
                endLine(QByteArrayLiteral("\n"));
            at = lineEnd + 1;
        }
    }
    // After the last block, a pending CR or an unended non-empty line closes the final line.
    if (returnBeforeNext)
        endLine(QByteArrayLiteral("\r"));
    else if (!past && !text.isEmpty())
        endLine(QByteArray());
    return ini;
}

QByteArray IniFile::bytes() const
{
    QByteArray all;
    for (const Line& line : m_lines)
        all += line.text + line.end;
    return all;
}

IniFile::Found IniFile::find(const QByteArray& section, const QByteArray& key) const
{
    Found found;
    bool inside = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArray& text = m_lines.at(i).text;
        if (const auto name = sectionName(text)) {
            // Only the first section of a name counts.
            if (inside)
                break;
            if (sameName(*name, section)) {
                inside = true;
                found.sectionLine = i;
                // lastContent starts at the header, so a key added to an empty section goes right
                // after it.
                found.lastContent = i;
            }
            continue;
        }
        if (!inside)
            continue;
        if (!text.trimmed().isEmpty())
            found.lastContent = i;
        const qsizetype equals = text.indexOf('=');
        // Only the first matching key counts. equals > 0 means a line starting with '=' holds no
        // key.
        if (found.keyLine < 0 && equals > 0 && sameName(text.left(equals), key))
            found.keyLine = i;
    }
    return found;
}

std::optional<QByteArray> IniFile::value(const QByteArray& section, const QByteArray& key) const
{
    const Found found = find(section, key);
    if (found.keyLine < 0)
        return std::nullopt;
    const QByteArray& text = m_lines.at(found.keyLine).text;
    // "name = 'x y' " gives x y.
    return unquoted(text.mid(text.indexOf('=') + 1).trimmed());
}

QByteArray IniFile::newLineEnd() const
{
    for (const Line& line : m_lines)
        if (!line.end.isEmpty())
            return line.end;
    // An empty file, or one whose only line is unended, gets CR LF.
    return QByteArrayLiteral("\r\n");
}

void IniFile::insertLine(qsizetype at, const QByteArray& text)
{
    const QByteArray end = newLineEnd();
    // The line before gets the line end it lacked as the file's last line.
    if (at > 0 && m_lines[at - 1].end.isEmpty())
        m_lines[at - 1].end = end;
    m_lines.insert(at, {text, end});
}

void IniFile::setValue(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    const Found found = find(section, key);
    if (found.keyLine >= 0) {
        Line& line = m_lines[found.keyLine];
        // The key keeps its spelling, but the blanks around '=' go: "Key = old" becomes "Key=new".
        line.text = line.text.left(line.text.indexOf('=')).trimmed() + '=' + value;
        return;
    }
    if (found.sectionLine >= 0) {
        // The new key goes after the section's last non-blank line, ahead of any blank lines that
        // close it.
        insertLine(found.lastContent + 1, key + '=' + value);
        return;
    }
    // A missing section is appended at the end, with its header first.
    insertLine(m_lines.size(), '[' + section + ']');
    insertLine(m_lines.size(), key + '=' + value);
}

bool IniFile::removeKey(const QByteArray& section, const QByteArray& key)
{
    const Found found = find(section, key);
    if (found.keyLine < 0)
        return false;
    // Only the first occurrence goes, and the section header stays even when nothing is left under
    // it.
    m_lines.removeAt(found.keyLine);
    return true;
}
