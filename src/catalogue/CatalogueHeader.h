#pragma once

#include "catalogue/ReportKind.h"

#include <QList>

// What the first line of a catalogue file says.
struct CatalogueHeader
{
    bool HasStockAnalysis = false;
    // In header order; the first kind belongs to slot 1 of the report-kind table.
    QList<ReportKind> Kinds;
};
