#include "viewers/MemoPrinting.h"

#include "kit/VornMessages.h"
#include "localisation/VornLanguageEx.h"
#include "viewers/TextViewerRules.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextOption>


QFont PrinterFontFor(const QFont& screenFont)
{
    QFont font(screenFont);
    if (screenFont.pixelSize() > 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        font.setPointSizeF(screenFont.pixelSize() * 72.0 / screenDpi);
    }
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

bool PrintTextLines(const QStringList& lines, const QFont& screenFont, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFont font(PrinterFontFor(screenFont), &printer);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const qreal lineHeight = metrics.lineSpacing();
    const qreal pageHeight = painter.viewport().height();
    const qreal pageWidth = painter.viewport().width();

    // Columns line up at the viewer's tab stops, measured in the printer's font.
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabArray(viewerTabStopPixels(font));

    qreal top = 0;
    for (const QString& line : lines) {
        if (top + lineHeight > pageHeight && top > 0) {
            if (!printer.newPage()) {
                painter.end();
                return false;
            }
            top = 0;
        }
        painter.drawText(QRectF(0, top, pageWidth, lineHeight), line, option);
        top += lineHeight;
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

void PrintMemoText(QWidget* window, const QPlainTextEdit& memo, QPrinter& printer)
{
    QStringList lines;
    for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next())
        lines << block.text();
    // An empty memo still holds one empty block; it prints as a job without text.
    if (lines.size() == 1 && lines.constFirst().isEmpty())
        lines.clear();
    if (!PrintTextLines(lines, memo.font(), printer))
        ShowMessageBoxOver(window, lt::PrintErrorMessage(), MessageError, false);
}
