#pragma once

#include <QString>
#include <QUrl>

// The address an error report is sent to: the service's error sink (`sinkAddress`) with the subject
// (naming the routine of the last error), the report in HTML form, the fixed mail format and the
// user's e-mail address as query fields, in that order. Every value travels percent-encoded as
// UTF-8, so that "&", "#", "+", "%" and any other character arrive as they stand.
QUrl BuildErrorReportUrl(const QString &sinkAddress, const QString &routineTag,
                         const QString &htmlMessage, const QString &emailAddress);
