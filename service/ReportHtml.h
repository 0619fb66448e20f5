#pragma once

#include "ReportContent.h"

#include <string>

// The report page: title, date, headline, paragraphs, a table of figures and the chart drawn as
// inline SVG, in the service's frame.
class ReportHtml
{
public:
    static std::string render(const ReportContent &content, const QString &pdfAddress);
    // The chart as an SVG element.
    static QString chart(const ReportContent &content);
};
