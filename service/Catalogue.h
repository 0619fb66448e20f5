#pragma once

#include "ReportKind.h"
#include "ServedFile.h"

#include <QDate>

#include <map>
#include <mutex>
#include <optional>
#include <vector>

// The generated catalogue around today's date: the recent file (today and the six days before,
// newest first, a Saturday marked as a free day) and the archive file (the weekdays of the years
// before that, newest first). Both are rebuilt when the date changes or a report is published;
// a file's time of last change moves forward whenever its text changes.
class Catalogue
{
public:
    explicit Catalogue(int archiveYears = 3);

    ServedFile recent();
    ServedFile archive();

    struct Publication
    {
        QDate date;
        ReportKind kind;
    };
    // Adds the next report to today's day: the standard kinds not yet published today, then
    // numbered market flashes. Nothing once the header has no room for another kind.
    std::optional<Publication> publish();

    static constexpr int MaxKinds = 99;

private:
    void refresh();
    std::vector<QString> reportsOn(const QDate &date) const;
    QByteArray header(const char *marker) const;
    QByteArray dayLine(const QDate &date) const;

    const int m_archiveYears;
    std::mutex m_mutex;
    QDate m_today;
    std::vector<ReportKind> m_kinds;
    std::map<QDate, std::vector<QString>> m_published;
    int m_flashCount = 0;
    ServedFile m_recent;
    ServedFile m_archive;
};
