#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// One day line of a catalogue file.
struct CatalogueDay
{
    // The date field as written, e.g. "2004/11/06W".
    QString DateField;
    // The texts before the first and between the first and second "/", as written.
    QString YearPart;
    QString MonthPart;
    // The date field carries the free-report marker "W".
    bool IsFree = false;
    // The date field without its markers, read year first; invalid when it is no calendar date.
    QDate ReportDate;
    // The report file names of the day, in the order they appear under it.
    QStringList Items;
};
