#pragma once

#include <QString>

class QUrl;

// The page the embedded browser shows when a service cannot be reached at all. Its text holds
// "The page cannot be displayed" and "Cannot find server", which the reading pane looks for
// before it falls back to the local offline page.
QString browserErrorPage(const QUrl &address, const QString &reason);
