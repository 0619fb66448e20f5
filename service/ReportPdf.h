#pragma once

#include "ReportContent.h"

#include <QByteArray>

// The report as a one-page PDF: brand band, title, date, headline, paragraphs, the table of
// figures and the chart, in DejaVu Sans embedded in the file (in the standard Helvetica, named
// only, when DejaVu Sans is not installed).
class ReportPdf
{
public:
    static constexpr const char *RegularFontFile
        = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char *BoldFontFile
        = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    static QByteArray render(const ReportContent &content);
};
