#pragma once

#include <QString>

// The last error reported through the error trap, read by the error report window.
struct ErrorRecord
{
    qint32 LastErrorLine = 0;
    QString LastErrorDescription;
    qint32 LastErrorNumber = 0;
    QString LastErrorRoutine;
};
