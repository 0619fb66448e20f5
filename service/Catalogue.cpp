/*
 * Builds the two catalogue texts that clients download: a recent file for today and the six days
 * before, and an archive of older weekdays going back the configured number of years. Each public
 * method takes the mutex and first rebuilds both texts when the calendar day has changed; the
 * private helpers expect that lock to be held already. A day's report list comes from its weekday
 * and its Julian day number, plus whatever publish has added for that date.
 */
#include "Catalogue.h"

#include <algorithm>

namespace {

// Indexes into m_kinds, with the desk reports at 1 to 5 between morning and closing;
// standardReportKinds() must give at least eight kinds for these indexes to hold.
constexpr int MorningKind = 0;
constexpr int ClosingKind = 6;
constexpr int WeekendKind = 7;
constexpr int RecentDays = 7;

bool isFreeDay(const QDate &date)
{
    return date.dayOfWeek() == Qt::Saturday;
}

} // namespace

Catalogue::Catalogue(int archiveYears)
    : m_archiveYears(archiveYears)
    , m_kinds(standardReportKinds())
{
}

ServedFile Catalogue::recent()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // m_today starts as an invalid date, so the first call always builds both texts.
    if (m_today != QDate::currentDate())
        refresh();
    return m_recent;
}

ServedFile Catalogue::archive()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_today != QDate::currentDate())
        refresh();
    return m_archive;
}

std::optional<Catalogue::Publication> Catalogue::publish()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_today != QDate::currentDate())
        refresh();
    // On a weekday, today lists only the morning report plus published files, so the loop takes
    // the lowest standard kind still missing.
    const std::vector<QString> today = reportsOn(m_today);
    const auto isListed = [&today](const ReportKind &kind) {
        return std::find(today.begin(), today.end(), kind.fileName) != today.end();
    };
    std::optional<ReportKind> next;
    for (int i = MorningKind; i <= ClosingKind && !next; ++i) {
        if (!isListed(m_kinds[static_cast<std::size_t>(i)]))
            next = m_kinds[static_cast<std::size_t>(i)];
    }
    if (!next) {
        // Flash kinds stay in m_kinds for good, so once it holds MaxKinds entries every later call
        // returns nothing.
        if (m_kinds.size() >= MaxKinds)
            return std::nullopt;
        ++m_flashCount;
        next = ReportKind {QStringLiteral("flash%1.asp").arg(m_flashCount),
                           QStringLiteral("Market Flash %1").arg(m_flashCount)};
        m_kinds.push_back(*next);
    }
    m_published[m_today].push_back(next->fileName);
    refresh();
    return Publication {m_today, *next};
}

void Catalogue::refresh()
{
    m_today = QDate::currentDate();

    QByteArray recent = header("STOCK_ANALYSIS");
    for (int back = 0; back < RecentDays; ++back)
        recent += dayLine(m_today.addDays(-back));
    replaceContent(m_recent, recent);

    QByteArray archive = header("ARCHIVE");
    const QDate oldest = m_today.addYears(-m_archiveYears);
    // Starts at the eighth day back and stops short of the date archiveYears earlier; Saturdays
    // and Sundays are skipped here even when something was published on them.
    for (QDate day = m_today.addDays(-RecentDays); day > oldest; day = day.addDays(-1)) {
        if (day.dayOfWeek() <= Qt::Friday)
            archive += dayLine(day);
    }
    // The archive's reader takes a line break after the last line for an empty day.
    archive.chop(2);
    replaceContent(m_archive, archive);
}

std::vector<QString> Catalogue::reportsOn(const QDate &date) const
{
    std::vector<QString> reports;
    const auto kind = [this](int index) { return m_kinds[static_cast<std::size_t>(index)].fileName; };
    if (isFreeDay(date)) {
        reports.push_back(kind(WeekendKind));
    } else if (date.dayOfWeek() <= Qt::Friday) {
        reports.push_back(kind(MorningKind));
        if (date < m_today) {
            // Two of the five desk reports, chosen by the date so that a day always reads alike.
            const auto day = static_cast<int>(date.toJulianDay() % 20);
            const int first = day % 5;
            // Example: a Julian day leaving 13 gives first 3 and second (3 + 1 + 2) % 5 = 1, so
            // kinds 2 and 4. The step lies between 1 and 4, so the two desk reports always differ.
            const int second = (first + 1 + day / 5) % 5;
            reports.push_back(kind(1 + std::min(first, second)));
            reports.push_back(kind(1 + std::max(first, second)));
            reports.push_back(kind(ClosingKind));
        }
    }
    // Published files follow the standard ones in publishing order, without repeats.
    if (const auto published = m_published.find(date); published != m_published.end()) {
        for (const QString &fileName : published->second) {
            if (std::find(reports.begin(), reports.end(), fileName) == reports.end())
                reports.push_back(fileName);
        }
    }
    return reports;
}

QByteArray Catalogue::header(const char *marker) const
{
    QByteArray line = QByteArray(marker) + "||";
    for (const ReportKind &kind : m_kinds)
        line += kind.fileName.toLatin1() + ',' + kind.title.toLatin1() + "||";
    return line + "\r\n";
}

QByteArray Catalogue::dayLine(const QDate &date) const
{
    const std::vector<QString> reports = reportsOn(date);
    // A day with no reports gets no line, rather than a bare date.
    if (reports.empty())
        return {};
    QByteArray line = date.toString(QStringLiteral("yyyy/MM/dd")).toLatin1();
    if (isFreeDay(date))
        line += 'W';
    line += "||";
    for (const QString &fileName : reports)
        line += fileName.toLatin1() + "||";
    return line + "\r\n";
}
