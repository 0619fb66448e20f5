#pragma once

#include <QByteArray>
#include <QString>

// The lines of a catalogue file, cut at CR LF and decoded as they are read, so that a large file
// costs no more up front than finding its line breaks. One line break after the last line ends
// the file; an empty file has no lines.
class CatalogueLines
{
public:
    explicit CatalogueLines(const QByteArray &content);

    // All lines, the header included.
    qsizetype count() const;
    bool atEnd() const { return m_position >= m_content.size(); }
    // The next line, without its line break; empty at the end.
    QString next();

private:
    QByteArray m_content;
    qsizetype m_position = 0;
};
