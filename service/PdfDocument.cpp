#include "PdfDocument.h"

#include "catalogue/Windows1252.h"

#include <QStringList>
#include <algorithm>

namespace {

// Advance widths of the regular font for the characters 32 to 126, in thousandths of the size.
constexpr int HelveticaWidths[95]
    = { 278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
        556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
        1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
        667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
        333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
        556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584 };

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 2);
}

QByteArray colourOperands(const PdfDocument::Colour &colour)
{
    return number(colour.red) + ' ' + number(colour.green) + ' ' + number(colour.blue);
}

// The character's byte in the fonts' code page (Windows-1252), or "?" when it has none.
char winAnsiByte(char16_t unicode)
{
    if ((unicode >= 32 && unicode < 127) || (unicode >= 0xA0 && unicode <= 0xFF))
        return static_cast<char>(unicode);
    for (int code = 0x80; code < 0xA0; ++code) {
        const char byte = static_cast<char>(code);
        if (decodeWindows1252(QByteArrayView(&byte, 1)).front() == QChar(unicode)
            && unicode != code)
            return byte;
    }
    return '?';
}

// The text as a PDF string in the fonts' code page.
QByteArray pdfString(const QString &text)
{
    QByteArray out = "(";
    for (const QChar c : text) {
        const char byte = winAnsiByte(c.unicode());
        if (byte == '(' || byte == ')' || byte == '\\')
            out += '\\';
        out += byte;
    }
    return out + ')';
}

// The text as a string of the document information: plain when it is printable ASCII, else
// UTF-16 with its byte order mark, as the format asks for other text there.
QByteArray infoString(const QString &text)
{
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
    if (plain)
        return pdfString(text);
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar c : text) {
        utf16 += static_cast<char>(c.unicode() >> 8);
        utf16 += static_cast<char>(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex() + '>';
}

} // namespace

PdfDocument::PdfDocument(const QString &title)
    : m_title(title)
{
}

void PdfDocument::newPage()
{
    m_pages.emplace_back();
}

void PdfDocument::text(double x, double y, double size, bool bold, const Colour &colour,
                       const QString &text)
{
    m_pages.back() += "BT " + colourOperands(colour) + " rg /" + (bold ? "F2 " : "F1 ")
        + number(size) + " Tf " + number(x) + ' ' + number(PageHeight - y) + " Td "
        + pdfString(text) + " Tj ET\n";
}

void PdfDocument::line(double x1, double y1, double x2, double y2, double width,
                       const Colour &colour)
{
    m_pages.back() += colourOperands(colour) + " RG " + number(width) + " w " + number(x1) + ' '
        + number(PageHeight - y1) + " m " + number(x2) + ' ' + number(PageHeight - y2) + " l S\n";
}

void PdfDocument::fillRect(double x, double y, double width, double height, const Colour &colour)
{
    m_pages.back() += colourOperands(colour) + " rg " + number(x) + ' '
        + number(PageHeight - y - height) + ' ' + number(width) + ' ' + number(height) + " re f\n";
}

double PdfDocument::textWidth(const QString &text, double size)
{
    double thousandths = 0;
    for (const QChar c : text) {
        const char16_t unicode = c.unicode();
        thousandths += unicode >= 32 && unicode < 127 ? HelveticaWidths[unicode - 32] : 556;
    }
    return thousandths * size / 1000.0;
}

std::vector<QString> PdfDocument::wrap(const QString &text, double size, double width)
{
    std::vector<QString> lines;
    QString current;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && textWidth(candidate, size) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    if (!current.isEmpty())
        lines.push_back(current);
    return lines;
}

QByteArray PdfDocument::toPdf() const
{
    // Objects: 1 catalogue, 2 page tree, 3 and 4 fonts, 5 information, then a page and its
    // content stream for each page.
    std::vector<QByteArray> objects;
    QByteArray kids;
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        kids += QByteArray::number(static_cast<int>(6 + 2 * i)) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count "
                      + QByteArray::number(static_cast<int>(m_pages.size())) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                      "/Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold "
                      "/Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Title " + infoString(m_title) + " /Producer (Orvane demo service) >>");
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                          "/Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents "
                          + QByteArray::number(static_cast<int>(7 + 2 * i)) + " 0 R >>");
        objects.push_back("<< /Length " + QByteArray::number(m_pages[i].size()) + " >>\nstream\n"
                          + m_pages[i] + "endstream");
    }

    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<qsizetype> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(static_cast<int>(objects.size() + 1))
        + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(objects.size() + 1))
        + " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}
