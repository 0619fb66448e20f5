#include "sync/NewReportCheck.h"

#include "catalogue/CatalogueTrees.h"
#include "catalogue/DownloadError.h"
#include "platform/Clock.h"
#include "platform/LocalFiles.h"
#include "platform/MessageBox.h"
#include "platform/UrlDownloader.h"
#include "shell/CatalogueHold.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/NextCheckTime.h"
#include "shell/Preferences.h"
#include "shell/RuntimeError.h"
#include "shell/SharedFlags.h"
#include "shell/StateFile.h"
#include "shell/StatusLine.h"
#include "sync/ServerTimeStamp.h"

#include <QDir>
#include <QScopeGuard>
#include <optional>

namespace {

StatusKeyword failureStatus(UrlDownloader::Outcome outcome)
{
    return outcome == UrlDownloader::Outcome::Unreachable ? StatusKeyword::ServiceUnreachable
                                                          : StatusKeyword::CheckFailed;
}

} // namespace

NewReportCheck::NewReportCheck(SharedFlags &flags, Preferences &preferences,
                               ServiceAddresses service, LocalPaths local, LocalFiles &files,
                               StateFile &stampFile, TimeStampProbe &probe,
                               UrlDownloader &downloader, CatalogueTrees &trees, const Clock &clock,
                               MessageBox &messages, std::unique_ptr<NewReportNotice> notice,
                               StatusLine &status, ErrorTrap &trap)
    : m_flags(flags)
    , m_preferences(preferences)
    , m_service(std::move(service))
    , m_local(std::move(local))
    , m_files(files)
    , m_stampFile(stampFile)
    , m_probe(probe)
    , m_downloader(downloader)
    , m_trees(trees)
    , m_clock(clock)
    , m_messages(messages)
    , m_notice(std::move(notice))
    , m_status(status)
    , m_trap(trap)
{
}

void NewReportCheck::checkIfDue()
{
    m_trap.trapErrors(QStringLiteral("MainFormTimer"), [this](ErrorLine &) {
        // A tick inside a running check's probe wait leaves that check alone. Before the first
        // load has filled the trees (while the first-run account choice is open, say), nothing
        // can be new to the user.
        if (!m_flags.TreesLoaded || m_flags.CatalogueBusy || m_checking || m_flags.ProgramEnding)
            return;
        // An empty time sorts first: the check is due.
        if (m_preferences.NextCheckTime > checkTimeText(m_clock.now()))
            return;
        CheckTimeStamp();
        m_preferences.NextCheckTime = nextCheckTime(m_clock.now(), m_preferences.DelayTime);
    });
}

void NewReportCheck::CheckTimeStamp()
{
    if (m_flags.CatalogueBusy || m_checking)
        return;
    m_checking = true;
    const auto checked = qScopeGuard([this] { m_checking = false; });
    QString tag = QStringLiteral("CheckTimeStamp");
    m_trap.trapErrors([&tag] { return tag; },
                      [&](ErrorLine &) {
                          if (!m_stampFile.exists())
                              writeStamp(QString());
                          QString stored = m_stampFile.read();
                          if (!ServerTimeStamp::storedStampUsable(stored)) {
                              stored = ServerTimeStamp::defaultStamp();
                              writeStamp(stored);
                          }

                          const QString fresh = m_probe.GetTimeStamp(m_service.recentCatalogue());
                          if (m_flags.ProgramEnding || !ServerTimeStamp::freshStampUsable(fresh)
                              || ServerTimeStamp::sameStamp(fresh, stored))
                              return;
                          // Another check or the update may have taken the catalogue during the
                          // probe's wait.
                          if (m_flags.CatalogueBusy)
                              return;

                          const CatalogueHold hold(m_flags);
                          tag = QStringLiteral("CheckTimeStamp_URL DOWNLOAD");
                          const Fetched fetched = fetchBothCatalogues();
                          tag = QStringLiteral("CheckTimeStamp");
                          if (m_flags.ProgramEnding)
                              return;
                          // A catalogue that did not come down is no change applied: both earlier
                          // copies stay, and with the old stamp kept the next check tries again.
                          if (!fetched.result.replaced()) {
                              checkFailed(fetched, fresh);
                              return;
                          }

                          m_trees.ReadIn7DayMenu();
                          m_trees.ReadInArchiveMenu();
                          if (m_flags.ProgramEnding)
                              return;
                          // Recorded before the alert, which may wait: a check meanwhile sees the
                          // change done.
                          writeStamp(fresh);
                          m_notice->tellNewReports();
                      });
}

void NewReportCheck::RefreshCatalogue(int which)
{
    m_trap.trapErrors(QStringLiteral("RefreshCatalogue"), [&](ErrorLine &) {
        const bool recent = which == 1;
        if (!recent && which != 2)
            return;
        // The archive refresh does not hold the catalogues, and so leaves a hold it runs inside
        // as it found it.
        std::optional<CatalogueHold> hold;
        if (recent)
            hold.emplace(m_flags);
        const QString &name = recent ? MonitorFileNames::Recent : MonitorFileNames::Archive;
        const QString address = m_service.monitorFile(name);
        const QString copy = m_local.monitorCopy(name);
        const UrlDownloader::Result result = m_downloader.fetch(address, copy);
        if (m_flags.ProgramEnding)
            return;
        if (!result.replaced()) {
            refreshFailed({ result, address, copy },
                          recent ? QStringLiteral("Search: Recent Reports.")
                                 : QStringLiteral("Refresh Archives."));
            return;
        }
        if (recent)
            m_trees.ReadIn7DayMenu();
        else
            m_trees.ReadInArchiveMenu();
        if (m_flags.ProgramEnding)
            return;
        // The stamp stays as it was: it stands for both catalogues, and this brought one. The
        // next periodic check brings both once the service's stamp differs.
        m_notice->tellNewReports();
    });
}

void NewReportCheck::refreshRecent()
{
    m_messages.show(QStringLiteral("Orvane will now search for new reports."),
                    QStringLiteral("Search: Recent Reports."));
    RefreshCatalogue(1);
}

void NewReportCheck::refreshArchives()
{
    m_messages.show(
        QStringLiteral("Orvane will now synchronize your archives with our central server."),
        QStringLiteral("Refresh Archives."));
    RefreshCatalogue(2);
}

// Both catalogues come down to files beside the local copies and replace them only once both
// arrived whole, so that the trees never show one catalogue new and the other old.
NewReportCheck::Fetched NewReportCheck::fetchBothCatalogues()
{
    const QString names[] = { MonitorFileNames::Recent, MonitorFileNames::Archive };
    QStringList arrivals;
    for (const QString &name : names)
        arrivals << arrivalOf(m_local.monitorCopy(name));
    // Whatever happens, no arrival is left behind.
    const auto removeArrivals = qScopeGuard([&] {
        for (const QString &arrival : std::as_const(arrivals))
            m_files.remove(arrival);
    });
    for (int i = 0; i < 2; ++i) {
        const QString address = m_service.monitorFile(names[i]);
        const UrlDownloader::Result result = m_downloader.fetch(address, arrivals[i]);
        if (!result.replaced())
            return { result, address, m_local.monitorCopy(names[i]) };
    }
    for (int i = 0; i < 2; ++i) {
        const QString copy = m_local.monitorCopy(names[i]);
        if (!m_files.replace(arrivals[i], copy))
            throw RuntimeError(ErrorNumbers::PathFileAccessError,
                               QStringLiteral("Path/File access error: %1 could not be replaced")
                                   .arg(QDir::toNativeSeparators(copy)));
    }
    return { { UrlDownloader::Outcome::Replaced, QString() }, QString(), QString() };
}

QString NewReportCheck::arrivalOf(const QString &copy)
{
    return copy + QStringLiteral(".new");
}

// The status line says why nothing changed. A catalogue larger than the program accepts will not
// shrink by itself: it is reported once for each stamp, not at every check.
void NewReportCheck::checkFailed(const Fetched &fetched, const QString &stamp)
{
    if (fetched.result.outcome == UrlDownloader::Outcome::TooLarge
        && stamp != m_tooLargeReportedFor) {
        m_tooLargeReportedFor = stamp;
        report(fetched, QStringLiteral("CheckTimeStamp_URL DOWNLOAD"));
    }
    m_status.DisplayStatus(failureStatus(fetched.result.outcome));
}

// No alert for what did not arrive: the status line and a message say what happened.
void NewReportCheck::refreshFailed(const Fetched &fetched, const QString &title)
{
    const UrlDownloader::Outcome outcome = fetched.result.outcome;
    if (outcome == UrlDownloader::Outcome::TooLarge)
        report(fetched, QStringLiteral("RefreshCatalogue"));
    m_status.DisplayStatus(failureStatus(outcome));
    if (outcome == UrlDownloader::Outcome::Unreachable)
        m_messages.show(QStringLiteral("Orvane could not reach the Maravel service. Please check "
                                       "your connection and try again later."),
                        title);
    else if (outcome != UrlDownloader::Outcome::TooLarge)
        m_messages.show(QStringLiteral("Orvane could not fetch the reports list from the Maravel "
                                       "service. Please try again later."),
                        title);
}

void NewReportCheck::report(const Fetched &fetched, const QString &tag)
{
    const RuntimeError error
        = downloadError(fetched.result.outcome, fetched.address, fetched.localFile);
    m_trap.report(error.description(), error.number(), 0, tag);
}

// A file that will not take its line is reported once; the check goes on with the line kept
// for the run.
void NewReportCheck::writeStamp(const QString &stamp)
{
    if (const std::optional<RuntimeError> failure = m_stampFile.write(stamp))
        m_trap.reportException(*failure, 0, QStringLiteral("CheckTimeStamp"));
}
