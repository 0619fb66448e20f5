/*
 * Formats check times as fixed-width local timestamps that sort correctly as text.
 */
#include "shell/NextCheckTime.h"

QString nextCheckTime(const QDateTime &now, qint32 delaySeconds)
{
    return checkTimeText(now.addSecs(delaySeconds));
}

QString checkTimeText(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}
