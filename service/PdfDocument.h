#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A small writer of PDF 1.4 documents: A4 pages with text in the standard Helvetica fonts,
// lines and filled rectangles. Coordinates are points from the page's top left corner. Text is
// written in the Windows code page of the standard fonts; characters outside it become "?".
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

    explicit PdfDocument(const QString &title);

    void newPage();
    void text(double x, double y, double size, bool bold, const Colour &colour,
              const QString &text);
    void line(double x1, double y1, double x2, double y2, double width, const Colour &colour);
    void fillRect(double x, double y, double width, double height, const Colour &colour);

    // The width of the text in the regular font at that size.
    static double textWidth(const QString &text, double size);
    // Breaks the text into lines no wider than width.
    static std::vector<QString> wrap(const QString &text, double size, double width);

    QByteArray toPdf() const;

private:
    QString m_title;
    std::vector<QByteArray> m_pages;
};
