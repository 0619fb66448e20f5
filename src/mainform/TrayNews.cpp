/*
 * Builds the tray's unread text: 150 unread gives "150 new reports" and badge "99+"; zero or fewer
 * gives both empty.
 */
#include "mainform/TrayNews.h"

TrayNews TrayNews::forUnread(int unread)
{
    if (unread <= 0)
        return {};
    const QString count = unread == 1 ? QStringLiteral("1 new report")
                                      : QStringLiteral("%1 new reports").arg(unread);
    return { count, unread > 99 ? QStringLiteral("99+") : QString::number(unread) };
}
