#pragma once

#include <QDateTime>
#include <QString>

// The local time `delaySeconds` after `now`, as "yyyymmddhhmmss".
QString nextCheckTime(const QDateTime &now, qint32 delaySeconds);

// `when` in the same fixed-width form, so that the two compare correctly as text.
QString checkTimeText(const QDateTime &when);
