#pragma once

#include <QString>

// A report the service publishes: its page file on the service and the title shown for it.
struct ReportKind
{
    QString FileName;
    QString Title;
};

inline bool operator==(const ReportKind &a, const ReportKind &b)
{
    return a.FileName == b.FileName && a.Title == b.Title;
}
