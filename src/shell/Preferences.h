#pragma once

#include <QString>

// The in-memory copy of the "Options" section, read at start-up and by the Options dialog.
struct Preferences
{
    bool RunInTaskbarMinimized = false;
    bool MinimizeOnStartUp = false;
    bool ViewAsPDF = false;
    bool ViewAsHTML = false;
    bool FullScreenOnStartUp = false;
    qint32 DelayTime = 0;
    QString PDFDownloadPath;
    bool PlayNewReportSound = false;
    bool DisplayNewReportPopUp = false;
    bool AutomaticDownloadPDF = false;
    bool NewVersionUpgrade = false;
    // Local time of the next new-report check, "yyyymmddhhmmss", compared as text.
    QString NextCheckTime;
};
