/*
 * Turns a ReportContent into the report page. figureRows writes the table rows, chart draws the
 * closing levels as an inline SVG polyline scaled to a fixed 640 by 240 box, and render escapes
 * the texts and joins them with the PDF link inside HtmlPage's frame.
 */
#include "ReportHtml.h"

#include "HtmlPage.h"

#include <algorithm>

namespace {

constexpr double Width = 640;
constexpr double Height = 240;
constexpr double Margin = 40;

QString figureRows(const ReportContent &content)
{
    QString rows;
    for (const ReportContent::Figure &figure : content.figures) {
        // A zero change counts as up; the plus sign is added by hand because negative numbers
        // already carry their minus, e.g. 0.5 gives "+0.50%" and -1.2 gives "-1.20%".
        const bool up = figure.changePercent >= 0;
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td class=\"%3\">%4%5%</td></tr>\n")
                    .arg(HtmlPage::escape(figure.instrument),
                         QString::number(figure.close, 'f', 2),
                         up ? QStringLiteral("up") : QStringLiteral("down"),
                         up ? QStringLiteral("+") : QString(),
                         QString::number(figure.changePercent, 'f', 2));
    }
    return rows;
}

} // namespace

QString ReportHtml::chart(const ReportContent &content)
{
    // The chart must not be empty, since both extremes are dereferenced; make always gives 20
    // points.
    const auto [lowest, highest] = std::minmax_element(content.chart.begin(), content.chart.end());
    const double low = *lowest;
    // The floor on the span keeps a flat series from dividing by zero; such a series then lies
    // along the bottom.
    const double span = std::max(*highest - low, 1e-9);
    // With 20 points the step is (640 - 80) / 19, about 29.5; a single point keeps the divisor at
    // 1.
    const double step = (Width - 2 * Margin) / std::max<std::size_t>(content.chart.size() - 1, 1);

    QString points;
    for (std::size_t i = 0; i < content.chart.size(); ++i) {
        const double x = Margin + step * static_cast<double>(i);
        // SVG y grows downwards, so the lowest close lands at 200 and the highest at 40, inside
        // the margins.
        const double y = Height - Margin - (content.chart[i] - low) / span * (Height - 2 * Margin);
        points += QStringLiteral("%1,%2 ").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
    }
    // The axes meet at (40, 200); the highest value is labelled near the top and the lowest at the
    // base line.
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
               "viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%3\">\n"
               "<rect width=\"%1\" height=\"%2\" fill=\"#fafafa\" stroke=\"#ddd\"/>\n"
               "<line x1=\"%4\" y1=\"%5\" x2=\"%6\" y2=\"%5\" stroke=\"#999\"/>\n"
               "<line x1=\"%4\" y1=\"%4\" x2=\"%4\" y2=\"%5\" stroke=\"#999\"/>\n"
               "<text x=\"%4\" y=\"24\" font-size=\"12\" fill=\"#555\">%3</text>\n"
               "<text x=\"4\" y=\"%7\" font-size=\"10\" fill=\"#777\">%8</text>\n"
               "<text x=\"4\" y=\"%5\" font-size=\"10\" fill=\"#777\">%9</text>\n")
               .arg(Width)
               .arg(Height)
               .arg(HtmlPage::escape(content.chartCaption))
               .arg(Margin)
               .arg(Height - Margin)
               .arg(Width - Margin)
               .arg(Margin + 4)
               .arg(QString::number(*highest, 'g', 5))
               .arg(QString::number(low, 'g', 5))
        + QStringLiteral("<polyline fill=\"none\" stroke=\"#ff7901\" stroke-width=\"2.5\" "
                         "points=\"%1\"/>\n</svg>")
              .arg(points.trimmed());
}

std::string ReportHtml::render(const ReportContent &content, const QString &pdfAddress)
{
    QString body = QStringLiteral("<h1>%1</h1>\n<p class=\"date\">%2</p>\n"
                                  "<p class=\"headline\">%3</p>\n")
                       .arg(HtmlPage::escape(content.title), content.dateText(),
                            HtmlPage::escape(content.headline));
    for (const QString &paragraph : content.paragraphs)
        body += QStringLiteral("<p>%1</p>\n").arg(HtmlPage::escape(paragraph));
    body += QStringLiteral("<table>\n<tr><th>Instrument</th><th>Close</th><th>Change</th></tr>\n"
                           "%1</table>\n<figure>%2</figure>\n"
                           "<p><a href=\"%3\">This report as PDF</a></p>\n")
                .arg(figureRows(content), chart(content), HtmlPage::escape(pdfAddress));
    return HtmlPage::render(content.title, body);
}
