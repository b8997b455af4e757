/*
 * Reads a parameter file by walking the same row table the writer uses. The bytes are first cut
 * into checked line spans, the first line fixes the label language, and each later row is matched
 * by its prefix and its value parsed into the record. Text rows gather into a list joined with CR
 * LF. Colour name and RGB rows wait for their decimal row and are checked against it. The first
 * fault ends the reading with its line and message.
 */
#include "picture/ParameterFileReader.h"

#include "app/UserFileRead.h"
#include "localisation/CodePage1251.h"
#include "localisation/CommandLineTexts.h"

#include <QStringList>

#include <cstring>
#include <optional>
#include <vector>

QString ParameterFileError::message(LanguageIndex messages) const
{
    // A line of zero marks a fault of the whole file, shown without a line number.
    if (line <= 0)
        return lt::ReadWhereFile.in(messages).arg(file, what);
    return lt::ReadWhere.in(messages).arg(file, QString::number(line), what);
}

namespace {

struct LineSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

QString quoted(const QString& text, LanguageIndex messages) { return lt::Quoted.in(messages).arg(text); }

// A row's start as a message shows it: tabs written as \t, an ellipsis for the value.
QString shownRow(const ParameterRow& row, LanguageIndex language, LanguageIndex messages)
{
    QString shown = rowPrefix(row, language);
    shown.replace(QChar(u'\t'), QStringLiteral("\\t"));
    if (row.value != RowValue::None)
        shown += QChar(u'…');
    return quoted(shown, messages);
}

class Reader {
public:
    Reader(const QByteArray& bytes, const QString& fileName, LanguageIndex messages)
        : m_bytes(bytes), m_messages(messages)
    {
        m_result.error.file = fileName;
    }

    ParameterFileReading read()
    {
        // Row 0 is the heading matched by readLanguage on the first line, so the row loop starts
        // at row 1 with line index 1.
        if (!splitLines() || !readLanguage())
            return m_result;
        m_line = 1;
        for (std::size_t i = 1; i < ParameterRows.size(); ++i)
            if (!readRow(ParameterRows[i]))
                return m_result;
        // All rows are taken but lines remain: the first extra line is reported.
        if (m_line < int(m_lines.size())) {
            fail(m_line + 1, lt::ReadExpectedEnd.in(m_messages));
            return m_result;
        }
        // The lines are joined with CR LF whatever line ends the file itself used.
        m_result.record.params.Text = m_text.join(QStringLiteral("\r\n"));
        // The writer leaves out one last empty line, so a written last line
        // that is empty was followed by a line break in the text.
        if (m_text.size() > 1 && m_text.last().isEmpty())
            m_result.record.params.Text += QStringLiteral("\r\n");
        m_result.ok = true;
        return m_result;
    }

private:
    // Records why the file is refused; always false, to end the reading.
    bool fail(int line, const QString& what)
    {
        m_result.ok = false;
        m_result.error.line = line;
        m_result.error.what = what;
        return false;
    }

    // Cuts the bytes into lines at LF (a CR before it belongs to the line end),
    // checking each line's length before anything is made of it.
    bool splitLines()
    {
        if (m_bytes.isEmpty())
            return fail(1, lt::ReadEmpty.in(m_messages));
        const char* data = m_bytes.constData();
        const qsizetype size = m_bytes.size();
        qsizetype start = 0;
        while (start < size) {
            const int number = int(m_lines.size()) + 1;
            // Looks at most MaxParameterLineBytes plus a CR and an LF ahead, so an overlong line
            // is refused without scanning the rest of the file.
            const qsizetype window = std::min<qsizetype>(size - start, MaxParameterLineBytes + 2);
            const void* found = std::memchr(data + start, '\n', std::size_t(window));
            qsizetype end = found ? static_cast<const char*>(found) - data : start + window;
            // No LF within the window while bytes remain beyond it means the line is too long; at
            // the end of the bytes, a last line without LF is taken as it is.
            if (!found && start + window < size)
                return fail(number, lt::ReadLineTooLong.in(m_messages).arg(MaxParameterLineBytes));
            qsizetype length = end - start;
            // Only a CR just before a found LF is dropped; a CR ending an unterminated last line
            // stays in the span and is refused below as a lone return.
            if (length > 0 && data[end - 1] == '\r' && found)
                --length;
            if (length > MaxParameterLineBytes)
                return fail(number, lt::ReadLineTooLong.in(m_messages).arg(MaxParameterLineBytes));
            if (std::memchr(data + start, '\0', std::size_t(length)))
                return fail(number, lt::ReadZeroByte.in(m_messages));
            if (std::memchr(data + start, '\r', std::size_t(length)))
                return fail(number, lt::ReadLoneReturn.in(m_messages));
            m_lines.push_back({start, length});
            // Without an LF the span ran to the end of the bytes, so the loop ends; an LF as the
            // last byte also ends it, adding no empty last line.
            start = found ? end + 1 : size;
        }
        return true;
    }

    // The line's text; a byte the code page does not define (and so could
    // never have been written) gives nothing.
    std::optional<QString> lineText(int index) const
    {
        const LineSpan span = m_lines[std::size_t(index)];
        const QByteArray bytes(m_bytes.constData() + span.start, span.length);
        QString text = fromWindows1251(bytes);
        // Round trip: bytes that decode and encode back differently held a byte the code page does
        // not define.
        if (toWindows1251(text) != bytes)
            return std::nullopt;
        return text;
    }

    bool undefinedByte(int index) { return fail(index + 1, lt::ReadUndefinedByte.in(m_messages)); }

    // The first line is the text heading, in English or in Russian; every
    // further label must be in the same language.
    bool readLanguage()
    {
        const std::optional<QString> first = lineText(0);
        if (!first)
            return undefinedByte(0);
        for (LanguageIndex language : {English, Russian}) {
            if (*first == rowPrefix(ParameterRows[0], language)) {
                m_language = m_result.language = language;
                return true;
            }
        }
        const QString either = shownRow(ParameterRows[0], English, m_messages) + lt::Or.in(m_messages)
                             + shownRow(ParameterRows[0], Russian, m_messages);
        return fail(1, lt::ReadExpectedRow.in(m_messages).arg(either));
    }

    bool readRow(const ParameterRow& row)
    {
        ParameterRecord& record = m_result.record;
        // The shadow size row comes before the shadow rows in the table, so the record already
        // holds the size this file gave.
        if (row.presence == RowPresence::WithShadow && record.params.ShadowSize == 0)
            return true;
        const QString prefix = rowPrefix(row, m_language);
        if (row.presence == RowPresence::WhenTransparent && !nextLineStartsWith(prefix))
            return true;  // a file without the row (every file of an opaque picture)
        if (row.presence == RowPresence::FurtherTextLines) {
            // Every following line with this row's prefix is further text, and the first line
            // without it ends them.
            while (m_line < int(m_lines.size())) {
                const std::optional<QString> line = lineText(m_line);
                if (!line)
                    return undefinedByte(m_line);
                if (!line->startsWith(prefix))
                    break;
                if (!addTextLine(line->mid(prefix.size())))
                    return false;
                ++m_line;
            }
            return true;
        }
        if (m_line >= int(m_lines.size()))
            return fail(m_line + 1, lt::ReadEndsEarly.in(m_messages).arg(shownRow(row, m_language, m_messages)));
        const std::optional<QString> text = lineText(m_line);
        if (!text)
            return undefinedByte(m_line);
        const QString& line = *text;
        const int number = m_line + 1;
        if (!line.startsWith(prefix))
            return fail(number, lt::ReadExpectedRow.in(m_messages).arg(shownRow(row, m_language, m_messages)));
        const QString value = line.mid(prefix.size());
        ++m_line;

        // The first text line is added here; the further ones are added by the loop above.
        if (row.value == RowValue::TextLine)
            return addTextLine(value);
        if (const auto wrong = readRowValue(row, value, record, m_language, m_messages))
            return fail(number, *wrong);
        return checkColorGroup(row, value, number);
    }

    bool nextLineStartsWith(const QString& prefix) const
    {
        if (m_line >= int(m_lines.size()))
            return false;
        const std::optional<QString> line = lineText(m_line);
        return line && line->startsWith(prefix);
    }

    bool addTextLine(const QString& line)
    {
        if (line.size() > MaxParameterTextLine)
            return fail(m_line + 1, lt::ReadTextTooLong.in(m_messages).arg(MaxParameterTextLine));
        m_text << line;
        return true;
    }

    // A colour's name and RGB rows come before its decimal row, which decides.
    bool checkColorGroup(const ParameterRow& row, const QString& value, int number)
    {
        // Name and RGB rows were only checked for form; kept with their line numbers, they are
        // compared once the decimal row has set the colour.
        if (row.value == RowValue::ColorName || row.value == RowValue::ColorRgb) {
            m_pending.push_back({&row, value, number});
            return true;
        }
        if (row.value != RowValue::ColorDecimal)
            return true;
        for (const Pending& pending : m_pending)
            if (const auto wrong = colorRowDisagreement(*pending.row, pending.text, m_result.record, m_language, m_messages))
                return fail(pending.line, *wrong);
        // Cleared so each colour group compares only its own rows.
        m_pending.clear();
        return true;
    }

    struct Pending {
        const ParameterRow* row;
        QString text;
        int line;
    };

    const QByteArray& m_bytes;
    const LanguageIndex m_messages;
    LanguageIndex m_language = English;
    std::vector<LineSpan> m_lines;
    // One less than the line number that messages show.
    int m_line = 0;  // index of the next line to read
    QStringList m_text;
    std::vector<Pending> m_pending;
    ParameterFileReading m_result;
};

}  // namespace

ParameterFileReading parseParameterFile(const QByteArray& bytes, const QString& fileName, LanguageIndex messages)
{
    return Reader(bytes, fileName, messages).read();
}

ParameterFileReading readParameterFile(const QString& path, LanguageIndex messages)
{
    ParameterFileReading refused;
    refused.error.file = path;
    const UserFileReading file = readUserFile(path, MaxParameterFileBytes, messages);
    if (file.status != UserFileReading::Status::Read) {
        refused.error.what = file.error;
        return refused;
    }
    if (file.truncated) {
        refused.error.what = lt::ReadTooLarge.in(messages).arg(MaxParameterFileBytes);
        return refused;
    }
    return parseParameterFile(file.bytes, path, messages);
}
