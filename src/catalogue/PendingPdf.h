#pragma once

#include <QString>

// The PDF report last asked for, kept until the reading pane shows it and it has been saved.
struct PendingPdf
{
    // The PDF file's address on the service; empty when no PDF waits to be saved.
    QString Url;
    QString FileName;
    // "YYYY-Mmm-DD".
    QString DateText;
};
