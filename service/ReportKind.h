#pragma once

#include <QString>

#include <vector>

// A kind of report: the name of its page file on the service and its title. A title holds no
// comma, since the catalogue cuts a kind's field at the first one.
struct ReportKind
{
    QString fileName;
    QString title;
};

// The kinds every catalogue offers, in header order. The first is published each weekday
// morning, the last is the free weekend report.
const std::vector<ReportKind> &standardReportKinds();
