#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// A report's date as the service's folders name it: the year in four digits, the English
// abbreviated month name and the day in two digits.
struct ReportDate
{
    QString YYYY;
    QString Mmm;
    QString DD;

    // "YYYY-Mmm-DD", as saved PDF names carry it.
    QString dashed() const;
    // The calendar day; invalid when the texts name none.
    QDate day() const;
};

// The date of the day a report node belongs to, read back from the node's full path in either
// tree: a regular day's text ("Friday 05 November, 2004") or a free day's ("Free Reports
// (06-Nov-04)", two-digit years from 1930 to 2029). The texts are read in `displayLanguage`, the
// language the trees were written in. Fails with a type mismatch when no date can be read.
ReportDate RecoverReportDate(const QString &fullPath, const QLocale &displayLanguage);
