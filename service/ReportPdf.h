#pragma once

#include "ReportContent.h"

#include <QByteArray>

// The report as a one-page PDF: brand band, title, date, headline, paragraphs, the table of
// figures and the chart.
class ReportPdf
{
public:
    static QByteArray render(const ReportContent &content);
};
