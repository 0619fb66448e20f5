#pragma once

#include <QStringList>

// The lines a desktop notice of new reports shows under its summary: the new reports' titles, at
// most three, then how many more there are.
QString alertNoticeBody(const QStringList &titles);
