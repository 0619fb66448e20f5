/*
 * Cuts a catalogue file's bytes at CR LF, decoding each line from Windows-1252 only when it is
 * read.
 */
#include "catalogue/CatalogueLines.h"

#include "catalogue/Windows1252.h"

namespace {

constexpr char lineBreak[] = "\r\n";
constexpr qsizetype lineBreakSize = 2;

} // namespace

CatalogueLines::CatalogueLines(const QByteArray &content)
    : m_content(content)
{
}

qsizetype CatalogueLines::count() const
{
    if (m_content.isEmpty())
        return 0;
    const qsizetype breaks = m_content.count(lineBreak);
    // A trailing break adds no line: "a\r\nb" and "a\r\nb\r\n" both count 2.
    return m_content.endsWith(lineBreak) ? breaks : breaks + 1;
}

QString CatalogueLines::next()
{
    if (atEnd())
        return QString();
    const qsizetype end = m_content.indexOf(lineBreak, m_position);
    const qsizetype length = (end < 0 ? m_content.size() : end) - m_position;
    const QString line = decodeWindows1252(QByteArrayView(m_content).sliced(m_position, length));
    // Past the last line this may step two beyond the end, which atEnd still treats as the end.
    m_position += length + lineBreakSize;
    return line;
}
