#pragma once

#include "PdfFont.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A small writer of PDF 1.4 documents: A4 pages with text in a regular and a bold font, lines
// and filled rectangles. Coordinates are points from the page's top left corner. Text is
// written in the Windows code page; characters outside it become "?".
class PdfDocument
{
public:
    static constexpr double PageWidth = 595.0;
    static constexpr double PageHeight = 842.0;

    struct Colour
    {
        double red;
        double green;
        double blue;
    };

    PdfDocument(const QString &title, PdfFont regular, PdfFont bold);

    void newPage();
    void text(double x, double y, double size, bool bold, const Colour &colour,
              const QString &text);
    void line(double x1, double y1, double x2, double y2, double width, const Colour &colour);
    void fillRect(double x, double y, double width, double height, const Colour &colour);

    // The width of the text in the font at that size.
    double textWidth(const QString &text, double size, bool bold) const;
    // Breaks the text into lines no wider than width; a single word wider than that keeps a
    // line of its own.
    std::vector<QString> wrap(const QString &text, double size, bool bold, double width) const;

    QByteArray toPdf() const;

private:
    const PdfFont &font(bool bold) const { return bold ? m_bold : m_regular; }

    QString m_title;
    PdfFont m_regular;
    PdfFont m_bold;
    // The codes that the text of each font uses.
    PdfFont::Codes m_regularCodes;
    PdfFont::Codes m_boldCodes;
    std::vector<QByteArray> m_pages;
};
