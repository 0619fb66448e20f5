#pragma once

#include <QString>

class QLocale;
struct CatalogueDay;
struct ReportTreeNode;

// How days and months are written in the report trees, with the locale's day and month names.
// Opening a report reads these texts back, so both use the patterns below.
namespace ReportNodeTexts {

// "dddd dd mmmm, yyyy", e.g. "Friday 05 November, 2004".
inline const QString regularDayPattern = QStringLiteral("dddd dd MMMM, yyyy");
// "Free Reports (" + "dd-mmm-yy" + ")", e.g. "Free Reports (05-Nov-04)".
inline const QString freeDayPrefix = QStringLiteral("Free Reports (");
inline const QString freeDayPattern = QStringLiteral("dd-MMM-yy");
inline const QString freeDaySuffix = QStringLiteral(")");

// A date field that is no calendar date shows as written.
ReportTreeNode dayNode(const CatalogueDay &day, const QLocale &locale);
// The full name of the day's month; a year and month that make no date show the month as
// written.
ReportTreeNode monthNode(const CatalogueDay &day, const QLocale &locale);
ReportTreeNode yearNode(const CatalogueDay &day);

// What a screen reader reads for a node: a report with the day it sits under, since the same
// title comes back under every day; any other node as shown.
QString spokenText(const ReportTreeNode &node, const QString &parentText);

} // namespace ReportNodeTexts
