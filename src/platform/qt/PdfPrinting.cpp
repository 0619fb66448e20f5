/*
 * Loads a PDF and draws each page as an image on the printer, starting a new sheet before every
 * page after the first.
 */
#include "platform/qt/PdfPrinting.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

bool printPdfFile(const QString &pdfFile, QPrinter &printer)
{
    QPdfDocument document;
    if (document.load(pdfFile) != QPdfDocument::Error::None || document.pageCount() == 0)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect paper = painter.viewport();
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        // The page, fitted into the paper's printable area at the printer's dots per inch.
        const QSizeF points = document.pagePointSize(page);
        // Points are 1/72 inch, so a 612x792 point page at 600 dpi gives 5100x6600 dots, which are
        // then scaled to fit the viewport while keeping their shape.
        const QSize dots = (points * printer.resolution() / 72.0)
                               .toSize()
                               .scaled(paper.size(), Qt::KeepAspectRatio);
        const QImage image = document.render(page, dots);
        painter.drawImage(QRect(paper.topLeft(), dots), image);
    }
    return painter.end();
}
