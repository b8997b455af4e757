// The MIME type of parameter files knows them by their first bytes: its magic
// rows are exactly what the writer puts at the start of a file, in each
// language, so a file manager tells every parameter file by its contents.

#include "picture/ParameterFile.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A magic value with its C escapes (\xAB, \r, \n, \t) undone.
QByteArray unescaped(const QString& value)
{
    const QByteArray text = value.toUtf8();
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            bytes += text[i];
            continue;
        }
        const char next = text[++i];
        if (next == 'x') {
            bytes += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            bytes += next == 'r' ? '\r' : next == 'n' ? '\n' : next == 't' ? '\t' : next;
        }
    }
    return bytes;
}

QList<QByteArray> magicValues()
{
    QFile file(QStringLiteral(GLIMMERSET_MIME_TYPES));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QList<QByteArray> values;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("match"))
            values << unescaped(xml.attributes().value(QLatin1String("value")).toString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return values;
}

}  // namespace

TEST(ParameterMimeType, MagicIsTheStartOfEveryWrittenFileInEachLanguage)
{
    const QList<QByteArray> magic = magicValues();
    ASSERT_EQ(magic.size(), 2);
    TextImageParams params = initialParams();
    params.Text = QStringLiteral("Добро пожаловать");
    for (LanguageIndex language : {English, Russian}) {
        const QByteArray written = parameterFileBytes(parameterFileLines(params, QSize(200, 27), language));
        int matching = 0;
        for (const QByteArray& value : magic)
            matching += written.startsWith(value);
        EXPECT_EQ(matching, 1) << "language " << int(language) << ": " << written.left(24).toHex().toStdString();
    }
}
