/*
 * Loads a font and turns it into PDF objects. load reads a TrueType file through HarfBuzz, keeps
 * the face with its metrics scaled to thousandths of the size, and fills a width for each of the
 * 256 code-page bytes. When the file cannot be used, the widths come from the Helvetica table and
 * no face is kept. objects then emits either one standard-font dictionary or, for a loaded face, a
 * font dictionary, a descriptor and a compressed subset holding only the characters of the codes
 * the document used.
 */
#include "PdfFont.h"

#include "catalogue/Windows1252.h"

#include <QFile>
#include <cmath>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

namespace {

// Advance widths of standard Helvetica for the codes 32 to 126, in thousandths of the size;
// the other codes are taken as 556.
constexpr int HelveticaWidths[95]
    = { 278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
        556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
        1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
        667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
        333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
        556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584 };

constexpr int FirstCode = 32;

// The character of the code in the Windows code page; 0 for the few codes it leaves undefined.
char32_t unicodeOf(int code)
{
    const char byte = static_cast<char>(code);
    const QString text = decodeWindows1252(QByteArrayView(&byte, 1));
    const char32_t unicode = text.isEmpty() ? 0 : text.front().unicode();
    // Codes whose decoding falls in 0x80 to 0x9F count as having no character, so they get the
    // missing-glyph width and are left out of subsets.
    return unicode >= 0x80 && unicode < 0xA0 ? 0 : unicode;
}

QByteArray number(double value)
{
    // Font metrics are written as whole numbers, unlike the two decimals of page coordinates:
    // 555.5 becomes 556.
    return QByteArray::number(static_cast<int>(std::lround(value)));
}

std::uint16_t bigEndian16(const char *bytes)
{
    return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[0]) << 8)
                                      | static_cast<unsigned char>(bytes[1]));
}

} // namespace

// Owns the HarfBuzz face and font and releases both on destruction. PdfFont holds it through a
// shared_ptr to const, so copies of a font share one face.
struct PdfFont::Face
{
    ~Face()
    {
        hb_font_destroy(font);
        hb_face_destroy(face);
    }

    hb_face_t *face = nullptr;
    hb_font_t *font = nullptr;
    QByteArray postScriptName;
    // In thousandths of the size.
    double scale = 1;
    int ascent = 0;
    int descent = 0;
    int capHeight = 0;
    int box[4] = {};
};

PdfFont PdfFont::load(const QString &path, bool bold)
{
    PdfFont font;
    font.m_bold = bold;
    hb_blob_t *blob = hb_blob_create_from_file_or_fail(QFile::encodeName(path).constData());
    hb_face_t *face = blob ? hb_face_create(blob, 0) : nullptr;
    hb_blob_destroy(blob);
    // A face with no glyphs or a zero units-per-em is handled like a missing file. The zero check
    // also keeps the division for scale below from dividing by zero.
    if (!face || hb_face_get_glyph_count(face) == 0 || hb_face_get_upem(face) == 0) {
        hb_face_destroy(face);
        for (int code = 0; code < 256; ++code)
            font.m_widths[code]
                = code >= FirstCode && code < 127 ? HelveticaWidths[code - 32] : 556;
        return font;
    }
    auto loaded = std::make_shared<Face>();
    loaded->face = face;
    loaded->font = hb_font_create(face);
    hb_font_make_immutable(loaded->font);
    // scale turns font units into thousandths: with 2048 units per em it is about 0.488, so an
    // advance of 1139 becomes 556.
    loaded->scale = 1000.0 / hb_face_get_upem(face);

    char name[128] = {};
    unsigned int length = sizeof name;
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, name);
    loaded->postScriptName = QByteArray(name).isEmpty() ? QByteArray("Embedded") : QByteArray(name);
    hb_font_extents_t extents {};
    hb_font_get_h_extents(loaded->font, &extents);
    loaded->ascent = static_cast<int>(std::lround(extents.ascender * loaded->scale));
    loaded->descent = static_cast<int>(std::lround(extents.descender * loaded->scale));
    // Starts at the ascender, which is kept as the cap height when the lookup gives none.
    hb_position_t capHeight = extents.ascender;
    hb_ot_metrics_get_position(loaded->font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    loaded->capHeight = static_cast<int>(std::lround(capHeight * loaded->scale));
    // The font's bounding box, from its header table.
    hb_blob_t *head = hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd'));
    unsigned int headLength = 0;
    const char *headBytes = hb_blob_get_data(head, &headLength);
    // The four values are signed 16-bit numbers at offsets 36 to 42, so 44 bytes are needed. A
    // shorter table leaves the box at zero, and the box is written to FontBBox in this order.
    if (headLength >= 44) {
        for (int i = 0; i < 4; ++i)
            loaded->box[i] = static_cast<int>(std::lround(
                static_cast<std::int16_t>(bigEndian16(headBytes + 36 + 2 * i)) * loaded->scale));
    }
    hb_blob_destroy(head);

    // Glyph 0's advance is used for every code that has no character or no glyph in the font.
    const hb_position_t missing = hb_font_get_glyph_h_advance(loaded->font, 0);
    for (int code = 0; code < 256; ++code) {
        hb_codepoint_t glyph = 0;
        const char32_t unicode = unicodeOf(code);
        const bool found = unicode && hb_font_get_nominal_glyph(loaded->font, unicode, &glyph);
        font.m_widths[code] = static_cast<int>(std::lround(
            (found ? hb_font_get_glyph_h_advance(loaded->font, glyph) : missing) * loaded->scale));
    }
    font.m_face = std::move(loaded);
    return font;
}

std::vector<QByteArray> PdfFont::objects(int firstNumber, const Codes &codes) const
{
    // A font without a face is the standard font, given as a single object, so a caller numbering
    // objects must go by the count returned.
    if (!m_face)
        return { QByteArray("<< /Type /Font /Subtype /Type1 /BaseFont /")
                 + (m_bold ? "Helvetica-Bold" : "Helvetica") + " /Encoding /WinAnsiEncoding >>" };

    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    hb_set_t *unicodes = hb_subset_input_unicode_set(input);
    // A subset's name starts with a tag of six capitals that differs between subsets.
    std::uint32_t tagSeed = 2166136261u;
    // Only the codes 32 to 255 that were drawn and that have a character go into the subset's
    // character set.
    for (int code = FirstCode; code < 256; ++code) {
        if (codes[code] && unicodeOf(code)) {
            hb_set_add(unicodes, unicodeOf(code));
            tagSeed = (tagSeed ^ static_cast<std::uint32_t>(code)) * 16777619u;
        }
    }
    // If the input or the subset cannot be made, the whole font file is embedded instead.
    hb_face_t *subset = input ? hb_subset_or_fail(m_face->face, input) : nullptr;
    hb_subset_input_destroy(input);
    hb_blob_t *subsetBlob = hb_face_reference_blob(subset ? subset : m_face->face);
    unsigned int fileLength = 0;
    const char *fileBytes = hb_blob_get_data(subsetBlob, &fileLength);
    const QByteArray file(fileBytes, static_cast<qsizetype>(fileLength));
    hb_blob_destroy(subsetBlob);
    hb_face_destroy(subset);

    QByteArray tag;
    // The seed is written as six base-26 digits, least significant first: a seed of 27 gives
    // BBAAAA.
    for (int i = 0; i < 6; ++i, tagSeed /= 26)
        tag += static_cast<char>('A' + tagSeed % 26);
    const QByteArray fontName = tag + '+' + m_face->postScriptName;
    QByteArray widths;
    // Writes 224 widths for codes 32 to 255, sixteen to a line. Code 255 ends a line, and trimmed
    // drops that final newline.
    for (int code = FirstCode; code < 256; ++code)
        widths += QByteArray::number(m_widths[code]) + (code % 16 == 15 ? '\n' : ' ');
    // The zlib stream of qCompress, without the length that Qt puts before it.
    const QByteArray compressed = qCompress(file, 9).mid(4);

    // The three objects refer to each other by number: the dictionary is at firstNumber, the
    // descriptor at firstNumber + 1 and the font file at firstNumber + 2. Length is the compressed
    // size and Length1 the file's own size.
    return {
        "<< /Type /Font /Subtype /TrueType /BaseFont /" + fontName + " /FirstChar "
            + QByteArray::number(FirstCode) + " /LastChar 255 /Widths [" + widths.trimmed()
            + "] /Encoding /WinAnsiEncoding /FontDescriptor " + QByteArray::number(firstNumber + 1)
            + " 0 R >>",
        "<< /Type /FontDescriptor /FontName /" + fontName + " /Flags 32 /FontBBox ["
            + number(m_face->box[0]) + ' ' + number(m_face->box[1]) + ' ' + number(m_face->box[2])
            + ' ' + number(m_face->box[3]) + "] /ItalicAngle 0 /Ascent " + number(m_face->ascent)
            + " /Descent " + number(m_face->descent) + " /CapHeight " + number(m_face->capHeight)
            + " /StemV " + (m_bold ? "120" : "80") + " /FontFile2 "
            + QByteArray::number(firstNumber + 2) + " 0 R >>",
        "<< /Length " + QByteArray::number(compressed.size()) + " /Length1 "
            + QByteArray::number(file.size()) + " /Filter /FlateDecode >>\nstream\n" + compressed
            + "\nendstream",
    };
}
