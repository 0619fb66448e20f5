#pragma once

#include "catalogue/ReportId.h"
#include "shell/LocalPaths.h"

#include <QHash>
#include <QStringList>

class ErrorTrap;
class LocalFiles;
class Pump;
class ReportMarks;
class ReportKindTable;
class ReportTreeSink;
class StatusLine;
class StatusView;

// Builds the two report trees of the main window from the local catalogue files: the recent
// tree by day, and the archive by year, month and day. Each reading starts from an empty tree,
// refills the report-kind table from its header, and yields to pending events as it goes, so
// a click during a rebuild sees the part built so far. A failure ends the reading where it is,
// keeps what was built and goes to the error trap.
class CatalogueTrees
{
public:
    // The status view carries the archive's progress bar. A whole reading tells the marks which
    // reports its catalogue lists.
    CatalogueTrees(ReportKindTable &reportKinds, LocalPaths paths, const LocalFiles &files,
                   Pump &pump, StatusLine &status, ErrorTrap &trap, StatusView &statusView,
                   ReportTreeSink &recent, ReportTreeSink &archive, ReportMarks &marks);

    void ReadIn7DayMenu();
    void ReadInArchiveMenu();
    // The titles the trees show for `reports`, in their order; a report neither tree lists now
    // has none.
    QStringList titlesOf(const QList<ReportId> &reports) const;

private:
    ReportKindTable &m_reportKinds;
    const LocalPaths m_paths;
    const LocalFiles &m_files;
    Pump &m_pump;
    StatusLine &m_status;
    ErrorTrap &m_trap;
    StatusView &m_statusView;
    ReportTreeSink &m_recent;
    ReportTreeSink &m_archive;
    ReportMarks &m_marks;
    // The title of each report the recent tree and the archive list.
    QHash<ReportId, QString> m_titles[2];
    // Readings started so far, per tree. A reading that finds a newer one of its tree ran
    // during one of its waits stops there quietly: the tree belongs to the newer one.
    int m_recentReadings = 0;
    int m_archiveReadings = 0;
};
