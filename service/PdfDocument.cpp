/*
 * Builds a PDF in memory. Drawing calls append content-stream operators to the last page's buffer
 * and note, per font, which code-page bytes the text used. toPdf then numbers the objects, lets
 * each font emit its objects for exactly those bytes, and writes the cross-reference table of byte
 * offsets. Every drawing call flips y against PageHeight, since PDF measures from the bottom left.
 * newPage must come before any drawing, because each call draws into the last page.
 */
#include "PdfDocument.h"

#include "catalogue/Windows1252.h"

#include <QStringList>
#include <algorithm>

namespace {

QByteArray number(double value)
{
    // Every coordinate, size and colour component gets two decimals: 12.5 becomes 12.50.
    return QByteArray::number(value, 'f', 2);
}

QByteArray colourOperands(const PdfDocument::Colour &colour)
{
    return number(colour.red) + ' ' + number(colour.green) + ' ' + number(colour.blue);
}

// The character's byte in the fonts' code page (Windows-1252), or "?" when it has none.
char winAnsiByte(char16_t unicode)
{
    // Printable ASCII and the range from 0xA0 keep their value as the byte. Any other character is
    // searched for among the bytes 0x80 to 0x9F, skipping a byte that decodes to its own value,
    // and becomes ? when none matches.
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

QByteArray winAnsiBytes(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes += winAnsiByte(c.unicode());
    return bytes;
}

// The text as a PDF string in the fonts' code page.
QByteArray pdfString(const QString &text)
{
    QByteArray out = "(";
    for (const char byte : winAnsiBytes(text)) {
        // Parentheses and backslashes are escaped, so the text a(b is written (a\(b). Other bytes,
        // including those above 127, go in unchanged.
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
    // After the mark, each UTF-16 unit is written high byte first and the whole is given as hex:
    // é, U+00E9, gives <feff00e9>.
    QByteArray utf16 = "\xFE\xFF";
    for (const QChar c : text) {
        utf16 += static_cast<char>(c.unicode() >> 8);
        utf16 += static_cast<char>(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex() + '>';
}

} // namespace

PdfDocument::PdfDocument(const QString &title, PdfFont regular, PdfFont bold)
    : m_title(title)
    , m_regular(std::move(regular))
    , m_bold(std::move(bold))
{
}

void PdfDocument::newPage()
{
    m_pages.emplace_back();
}

void PdfDocument::text(double x, double y, double size, bool bold, const Colour &colour,
                       const QString &text)
{
    // The fonts later embed only the codes recorded here, so a document's fonts carry the glyphs
    // of every string drawn so far.
    for (const char byte : winAnsiBytes(text))
        (bold ? m_boldCodes : m_regularCodes).set(static_cast<unsigned char>(byte));
    // The baseline starts at (x, y) measured from the top, so y 42 becomes 800 from the bottom. F1
    // and F2 are the names that toPdf puts in each page's font resources.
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
    // The re operator takes the lower left corner, so the top y is moved down by the height: y 100
    // with height 20 gives 722.
    m_pages.back() += colourOperands(colour) + " rg " + number(x) + ' '
        + number(PageHeight - y - height) + ' ' + number(width) + ' ' + number(height) + " re f\n";
}

double PdfDocument::textWidth(const QString &text, double size, bool bold) const
{
    double thousandths = 0;
    for (const char byte : winAnsiBytes(text))
        thousandths += font(bold).width(static_cast<unsigned char>(byte));
    // Widths are in thousandths of the size, so two codes 500 wide at size 10 give 10 points.
    return thousandths * size / 1000.0;
}

std::vector<QString> PdfDocument::wrap(const QString &text, double size, bool bold,
                                       double width) const
{
    std::vector<QString> lines;
    QString current;
    // Fills lines greedily, splitting on single spaces. Runs of spaces collapse, and text with no
    // words gives no lines. A word is added while the joined line stays within width, and the
    // first word of a line is always taken.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && textWidth(candidate, size, bold) > width) {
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
    // Objects: 1 catalogue, 2 page tree, 3 information, the two fonts' objects, then a page and
    // its content stream for each page.
    std::vector<QByteArray> objects(3);
    const auto addFont = [&objects](const PdfFont &font, const PdfFont::Codes &codes) {
        // Object i of the vector becomes object i + 1 in the file, so a font starts at the current
        // size plus one. The regular font starts at 4, and the bold one starts at 5 after a
        // standard font or at 7 after an embedded one.
        const int number = static_cast<int>(objects.size()) + 1;
        for (QByteArray &object : font.objects(number, codes))
            objects.push_back(std::move(object));
        return QByteArray::number(number) + " 0 R";
    };
    const QByteArray fonts
        = "/F1 " + addFont(m_regular, m_regularCodes) + " /F2 " + addFont(m_bold, m_boldCodes);
    QByteArray kids;
    for (const QByteArray &page : m_pages) {
        const int number = static_cast<int>(objects.size()) + 1;
        kids += QByteArray::number(number) + " 0 R ";
        // Each page object is followed at once by its content stream, whose number is therefore
        // the page's number plus one.
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                          "/Resources << /Font << "
                          + fonts + " >> >> /Contents " + QByteArray::number(number + 1)
                          + " 0 R >>");
        // Length counts the page's bytes exactly. Each drawing operator ends with a newline, so
        // endstream starts on a line of its own.
        objects.push_back("<< /Length " + QByteArray::number(page.size()) + " >>\nstream\n" + page
                          + "endstream");
    }
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count "
        + QByteArray::number(static_cast<int>(m_pages.size())) + " >>";
    objects[2] = "<< /Title " + infoString(m_title) + " /Producer (Orvane demo service) >>";

    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<qsizetype> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(static_cast<int>(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table starts with the free entry 0, so it has one entry more than there are objects.
    // Every entry line is 20 bytes long, with the offset padded to ten digits.
    pdf += "xref\n0 " + QByteArray::number(static_cast<int>(objects.size() + 1))
        + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(static_cast<int>(objects.size() + 1))
        + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}
