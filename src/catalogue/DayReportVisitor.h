#pragma once

#include "catalogue/ReportKind.h"

// Follows the resolving of a day's reports step by step; any step may throw to end it.
class DayReportVisitor
{
public:
    virtual ~DayReportVisitor() = default;
    virtual void beforeItem() = 0;
    // Before each of the table's slots is compared with an item naming a report page.
    virtual void beforeComparison() = 0;
    virtual void reportFound(const ReportKind &entry) = 0;
};
