/*
 * Tests the layout and fonts of the generated report PDFs, reading each file back through PDFium.
 * A long catalogue title must wrap inside the page in the two embedded TrueType fonts. This is
 * checked by rendering the page on white and counting dark pixels beyond the right margin. When
 * neither font file can be read, PdfDocument must name the standard Helvetica fonts, embed
 * nothing, and still yield the text.
 */
#include "ReportPdf.h"

#include "PdfDocument.h"
#include "ServiceFixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>

namespace {

using ReportPdfLayout = ServiceFixture;

// Loads the PDF's bytes, written to the path, as PDFium reads them.
bool load(QPdfDocument &document, const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    // A short write counts as failure, so a truncated file is never handed to PDFium.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return document.load(path) == QPdfDocument::Error::None && document.pageCount() == 1;
}

TEST_F(ReportPdfLayout, TextStaysInsideThePageInTheEmbeddedFontItWasLaidOutWith)
{
    // A title long enough to wrap over several lines, with a non-ASCII byte to exercise the font's
    // encoding.
    ASSERT_NO_FATAL_FAILURE(restartWithRecentCatalogue(
        "STOCK_ANALYSIS||a.asp,Wide Markets Weekly: \x80uro Mining and Shipping and "
        "Semiconductor Outlook for the Whole Quarter||\r\n"
        "2004/11/05||a.asp||\r\n"));

    const auto served = pdfThroughAccessCheck("/reports/2004/Nov/Monitor05/a.PDF");
    ASSERT_TRUE(served);
    ASSERT_EQ(served->status, 200);
    const QByteArray bytes = QByteArray::fromStdString(served->body);
    // Two embedded font files: one for the regular and one for the bold text.
    EXPECT_EQ(bytes.count("/FontFile2"), 2) << "both fonts travel in the file";
    EXPECT_EQ(bytes.count("/Subtype /TrueType"), 2);

    QPdfDocument document;
    ASSERT_TRUE(load(document, bytes, m_folder.filePath(QStringLiteral("a.PDF"))));
    EXPECT_TRUE(document.getAllText(0).text().contains(QStringLiteral("Semiconductor")));
    // 595 × 842 points rendered at twice the size, 1190 × 1684 pixels.
    const int scale = 2;
    const QImage rendered = document.render(0, QSize(595 * scale, 842 * scale));
    ASSERT_FALSE(rendered.isNull());
    // The page is drawn on white paper, as a viewer shows it.
    QImage page(rendered.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, rendered);
    // Below the brand band nothing is drawn right of the margin, where the text would run off.
    const int margin = (static_cast<int>(PdfDocument::PageWidth) - 56 + 2) * scale;
    int inkBeyond = 0;
    int inkWithin = 0;
    // Rows begin at 62 × 2 = 124 pixels, below the brand band, whose colour may run to the edge.
    for (int y = 62 * scale; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // A grey value below 200 counts as ink, so antialiased edges of glyphs are included.
            if (qGray(page.pixel(x, y)) < 200)
                ++(x >= margin ? inkBeyond : inkWithin);
        }
    }
    EXPECT_EQ(inkBeyond, 0);
    EXPECT_GT(inkWithin, 10000) << "the page shows its text";
}

TEST(PdfFonts, WithoutAReadableFontFileThePdfNamesTheStandardFontAndStillReads)
{
    QTemporaryDir folder;
    QFile notAFont(folder.filePath(QStringLiteral("not-a-font.ttf")));
    ASSERT_TRUE(notAFont.open(QIODevice::WriteOnly));
    notAFont.write("plain text");
    notAFont.close();
    // A missing path and a file that is no font both give a font that is not embedded.
    const PdfFont missing = PdfFont::load(folder.filePath(QStringLiteral("missing.ttf")), false);
    const PdfFont broken = PdfFont::load(notAFont.fileName(), true);
    EXPECT_FALSE(missing.isEmbedded());
    EXPECT_FALSE(broken.isEmbedded());
    EXPECT_TRUE(PdfFont::load(QString::fromLatin1(ReportPdf::RegularFontFile), false).isEmbedded())
        << "the installed font is read";

    PdfDocument pdf(QStringLiteral("Fallback"), missing, broken);
    pdf.newPage();
    pdf.text(56, 100, 12, false, { 0, 0, 0 }, QStringLiteral("Regular caf\u00E9"));
    pdf.text(56, 130, 12, true, { 0, 0, 0 }, QStringLiteral("Bold \u20AC 5"));
    const QByteArray bytes = pdf.toPdf();
    // The trailing space keeps "/Helvetica" from matching inside "/Helvetica-Bold".
    EXPECT_TRUE(bytes.contains("/BaseFont /Helvetica "));
    EXPECT_TRUE(bytes.contains("/BaseFont /Helvetica-Bold "));
    EXPECT_FALSE(bytes.contains("/FontFile2"));

    QPdfDocument document;
    ASSERT_TRUE(load(document, bytes, folder.filePath(QStringLiteral("fallback.pdf"))));
    const QString text = document.getAllText(0).text();
    // Non-ASCII text must still come back out of the standard fonts.
    EXPECT_TRUE(text.contains(QStringLiteral("Regular caf\u00E9"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bold \u20AC 5"))) << text.toStdString();
}

} // namespace
