#pragma once

// The alert window that tells of new reports, as the new-report check asks for it.
class NewReportAlert
{
public:
    virtual ~NewReportAlert() = default;

    // Shows `MSNPopup` and returns at once. A popup still open is only made visible again: its
    // slide goes on where it is.
    virtual void showMSNPopup() = 0;
};
