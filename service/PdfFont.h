#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <bitset>
#include <memory>
#include <vector>

// A font of the PDF writer, addressed by the bytes of the Windows code page. A TrueType font
// read from a file is embedded in each document with just the characters that the document
// shows, so every reader draws the text with the widths it was laid out with. When the file
// cannot be read, the font is the standard Helvetica of that weight, named but not embedded.
class PdfFont
{
public:
    using Codes = std::bitset<256>;

    // The TrueType font in the file, or the standard font when the file is missing or is not a
    // font.
    static PdfFont load(const QString &path, bool bold);

    bool isEmbedded() const { return m_face != nullptr; }
    // The advance width of the character with that code, in thousandths of the size.
    int width(unsigned char code) const { return m_widths[code]; }
    // The font's objects for a document that shows the characters of the codes, numbered from
    // firstNumber on; the font dictionary comes first.
    std::vector<QByteArray> objects(int firstNumber, const Codes &codes) const;

private:
    struct Face;

    PdfFont() = default;
    std::shared_ptr<const Face> m_face;
    bool m_bold = false;
    std::array<int, 256> m_widths {};
};
