#pragma once

#include "catalogue/CatalogueDay.h"
#include "catalogue/CatalogueHeader.h"
#include "catalogue/ReportKind.h"
#include "catalogue/ReportKindTable.h"

#include <QList>
#include <QStringList>
#include <functional>

// The catalogue files: a header line naming the report kinds, then one line per day, fields
// separated by "||", lines by CR LF. Failures are run-time errors; callers keep what they stored
// and built before one.

// A date written year first: four digits, "/", month, "/", day, e.g. 2004/11/05. Invalid when
// the text is no calendar date.
QDate readCatalogueDate(QStringView text);

// Whether the line carries the stock-analysis marker anywhere.
bool hasStockAnalysisMarker(const QString &line);

// Fails when a kind field has no comma.
CatalogueHeader ReadCatalogueHeader(const QString &line);

// The kind at header position i goes to slot i. Fails when the header holds more kinds than
// the table has slots, after filling the slots it has. The hook runs before each kind is stored
// and answers whether to go on; false when it stopped the storing.
bool StoreReportKinds(const CatalogueHeader &header, ReportKindTable &table,
                      const std::function<bool()> &beforeEachKind = {});

// Fails on an empty line and on a date field without a month part.
CatalogueDay ReadCatalogueDay(const QString &line);

// Whether a day's item names a report page, and so is looked up in the report-kind table.
bool namesReportPage(const QString &item);

// For each item naming a report page, one entry per slot holding that file name exactly, in
// item order and then slot order.
QList<ReportKind> ResolveDayReports(const CatalogueDay &day, const ReportKindTable &table);

// The same, step by step: `steps` has beforeItem(), which answers whether to go on, and
// reportFound(entry). The resolving ends as soon as beforeItem() says no, and then returns false.
// Each item is looked up in the table as it stands before that item.
template<typename Steps>
bool ResolveDayReports(const CatalogueDay &day, const ReportKindTable &table, Steps &steps)
{
    for (const QString &item : day.Items) {
        if (!steps.beforeItem())
            return false;
        if (!namesReportPage(item))
            continue;
        const QList<int> slots = table.slotsNamed(item);
        for (const int slot : slots)
            steps.reportFound(ReportKind { item, table.slot(slot)->Title });
    }
    return true;
}
