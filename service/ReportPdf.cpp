/*
 * Lays out the one-page PDF of a report from top to bottom: a brand band, the wrapped title, date,
 * headline and paragraphs, the table of figures, the line chart and a footer. y grows down the
 * page, and each block starts where the last one ended.
 */
#include "ReportPdf.h"

#include "PdfDocument.h"

#include <algorithm>

namespace {

constexpr PdfDocument::Colour Ink {0.13, 0.13, 0.13};
constexpr PdfDocument::Colour Grey {0.30, 0.30, 0.30};
constexpr PdfDocument::Colour Light {0.63, 0.63, 0.63};
constexpr PdfDocument::Colour Orange {1.0, 0.47, 0.0};
constexpr PdfDocument::Colour White {1.0, 1.0, 1.0};
constexpr PdfDocument::Colour Up {0.11, 0.50, 0.23};
constexpr PdfDocument::Colour Down {0.70, 0.15, 0.12};
constexpr double Left = 56;
constexpr double Right = PdfDocument::PageWidth - 56;

// DejaVu Sans, read once; the standard font stands in where it is not installed.
const PdfFont &font(bool bold)
{
    // Both faces load on the first call, whichever one is asked for, and are kept for the life of
    // the program.
    static const PdfFont regular
        = PdfFont::load(QString::fromLatin1(ReportPdf::RegularFontFile), false);
    static const PdfFont boldFont
        = PdfFont::load(QString::fromLatin1(ReportPdf::BoldFontFile), true);
    return bold ? boldFont : regular;
}

// Writes the text in lines that fit between the margins; gives the place below the last line.
double writeWrapped(PdfDocument &pdf, double y, double size, bool bold,
                    const PdfDocument::Colour &colour, const QString &text, double lineHeight)
{
    // Lines come from the document's own wrapping at the given size and weight, over the width
    // between the margins.
    for (const QString &line : pdf.wrap(text, size, bold, Right - Left)) {
        pdf.text(Left, y, size, bold, colour, line);
        y += lineHeight;
    }
    return y;
}

void drawChart(PdfDocument &pdf, const ReportContent &content, double top)
{
    constexpr double Height = 150;
    pdf.text(Left, top + 10, 10, false, Grey, content.chartCaption);
    // The plot spans 150 units below a 20-unit caption band; the points sit 8 units inside its top
    // and bottom and 5 inside its sides.
    const double base = top + 20 + Height;
    pdf.line(Left, top + 20, Left, base, 0.8, Light);
    pdf.line(Left, base, Right, base, 0.8, Light);
    const auto [lowest, highest] = std::minmax_element(content.chart.begin(), content.chart.end());
    // As in the page's chart, the span floor keeps a flat series from dividing by zero; the series
    // must not be empty.
    const double span = std::max(*highest - *lowest, 1e-9);
    const double step = (Right - Left - 10) / std::max<std::size_t>(content.chart.size() - 1, 1);
    // One segment joins each point to the one before, so 20 points draw 19 segments.
    for (std::size_t i = 1; i < content.chart.size(); ++i) {
        const auto y = [&](std::size_t j) {
            return base - 8 - (content.chart[j] - *lowest) / span * (Height - 16);
        };
        pdf.line(Left + 5 + step * static_cast<double>(i - 1), y(i - 1),
                 Left + 5 + step * static_cast<double>(i), y(i), 1.8, Orange);
    }
}

} // namespace

QByteArray ReportPdf::render(const ReportContent &content)
{
    PdfDocument pdf(content.title, font(false), font(true));
    pdf.newPage();
    pdf.fillRect(0, 0, PdfDocument::PageWidth, 56, Grey);
    pdf.fillRect(0, 56, PdfDocument::PageWidth, 4, Orange);
    pdf.text(Left, 36, 20, true, White, QStringLiteral("MARAVEL"));
    pdf.text(Right - 120, 36, 10, false, White, QStringLiteral("Market Reports"));

    // The title's last line step of 26 is shortened by 6 to bring the date closer.
    double y = writeWrapped(pdf, 100, 22, true, Ink, content.title, 26) - 6;
    pdf.text(Left, y, 11, false, Light, content.dateText());
    y += 28;
    y = writeWrapped(pdf, y, 13, true, Orange, content.headline, 17) + 9;
    for (const QString &paragraph : content.paragraphs)
        y = writeWrapped(pdf, y, 11, false, Ink, paragraph, 15) + 6;

    y += 10;
    // A 20-unit header bar comes first, then one 20-unit row per figure, each text baseline 14
    // below its row's top.
    pdf.fillRect(Left, y, Right - Left, 20, Light);
    pdf.text(Left + 8, y + 14, 10, true, White, QStringLiteral("Instrument"));
    pdf.text(Right - 200, y + 14, 10, true, White, QStringLiteral("Close"));
    pdf.text(Right - 80, y + 14, 10, true, White, QStringLiteral("Change"));
    y += 20;
    for (const ReportContent::Figure &figure : content.figures) {
        const bool up = figure.changePercent >= 0;
        pdf.text(Left + 8, y + 14, 10, false, Ink, figure.instrument);
        pdf.text(Right - 200, y + 14, 10, false, Ink, QString::number(figure.close, 'f', 2));
        pdf.text(Right - 80, y + 14, 10, false, up ? Up : Down,
                 (up ? QStringLiteral("+") : QString()) + QString::number(figure.changePercent, 'f', 2)
                     + QLatin1Char('%'));
        pdf.line(Left, y + 20, Right, y + 20, 0.5, Light);
        y += 20;
    }
    // The chart follows 20 units under the table; all blocks go on the single page opened above.
    drawChart(pdf, content, y + 20);
    pdf.text(Left, PdfDocument::PageHeight - 30, 8, false, Light,
             QStringLiteral("Maravel demo service. Generated for demonstration; not investment "
                            "advice."));
    return pdf.toPdf();
}
