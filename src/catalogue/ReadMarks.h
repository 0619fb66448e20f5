#pragma once

#include "catalogue/ReportId.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <optional>

// Which reports of the two catalogues the user has not read yet. Whatever a catalogue held when
// the marks were started counts as read; a report that appears later is unread until it is
// opened or marked read. Only the days of the recent catalogue are remembered report by report
// (from `floor`, its oldest day, on): anything older was seen when it was recent, so the marks
// stay a few lines long. Every change answers whether the marks changed.
class ReadMarks
{
public:
    enum class Catalogue { Recent, Archive };

    // A whole reading of a catalogue: its reports in the order it lists them.
    bool catalogueRead(Catalogue which, const QList<ReportId> &reports);
    bool markRead(const ReportId &report);
    bool markUnread(const ReportId &report);
    bool markAllRead();

    bool isUnread(const ReportId &report) const { return m_unread.contains(report); }
    int unreadCount() const { return int(m_unread.size()); }
    // The unread report to open next: the recent catalogue's first, then the archive's, newest
    // day first and in the catalogue's order within a day.
    std::optional<ReportId> nextUnread() const;
    // The reports the latest reading that brought any made unread and that are unread still,
    // newest day first: what a new-report alert announces.
    QList<ReportId> arrivals() const;

    // The file's text, and the marks read back from it. Text that is not wholly a marks file
    // gives no marks at all: the next reading then counts as a first one.
    QByteArray toText() const;
    static ReadMarks fromText(const QByteArray &text);

    bool operator==(const ReadMarks &other) const;

private:
    // The report is one the marks have not seen yet.
    bool isNew(const ReportId &report) const;
    // Unread marks of reports that every catalogue read in this run no longer lists go.
    void dropLeftReports();

    // The oldest day of the recent catalogue at its last reading; none before a first reading.
    std::optional<QDate> m_floor;
    // The reports seen from `m_floor` on.
    QSet<ReportId> m_seen;
    QSet<ReportId> m_unread;
    QList<ReportId> m_arrivals;
    // What each catalogue listed at its last reading in this run.
    std::optional<QList<ReportId>> m_listed[2];
};
