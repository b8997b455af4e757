// Any bytes given to the parameter-file reader: it must neither crash, nor
// hang, nor take what the writer would not write back the same. A file it
// takes is written again and must come out as the same bytes (line ends made
// CR LF, the last line ended).

#include "picture/ParameterFile.h"
#include "picture/ParameterFileReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray asWritten(const QByteArray& bytes)
{
    QByteArray lines = bytes;
    lines.replace("\r\n", "\n");
    if (!lines.endsWith('\n'))
        lines += '\n';
    lines.replace("\n", "\r\n");
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const ParameterFileReading reading = parseParameterFile(bytes, QStringLiteral("fuzz.glm"));
    if (!reading.ok) {
        if (reading.error.what.isEmpty() || reading.error.line < 1)
            std::abort();  // a refusal must say where and why
        return 0;
    }
    const QByteArray again =
        parameterFileBytes(parameterFileLines(reading.record.params, reading.record.pictureSize, reading.language));
    if (again != asWritten(bytes))
        std::abort();
    return 0;
}
