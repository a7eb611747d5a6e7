/*
 * Paints a sheet's lines onto a paged device, each in the Gothic face at its own point size, one
 * under another from the top, and stops once the lines pass the bottom of the page. PrintSheet
 * sends the painting to a given printer. SheetPdf paints into an in-memory PDF writer that takes
 * the resolution and page layout of a high-resolution PDF printer, and returns the bytes.
 */
#include "records/print_sheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

namespace records {

namespace {
bool paintSheet(QPagedPaintDevice& device, const QRectF& page, const Sheet& sheet) {
    QPainter p;
    if (!p.begin(&device)) return false;
    double y = 0;
    for (const PrintLine& line : sheet) {
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPointSizeF(line.size);
        p.setFont(font);
        QFontMetricsF m(font, &device);
        // y is the baseline: the ascent is added before a line is drawn, and the descent and
        // leading after it.
        y += m.ascent();
        p.drawText(QPointF(0, y), line.text);
        y += m.descent() + m.leading();
        // The line that crosses the bottom is still drawn; the lines after it are dropped, and no
        // second page is started.
        if (y > page.height()) break;
    }
    return p.end();
}
}  // namespace

bool PrintSheet(QPrinter& printer, const QString& title, const Sheet& sheet) {
    printer.setDocName(title);
    return paintSheet(printer, printer.pageRect(QPrinter::DevicePixel), sheet);
}

std::optional<QByteArray> SheetPdf(const QString& title, const Sheet& sheet) {
    // The page, margins and resolution a PDF printer would use.
    QPrinter like(QPrinter::HighResolution);
    like.setOutputFormat(QPrinter::PdfFormat);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setResolution(like.resolution());
        pdf.setPageLayout(like.pageLayout());
        if (!paintSheet(pdf, pdf.pageLayout().paintRectPixels(pdf.resolution()), sheet)) return std::nullopt;
    }
    // An empty result counts as failure.
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

}  // namespace records
