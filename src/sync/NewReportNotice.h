#pragma once

// How the user learns that new reports came, as the new-report check tells it.
class NewReportNotice
{
public:
    virtual ~NewReportNotice() = default;

    // Called once for each change of the catalogues that was applied; returns at once.
    virtual void tellNewReports() = 0;
};
