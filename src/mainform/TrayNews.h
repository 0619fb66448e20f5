#pragma once

#include <QString>

// What the tray icon tells of the unread reports: a count after its tooltip and a badge on the
// icon, both empty while none is unread.
struct TrayNews
{
    // "1 new report", "2 new reports".
    QString Count;
    // The count, or "99+" above 99: the badge has room for three characters.
    QString Badge;

    static TrayNews forUnread(int unread);
};

inline bool operator==(const TrayNews &a, const TrayNews &b)
{
    return a.Count == b.Count && a.Badge == b.Badge;
}
