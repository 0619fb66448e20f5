#include "catalogue/CatalogueTrees.h"

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueFormat.h"
#include "catalogue/CatalogueLines.h"
#include "catalogue/ReportNodeTexts.h"
#include "catalogue/ReportTreeNode.h"
#include "catalogue/ReportTreeSink.h"
#include "platform/LocalFiles.h"
#include "platform/Pump.h"
#include "shell/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/RuntimeError.h"
#include "shell/StatusLine.h"
#include "shell/StatusView.h"

#include <QLocale>

namespace {

constexpr int fileNotFound = 53;
constexpr int inputPastEndOfFile = 62;
constexpr int pathFileAccessError = 75;

struct Superseded
{
};

// What the archive reading was comparing when it failed: the slot's file name and the day's
// item. Both stay empty when the failure came while no comparison was under way.
struct Comparison
{
    QString slotFileName;
    QString item;
};

// The waits of one reading. After each, the reading stops if a newer one of its tree has run.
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

    void pause()
    {
        m_pump.yield();
        stopIfSuperseded();
    }

    // The status line waits while it tells the user that the connection is gone.
    void showStatus(const QString &keyword)
    {
        m_status.DisplayStatus(keyword);
        stopIfSuperseded();
    }

private:
    void stopIfSuperseded() const
    {
        if (m_ownReading != m_readingsOfTree)
            throw Superseded{};
    }

    Pump &m_pump;
    StatusLine &m_status;
    const int &m_readingsOfTree;
    const int m_ownReading;
};

// Adds a day's reports under its node, yielding before each item and each slot comparison.
class ReportNodeAdder
{
public:
    // The comparison goes to the reading's error report when it names one.
    ReportNodeAdder(ReadingSteps &steps, ReportTreeSink &sink, int level, Comparison *comparing)
        : m_steps(steps)
        , m_sink(sink)
        , m_level(level)
        , m_comparing(comparing)
    {
    }

    void beforeItem() { m_steps.pause(); }
    void beforeComparison() { m_steps.pause(); }
    void reportFound(const ReportKind &entry)
    {
        try {
            m_sink.addNode(m_level, {entry.Title, ImgNode::Note, {}});
        } catch (const std::exception &) {
            // A report is found when the slot's file name is the item's.
            if (m_comparing)
                *m_comparing = {entry.FileName, entry.FileName};
            throw;
        }
    }

private:
    ReadingSteps &m_steps;
    ReportTreeSink &m_sink;
    const int m_level;
    Comparison *m_comparing;
};

// The file's lines; fails when it cannot be read or has no header line.
CatalogueLines readCatalogue(const LocalFiles &files, const QString &path)
{
    const std::optional<QByteArray> content = files.read(path);
    if (!content)
        throw RuntimeError(files.exists(path) ? pathFileAccessError : fileNotFound);
    CatalogueLines lines(*content);
    if (lines.atEnd())
        throw RuntimeError(inputPastEndOfFile);
    return lines;
}

QString archiveTag(const Comparison &comparing)
{
    return QStringLiteral("ReadInArchiveMenu\r\nTitle Array: ") + comparing.slotFileName
        + QStringLiteral("\r\nFile Array: ") + comparing.item;
}

} // namespace

CatalogueTrees::CatalogueTrees(AppState &state, const LocalFiles &files, Pump &pump,
                               StatusLine &status, ErrorTrap &trap, StatusView &statusView,
                               ReportTreeSink &recent, ReportTreeSink &archive)
    : m_state(state)
    , m_files(files)
    , m_pump(pump)
    , m_status(status)
    , m_trap(trap)
    , m_statusView(statusView)
    , m_recent(recent)
    , m_archive(archive)
{
}

void CatalogueTrees::ReadIn7DayMenu()
{
    ++m_recentReadings;
    ReadingSteps steps(m_pump, m_status, m_recentReadings);
    m_trap.trapErrors(QStringLiteral("ReadInRecentMenu"), [&](ErrorLine &) {
        try {
            steps.showStatus(QStringLiteral("Recent"));
            m_recent.clear();
            CatalogueLines lines = readCatalogue(
                m_files,
                CatalogueFiles::localPath(m_state.applicationFolder, CatalogueFiles::recentName));
            const QString header = lines.next();
            if (hasStockAnalysisMarker(header))
                m_recent.addNode(0, {QStringLiteral("Stock Analysis"), ImgNode::RedFolder, {}});
            StoreReportKinds(ReadCatalogueHeader(header), m_state.reportKinds,
                             [&] { steps.pause(); });
            const QLocale locale;
            while (!lines.atEnd()) {
                steps.pause();
                const QString line = lines.next();
                steps.pause();
                const CatalogueDay day = ReadCatalogueDay(line);
                m_recent.addNode(0, ReportNodeTexts::dayNode(day, locale));
                ReportNodeAdder adder(steps, m_recent, 1, nullptr);
                ResolveDayReports(day, m_state.reportKinds, adder);
            }
            m_status.DisplayStatus(QStringLiteral("Idle"));
        } catch (const Superseded &) {
        }
    });
}

void CatalogueTrees::ReadInArchiveMenu()
{
    ++m_archiveReadings;
    ReadingSteps steps(m_pump, m_status, m_archiveReadings);
    Comparison comparing;
    ErrorLine line = 0;
    try {
        line = 100;
        steps.showStatus(QStringLiteral("Archives"));
        line = 110;
        m_archive.clear();
        line = 120;
        CatalogueLines lines = readCatalogue(
            m_files,
            CatalogueFiles::localPath(m_state.applicationFolder, CatalogueFiles::archiveName));
        line = 130;
        const int dayLines = int(lines.count() - 1);
        m_statusView.setProgressMaximum(dayLines);
        line = 140;
        const CatalogueHeader header = ReadCatalogueHeader(lines.next());
        line = 150;
        StoreReportKinds(header, m_state.reportKinds, [&] { steps.pause(); });
        line = 160;
        const QLocale locale;
        QString previousYear;
        QString previousMonth;
        for (int j = 1; j <= dayLines; ++j) {
            line = 170;
            steps.pause();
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
            ReportNodeAdder adder(steps, m_archive, 3, &comparing);
            ResolveDayReports(day, m_state.reportKinds, adder);
            line = 230;
            steps.showStatus(QStringLiteral("Archives"));
            m_statusView.setProgressValue(j);
        }
        line = 240;
        m_statusView.setProgressVisible(false);
        line = 250;
        m_status.DisplayStatus(QStringLiteral("Idle"));
    } catch (const Superseded &) {
    } catch (const std::exception &error) {
        m_trap.reportException(error, line, archiveTag(comparing));
    }
}
