/*
 * Turns a plain-text memo into printed pages. PrintMemoText collects the text of each block of the
 * memo. It then either renders those lines into a PDF held in memory and written to the printer's
 * output file, or paints them straight onto the printer. Both paths share PaintTextLines, which
 * draws one line per row in a printer-side copy of the memo font and starts a new page when the
 * next row would not fit. A failure on either path is logged with the English message text and
 * shown in a message box over the window.
 */
#include "viewers/MemoPrinting.h"

#include "app/ErrorLog.h"
#include "kit/VornMessages.h"
#include "picture/encoders/DeviceWrite.h"
#include "picture/encoders/SafeFileWrite.h"
#include "localisation/VornLanguageEx.h"
#include "picture/encoders/EncodeError.h"
#include "viewers/TextViewerRules.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextOption>


// A pixel-sized font is converted to points using the primary screen's vertical logical DPI, or 96
// when there is no screen. For example, 11 px at 96 DPI becomes 11 × 72 / 96 = 8.25 pt. A
// point-sized font keeps its size.
QFont PrinterFontFor(const QFont& screenFont)
{
    QFont font(screenFont);
    // pixelSize() is -1 for a font whose size was set in points, so only pixel-sized fonts reach
    // the conversion.
    if (screenFont.pixelSize() > 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        font.setPointSizeF(screenFont.pixelSize() * 72.0 / screenDpi);
    }
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

namespace {

// Lays the lines out on the device's pages; false when a page could not be
// started or the painter could not open or close the device.
bool PaintTextLines(const QStringList& lines, const QFont& screenFont, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Building the font for the device makes its size resolve at the device's resolution, so
    // metrics and drawing are in device pixels rather than screen pixels.
    const QFont font(PrinterFontFor(screenFont), &device);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    const qreal lineHeight = metrics.lineSpacing();
    const qreal pageHeight = painter.viewport().height();
    const qreal pageWidth = painter.viewport().width();

    // Columns line up at the viewer's tab stops, measured in the printer's font.
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabArray(viewerTabStopPixels(font));

    qreal top = 0;
    for (const QString& line : lines) {
        // The top > 0 test keeps a line taller than the page from starting empty pages forever;
        // such a line is drawn alone on a fresh page. Example: lineHeight 100 and pageHeight 250
        // put lines at 0 and 100; the third would end at 300, so it opens page two at 0.
        if (top + lineHeight > pageHeight && top > 0) {
            if (!device.newPage()) {
                // The painter is ended before the failure return, so the device is not left with
                // an open painter.
                painter.end();
                return false;
            }
            top = 0;
        }
        painter.drawText(QRectF(0, top, pageWidth, lineHeight), line, option);
        top += lineHeight;
    }
    // The device's success in finishing the job is the function's result.
    return painter.end();
}

}  // namespace

bool PrintTextLines(const QStringList& lines, const QFont& screenFont, QPrinter& printer)
{
    // The printer state is checked only after painting succeeded; its Error state also catches
    // failures that painter.end() did not report.
    return PaintTextLines(lines, screenFont, printer) && printer.printerState() != QPrinter::Error;
}

QString PrintTextLinesToPdf(const QStringList& lines, const QFont& screenFont, const QPrinter& printer)
{
    // The whole PDF is built in this buffer first, so a failure while laying it out leaves the
    // target file untouched.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // Copying the printer's resolution and page layout gives the PDF the same pages the
        // printer would produce.
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        if (!PaintTextLines(lines, screenFont, writer))
            return QStringLiteral("the pages could not be laid out");
    }
    try {
        // Any exception thrown by the writing becomes the returned failure text instead of leaving
        // this function.
        writeFileSafely(printer.outputFileName(), [&](QIODevice& file) { writeToDeviceOrThrow(file, pdf.data().constData(), pdf.data().size()); });
    } catch (const std::exception& error) {
        return errorMessageIn(error, English);  // the log record is written in English
    }
    return {};
}

void PrintMemoText(QWidget* window, const QPlainTextEdit& memo, QPrinter& printer)
{
    QStringList lines;
    // Each block of a QPlainTextEdit is one line of its text as typed, independent of how the
    // editor wraps it on screen.
    for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next())
        lines << block.text();
    // An empty memo still holds one empty block; it prints as a job without text.
    if (lines.size() == 1 && lines.constFirst().isEmpty())
        lines.clear();
    QString failure;
    // Only PDF output with a file name goes through the in-memory path; anything else, including
    // PDF output with no file name, is painted on the printer directly.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        failure = PrintTextLinesToPdf(lines, memo.font(), printer);
    else if (!PrintTextLines(lines, memo.font(), printer))
        failure = QStringLiteral("the printer did not take the job");
    if (failure.isEmpty())
        return;
    // The log record joins the English error message, ": " and the failure text.
    ErrorReport report;
    report.message = lt::PrintErrorMessage.in(English) + QStringLiteral(": ") + failure;
    AppendErrorRecord(report);
    ShowMessageBoxOver(window, lt::PrintErrorMessage(), MessageError, false);
}
