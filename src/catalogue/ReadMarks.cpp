/*
 * Keeps the unread marks across catalogue readings and writes them to and from a small text file.
 * catalogueRead is the only place new reports become unread: it compares each reading with the
 * floor and the seen set, moves the floor on a recent reading, and records what each catalogue
 * listed so that dropLeftReports can clear the marks of reports gone from both. The text form is a
 * heading line, an optional floor line, then one tab-separated line per seen or unread report.
 */
#include "catalogue/ReadMarks.h"

#include <QList>
#include <algorithm>

namespace {

const QByteArray heading = QByteArrayLiteral("Orvane read marks 1");
const QByteArray floorWord = QByteArrayLiteral("floor");
const QByteArray seenWord = QByteArrayLiteral("seen");
const QByteArray unreadWord = QByteArrayLiteral("unread");
const QString dayFormat = QStringLiteral("yyyy-MM-dd");

QByteArray dayText(QDate day)
{
    return day.toString(dayFormat).toLatin1();
}

// Reports sorted by the day they are listed under, newest first, keeping the list's order
// within a day.
QList<ReportId> newestFirst(QList<ReportId> reports)
{
    std::stable_sort(reports.begin(), reports.end(),
                     [](const ReportId &a, const ReportId &b) { return a.Day > b.Day; });
    return reports;
}

} // namespace

bool ReadMarks::isNew(const ReportId &report) const
{
    // With no floor, before any recent reading, nothing is new, which is how a first reading
    // counts everything as read; below the floor a report is old and never new.
    return m_floor && report.Day >= *m_floor && !m_seen.contains(report);
}

bool ReadMarks::catalogueRead(Catalogue which, const QList<ReportId> &reports)
{
    // These snapshots let the return value say whether any part that the text file keeps has
    // changed.
    const QSet<ReportId> unreadBefore = m_unread;
    const std::optional<QDate> floorBefore = m_floor;
    const QSet<ReportId> seenBefore = m_seen;
    QList<ReportId> listed;
    QList<ReportId> arrivals;
    for (const ReportId &report : reports) {
        if (!report.isValid())
            continue;
        listed << report;
        if (isNew(report)) {
            m_unread.insert(report);
            arrivals << report;
        }
    }
    // A reading with no arrivals keeps the earlier arrivals list.
    if (!arrivals.isEmpty())
        m_arrivals = newestFirst(arrivals);
    if (which == Catalogue::Recent && !listed.isEmpty()) {
        const auto oldest
            = std::min_element(listed.cbegin(), listed.cend(),
                               [](const ReportId &a, const ReportId &b) { return a.Day < b.Day; });
        // E.g. a recent reading listing 11-03 to 11-09 moves the floor to 11-03, and the seen
        // entries of 11-01 and 11-02 are dropped below.
        m_floor = oldest->Day;
    }
    if (m_floor) {
        m_seen.removeIf([this](const ReportId &report) { return report.Day < *m_floor; });
        // Archive reports on or after the floor are marked seen here too.
        for (const ReportId &report : std::as_const(listed)) {
            if (report.Day >= *m_floor)
                m_seen.insert(report);
        }
    }
    m_listed[int(which)] = listed;
    dropLeftReports();
    return m_unread != unreadBefore || m_floor != floorBefore || m_seen != seenBefore;
}

void ReadMarks::dropLeftReports()
{
    m_unread.removeIf([this](const ReportId &report) {
        // A catalogue not read yet in this run keeps every mark, so a report goes only once both
        // catalogues have been read and neither lists it.
        for (const std::optional<QList<ReportId>> &listed : m_listed) {
            if (!listed || listed->contains(report))
                return false;
        }
        return true;
    });
}

bool ReadMarks::markRead(const ReportId &report)
{
    return m_unread.remove(report);
}

bool ReadMarks::markUnread(const ReportId &report)
{
    if (!report.isValid() || m_unread.contains(report))
        return false;
    m_unread.insert(report);
    return true;
}

bool ReadMarks::markAllRead()
{
    if (m_unread.isEmpty())
        return false;
    m_unread.clear();
    return true;
}

std::optional<ReportId> ReadMarks::nextUnread() const
{
    QList<ReportId> order;
    for (const std::optional<QList<ReportId>> &listed : m_listed) {
        // A report may appear twice in the order; the first unread one found wins.
        if (listed)
            order += newestFirst(*listed);
    }
    // Marks kept from an earlier run for a catalogue not read again yet come last.
    order += newestFirst(m_unread.values());
    for (const ReportId &report : std::as_const(order)) {
        if (m_unread.contains(report))
            return report;
    }
    return std::nullopt;
}

QList<ReportId> ReadMarks::arrivals() const
{
    QList<ReportId> unread;
    for (const ReportId &report : m_arrivals) {
        if (m_unread.contains(report))
            unread << report;
    }
    return unread;
}

QByteArray ReadMarks::toText() const
{
    QByteArray text = heading + "\n";
    if (m_floor)
        text += floorWord + '\t' + dayText(*m_floor) + '\n';
    const auto addReports = [&text](const QByteArray &word, const QSet<ReportId> &reports) {
        // A set has no order of its own: sorted, the same marks always give the same file.
        QList<ReportId> sorted = reports.values();
        std::sort(sorted.begin(), sorted.end(), [](const ReportId &a, const ReportId &b) {
            return a.Day != b.Day ? a.Day > b.Day : a.FileName < b.FileName;
        });
        for (const ReportId &report : std::as_const(sorted))
            text += word + '\t' + dayText(report.Day) + '\t' + report.FileName.toUtf8() + '\n';
    };
    addReports(seenWord, m_seen);
    addReports(unreadWord, m_unread);
    return text;
}

ReadMarks ReadMarks::fromText(const QByteArray &text)
{
    ReadMarks marks;
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != heading)
        return {};
    // The final newline leaves an empty last piece, which is dropped here; any other empty line
    // fails the date check.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QByteArray &line : std::as_const(lines)) {
        const QList<QByteArray> fields = line.split('\t');
        const QDate day = fields.size() >= 2
            ? QDate::fromString(QString::fromLatin1(fields.at(1)), dayFormat)
            : QDate();
        if (!day.isValid())
            return {};
        // Only the first floor line is taken; a second one has two fields and so fails the
        // three-field check below.
        if (fields.size() == 2 && fields.at(0) == floorWord && !marks.m_floor) {
            marks.m_floor = day;
            continue;
        }
        const ReportId report { day, QString::fromUtf8(fields.value(2)) };
        if (fields.size() != 3 || !report.isValid())
            return {};
        if (fields.at(0) == seenWord)
            marks.m_seen.insert(report);
        else if (fields.at(0) == unreadWord)
            marks.m_unread.insert(report);
        else
            return {};
    }
    // Seen reports only mean something above a floor.
    if (!marks.m_floor && !marks.m_seen.isEmpty())
        return {};
    return marks;
}

bool ReadMarks::operator==(const ReadMarks &other) const
{
    // Arrivals and this run's listings are not compared, only what the text file holds.
    return m_floor == other.m_floor && m_seen == other.m_seen && m_unread == other.m_unread;
}
