/*
 * Tests printPdfFile with a QPrinter set to write PDF. A two-page PDF made with QPdfWriter must
 * print as a two-page PDF. A file holding HTML under a .pdf name must fail and leave no output
 * file.
 */
#include "platform/qt/PdfPrinting.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A shown PDF prints as its own pages, one sheet each, not as the viewer around it.
TEST(PdfPrinting, PrintsEveryPageOfTheDocument)
{
    QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("report.pdf"));
    {
        QPdfWriter writer(report);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Bond Market Outlook"));
        writer.newPage();
        painter.drawText(100, 100, QStringLiteral("Page two"));
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));

    ASSERT_TRUE(printPdfFile(report, printer));
    QPdfDocument printed;
    ASSERT_EQ(printed.load(printer.outputFileName()), QPdfDocument::Error::None);
    // One printed sheet for each page of the source.
    EXPECT_EQ(printed.pageCount(), 2);

    QFile notAPdf(folder.filePath(QStringLiteral("refusal.pdf")));
    ASSERT_TRUE(notAPdf.open(QIODevice::WriteOnly));
    notAPdf.write("<html>Access denied</html>");
    notAPdf.close();
    printer.setOutputFileName(folder.filePath(QStringLiteral("nothing.pdf")));
    EXPECT_FALSE(printPdfFile(notAPdf.fileName(), printer));
    // On failure no output file is created, not even an empty one.
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}

} // namespace
