#include "catalogue/CatalogueTrees.h"

#include "catalogue/CatalogueFormat.h"
#include "catalogue/CatalogueLines.h"
#include "catalogue/ReportKindTable.h"
#include "catalogue/ReportMarks.h"
#include "catalogue/ReportNodeTexts.h"
#include "catalogue/ReportTreeNode.h"
#include "catalogue/ReportTreeSink.h"
#include "platform/LocalFiles.h"
#include "platform/Pump.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/RuntimeError.h"
#include "shell/StatusLine.h"
#include "shell/StatusView.h"

#include <QLocale>

namespace {

// What the archive reading was comparing when it failed: the slot's file name and the day's
// item. Both stay empty when the failure came while no comparison was under way.
struct Comparison
{
    QString slotFileName;
    QString item;
};

// The waits of one reading. Each answers whether the reading goes on: it stops once a newer
// reading of its tree has run during the wait, since the tree then belongs to the newer one.
class ReadingSteps
{
public:
    ReadingSteps(Pump &pump, StatusLine &status, const int &readingsOfTree)
        : m_pump(pump)
        , m_status(status)
        , m_readingsOfTree(readingsOfTree)
        , m_ownReading(readingsOfTree)
    {
    }

    [[nodiscard]] bool pause()
    {
        m_pump.yield();
        return current();
    }

    // Runs pending events whatever the time since the last round: for after a step that is
    // long by itself.
    [[nodiscard]] bool pauseNow()
    {
        m_pump.waitFor(0);
        return current();
    }

    // The status line waits while it tells the user that the connection is gone.
    [[nodiscard]] bool showStatus(StatusKeyword keyword)
    {
        m_status.DisplayStatus(keyword);
        return current();
    }

private:
    bool current() const { return m_ownReading == m_readingsOfTree; }

    Pump &m_pump;
    StatusLine &m_status;
    const int &m_readingsOfTree;
    const int m_ownReading;
};

// Adds a day's reports under its node, yielding before each item, and lists them.
class ReportNodeAdder
{
public:
    // The comparison goes to the reading's error report when it names one.
    ReportNodeAdder(ReadingSteps &steps, ReportTreeSink &sink, int level, QDate day,
                    QList<ReportId> &listed, QHash<ReportId, QString> &titles,
                    Comparison *comparing)
        : m_steps(steps)
        , m_sink(sink)
        , m_level(level)
        , m_day(day)
        , m_listed(listed)
        , m_titles(titles)
        , m_comparing(comparing)
    {
    }

    bool beforeItem() { return m_steps.pause(); }
    void reportFound(const ReportKind &entry)
    {
        // A report is found when the slot's file name is the item's.
        if (m_comparing)
            *m_comparing = { entry.FileName, entry.FileName };
        const ReportId report { m_day, entry.FileName };
        m_sink.addNode(m_level, { entry.Title, ImgNode::Note, {}, report });
        m_listed << report;
        m_titles.insert(report, entry.Title);
        if (m_comparing)
            *m_comparing = {};
    }

private:
    ReadingSteps &m_steps;
    ReportTreeSink &m_sink;
    const int m_level;
    const QDate m_day;
    QList<ReportId> &m_listed;
    QHash<ReportId, QString> &m_titles;
    Comparison *m_comparing;
};

// The file's lines; fails when it cannot be read or has no header line.
CatalogueLines readCatalogue(const LocalFiles &files, const QString &path)
{
    const std::optional<QByteArray> content = files.read(path);
    if (!content)
        throw RuntimeError(files.exists(path) ? ErrorNumbers::PathFileAccessError
                                              : ErrorNumbers::FileNotFound);
    CatalogueLines lines(*content);
    if (lines.atEnd())
        throw RuntimeError(ErrorNumbers::InputPastEndOfFile);
    return lines;
}

} // namespace

CatalogueTrees::CatalogueTrees(ReportKindTable &reportKinds, LocalPaths paths,
                               const LocalFiles &files, Pump &pump, StatusLine &status,
                               ErrorTrap &trap, StatusView &statusView, ReportTreeSink &recent,
                               ReportTreeSink &archive, ReportMarks &marks)
    : m_reportKinds(reportKinds)
    , m_paths(std::move(paths))
    , m_files(files)
    , m_pump(pump)
    , m_status(status)
    , m_trap(trap)
    , m_statusView(statusView)
    , m_recent(recent)
    , m_archive(archive)
    , m_marks(marks)
{
}

void CatalogueTrees::ReadIn7DayMenu()
{
    ++m_recentReadings;
    ReadingSteps steps(m_pump, m_status, m_recentReadings);
    m_trap.trapErrors(QStringLiteral("ReadInRecentMenu"), [&](ErrorLine &) {
        if (!steps.showStatus(StatusKeyword::Recent))
            return;
        m_recent.clear();
        CatalogueLines lines
            = readCatalogue(m_files, m_paths.monitorCopy(MonitorFileNames::Recent));
        const QString header = lines.next();
        if (hasStockAnalysisMarker(header))
            m_recent.addNode(0, { QStringLiteral("Stock Analysis"), ImgNode::RedFolder, {} });
        if (!StoreReportKinds(ReadCatalogueHeader(header), m_reportKinds,
                              [&] { return steps.pause(); }))
            return;
        const QLocale locale;
        QList<ReportId> listed;
        QHash<ReportId, QString> titles;
        while (!lines.atEnd()) {
            if (!steps.pause())
                return;
            const QString line = lines.next();
            if (!steps.pause())
                return;
            const CatalogueDay day = ReadCatalogueDay(line);
            m_recent.addNode(0, ReportNodeTexts::dayNode(day, locale));
            ReportNodeAdder adder(steps, m_recent, 1, day.ReportDate, listed, titles, nullptr);
            if (!ResolveDayReports(day, m_reportKinds, adder))
                return;
        }
        m_marks.catalogueRead(ReadMarks::Catalogue::Recent, listed);
        m_titles[0] = titles;
        m_status.DisplayStatus(StatusKeyword::Idle);
    });
}

void CatalogueTrees::ReadInArchiveMenu()
{
    ++m_archiveReadings;
    ReadingSteps steps(m_pump, m_status, m_archiveReadings);
    Comparison comparing;
    const auto tag = [&comparing] {
        return QStringLiteral("ReadInArchiveMenu\r\nTitle Array: ") + comparing.slotFileName
            + QStringLiteral("\r\nFile Array: ") + comparing.item;
    };
    m_trap.trapErrors(tag, [&](ErrorLine &line) {
        line = 100;
        if (!steps.showStatus(StatusKeyword::Archives))
            return;
        line = 110;
        m_archive.clear();
        // Emptying a tree of the archive's size takes milliseconds by itself: the window gets a
        // round of events before the file is read.
        if (!steps.pauseNow())
            return;
        line = 120;
        CatalogueLines lines
            = readCatalogue(m_files, m_paths.monitorCopy(MonitorFileNames::Archive));
        line = 130;
        const int dayLines = int(lines.count() - 1);
        m_statusView.setProgressMaximum(dayLines);
        line = 140;
        const CatalogueHeader header = ReadCatalogueHeader(lines.next());
        line = 150;
        if (!StoreReportKinds(header, m_reportKinds, [&] { return steps.pause(); }))
            return;
        line = 160;
        const QLocale locale;
        QString previousYear;
        QString previousMonth;
        QList<ReportId> listed;
        QHash<ReportId, QString> titles;
        for (int j = 1; j <= dayLines; ++j) {
            line = 170;
            if (!steps.pause())
                return;
            const CatalogueDay day = ReadCatalogueDay(lines.next());
            line = 180;
            const bool yearAdded = j == 1 || day.YearPart != previousYear;
            if (yearAdded)
                m_archive.addNode(0, ReportNodeTexts::yearNode(day));
            line = 190;
            if (yearAdded || day.MonthPart != previousMonth)
                m_archive.addNode(1, ReportNodeTexts::monthNode(day, locale));
            line = 200;
            previousYear = day.YearPart;
            previousMonth = day.MonthPart;
            line = 210;
            m_archive.addNode(2, ReportNodeTexts::dayNode(day, locale));
            line = 220;
            ReportNodeAdder adder(steps, m_archive, 3, day.ReportDate, listed, titles,
                                  &comparing);
            if (!ResolveDayReports(day, m_reportKinds, adder))
                return;
            line = 230;
            if (!steps.showStatus(StatusKeyword::Archives))
                return;
            m_statusView.setProgressValue(j);
        }
        line = 240;
        m_marks.catalogueRead(ReadMarks::Catalogue::Archive, listed);
        m_titles[1] = titles;
        m_statusView.setProgressVisible(false);
        line = 250;
        m_status.DisplayStatus(StatusKeyword::Idle);
    });
}

QStringList CatalogueTrees::titlesOf(const QList<ReportId> &reports) const
{
    QStringList titles;
    for (const ReportId &report : reports) {
        const QString title = m_titles[0].value(report, m_titles[1].value(report));
        if (!title.isEmpty())
            titles << title;
    }
    return titles;
}
