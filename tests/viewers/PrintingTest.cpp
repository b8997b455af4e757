// Printing the viewer's text: every line in order on as many pages as it
// takes, in the viewer's font size, checked in the PDF file the printer
// writes; a printer that cannot write reports the error.

#include "kit/VornMessageText.h"
#include "support/MessageBoxDriver.h"
#include "support/ReportedErrors.h"
#include "support/SmallDisk.h"
#include "viewers/MemoPrinting.h"
#include "viewers/uTexting.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text of a PDF file as pdftotext reads it (installed by scripts/setup);
// with `boxes`, its words with their boxes in points.
QString pdfText(const QString& pdf, bool boxes = false)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing: run scripts/setup";
        return {};
    }
    QProcess process;
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    arguments << (boxes ? QStringLiteral("-bbox") : QStringLiteral("-layout")) << pdf << QStringLiteral("-");
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

void pdfPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

class Printing : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(Printing, EveryLineInOrderOverSeveralPagesInTheViewerFontSize)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1\tvalue %2").arg(i, 3, 10, QLatin1Char('0')).arg(i * 7);
    QPlainTextEdit memo;
    memo.setFont(TfrmText().Texting->font());
    memo.setPlainText(lines.join(QChar(u'\n')));

    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = dir.filePath(QStringLiteral("params.pdf"));
    pdfPrinter(printer, pdf);
    PrintMemoText(nullptr, memo, printer);

    const QString text = pdfText(pdf);
    qsizetype at = 0;
    for (int i = 1; i <= 150; ++i) {
        const QRegularExpression line(QStringLiteral("Line %1\\s+value %2\\b").arg(i, 3, 10, QLatin1Char('0')).arg(i * 7));
        const QRegularExpressionMatch match = line.match(text, at);
        ASSERT_TRUE(match.hasMatch()) << "line " << i;
        at = match.capturedEnd();
    }
    EXPECT_GE(text.count(QChar(u'\f')), 3) << "pages";

    // The distance between printed lines is the line spacing of the memo's
    // font at its point size: 13 pixels on a 96-dpi screen are 9.75 points.
    const QString boxes = pdfText(pdf, true);
    const QRegularExpression word(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>Line</word>"));
    QList<double> tops;
    for (auto it = word.globalMatch(boxes); it.hasNext() && tops.size() < 3;)
        tops << it.next().captured(1).toDouble();
    ASSERT_EQ(tops.size(), 3);
    const QFont printed = PrinterFontFor(memo.font());
    EXPECT_DOUBLE_EQ(printed.pointSizeF(), memo.font().pixelSize() * 72.0 / QFontMetricsF(memo.font()).fontDpi());
    const double spacing = QFontMetricsF(QFont(printed, &printer)).lineSpacing() * 72.0 / printer.resolution();
    EXPECT_NEAR(tops[1] - tops[0], spacing, 0.5);
    EXPECT_NEAR(tops[2] - tops[1], spacing, 0.5);
    EXPECT_GT(spacing, 9.0);
    EXPECT_LT(spacing, 16.0);
}

TEST_F(Printing, ABitmapScreenFontPrintsInAnOutlineFace)
{
    // The viewer's "MS Sans Serif" is a bitmap face where the design fonts are
    // installed; whatever face the screen got, the printer's is an outline one.
    const QFont printed = PrinterFontFor(TfrmText().Texting->font());
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(QFontInfo(printed).family(), QFontInfo(printed).styleName()))
        << QFontInfo(printed).family().toStdString();
    EXPECT_NEAR(printed.pointSizeF(), 9.75, 0.01);  // 13 pixels on the 96-dpi screen
}

TEST_F(Printing, AnEmptyMemoGivesAJobWithoutText)
{
    QPlainTextEdit memo;
    QPrinter printer;
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    pdfPrinter(printer, pdf);
    PrintMemoText(nullptr, memo, printer);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(pdfText(pdf).trimmed().isEmpty());
}

TEST_F(Printing, APrinterThatCannotWriteShowsTheErrorAndNothingElse)
{
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("one\ntwo"));
    QPrinter printer;
    pdfPrinter(printer, dir.filePath(QStringLiteral("no-such-folder/out.pdf")));
    QString shown;
    int boxes = 0;
    onNextMessageBox([&](TfrmVornMsg& box) {
        ++boxes;
        shown = box.lblTitle->text();
        EXPECT_EQ(box.kind(), int(MessageError));
        clickBoxButton(box, "btnClose");
    });
    PrintMemoText(nullptr, memo, printer);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(shown, QStringLiteral("Error printing text"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no-such-folder/out.pdf"))));
    // The memo is untouched and a later print to a good place works.
    pdfPrinter(printer, dir.filePath(QStringLiteral("good.pdf")));
    PrintMemoText(nullptr, memo, printer);
    EXPECT_TRUE(pdfText(dir.filePath(QStringLiteral("good.pdf"))).contains(QStringLiteral("two")));
}

// A PDF the disk cannot take whole, or a target that is no file, is an error
// shown once and logged; no cut-off PDF is left, an older one is kept.
TEST_F(Printing, APdfThatCannotBeWrittenWholeIsReportedLoggedAndNotLeft)
{
    SmallDisk disk(256);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    QStringList lines;
    for (int i = 0; i < 4000; ++i)
        lines << QStringLiteral("Line %1 of a long parameter file with some text on it").arg(i);
    QPlainTextEdit memo;
    memo.setPlainText(lines.join(QChar(u'\n')));

    struct Case {
        QString target;
        QByteArray before;  // what the target held; empty: nothing
    };
    const QByteArray older = "%PDF-1.4 an older print\n%%EOF\n";
    ASSERT_TRUE(disk.fillLeaving(64 * 1024));
    QFile kept(disk.filePath(QStringLiteral("kept.pdf")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly) && kept.write(older) == older.size());
    kept.close();
    for (const Case& c : {Case{disk.filePath(QStringLiteral("new.pdf")), {}}, Case{kept.fileName(), older},
                          Case{QStringLiteral("/dev/full"), {}}}) {
        SCOPED_TRACE(c.target.toStdString());
        ReportedErrors errors;
        QPrinter printer;
        pdfPrinter(printer, c.target);
        QStringList shown;
        onNextMessageBox([&](TfrmVornMsg& box) {
            shown << box.lblTitle->text();
            EXPECT_EQ(box.kind(), int(MessageError));
            clickBoxButton(box, "btnClose");
        });
        PrintMemoText(nullptr, memo, printer);
        EXPECT_EQ(shown, QStringList{QStringLiteral("Error printing text")});
        EXPECT_TRUE(errors.log().contains("Error printing text")) << errors.log().toStdString();
        if (c.target.startsWith(disk.path())) {
            QFile after(c.target);
            if (c.before.isEmpty())
                EXPECT_FALSE(after.exists());
            else
                EXPECT_TRUE(after.open(QIODevice::ReadOnly) && after.readAll() == c.before);
            EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "only the filler and kept.pdf";
        }
    }
}

}  // namespace
