/*
 * Runs the start-up catalogue load on a tick of the window's load timer. It stops that timer
 * first, so later ticks do not repeat the load. Inside the error trap it opens registration when
 * needed, ensures the downloads folder, records a stamp only if none exists, and downloads only
 * missing monitor files. It then reads both trees. TreesLoaded is set after the trapped block,
 * which the new-report check waits for.
 */
#include "sync/FirstLoad.h"

#include "catalogue/CatalogueTrees.h"
#include "platform/Browser.h"
#include "platform/LocalFiles.h"
#include "platform/UrlDownloader.h"
#include "shell/AccountStore.h"
#include "shell/ErrorTrap.h"
#include "shell/FolderHelpers.h"
#include "shell/RuntimeError.h"
#include "shell/SharedFlags.h"
#include "shell/StateFile.h"
#include "sync/ServerTimeStamp.h"

FirstLoad::FirstLoad(SharedFlags &flags, ServiceAddresses service, LocalPaths local,
                     LocalFiles &files, StateFile &stampFile, AccountStore &accounts,
                     FolderHelpers &folders, TimeStampProbe &probe, UrlDownloader &downloader,
                     CatalogueTrees &trees, ErrorTrap &trap, Browser &readingPane,
                     WindowSteps window)
    : m_flags(flags)
    , m_service(std::move(service))
    , m_local(std::move(local))
    , m_files(files)
    , m_stampFile(stampFile)
    , m_accounts(accounts)
    , m_folders(folders)
    , m_probe(probe)
    , m_downloader(downloader)
    , m_trees(trees)
    , m_trap(trap)
    , m_readingPane(readingPane)
    , m_window(std::move(window))
{
}

void FirstLoad::run()
{
    // While the first-run dialog is open the timer keeps ticking and the load waits.
    if (m_flags.FirstRunDialogOpen)
        return;
    m_trap.trapErrors(QStringLiteral("TimerLoadFiles_Timer_Error"), [this](ErrorLine &) {
        // Stopping the timer first keeps later ticks from starting the load again while this one
        // blocks in downloads.
        m_window.stopLoadTimer();
        m_window.setMinimumSize();

        if (m_flags.NewAccountRequested || m_accounts.IsFirstRun())
            m_readingPane.Navigate(m_service.registrationPage());

        if (!m_files.isFolder(m_local.downloadsFolder()))
            m_folders.MakeFolder(m_local.downloadsFolder() + QLatin1Char('/'));

        // An existing stamp file is left untouched; only a missing one is filled from the
        // service's current stamp.
        if (!m_stampFile.exists()) {
            const QString stamp = m_probe.GetTimeStamp(m_service.recentCatalogue());
            // The probe and downloads block, and the program may be told to end meanwhile, so each
            // of them is followed by this check.
            if (m_flags.ProgramEnding)
                return;
            // A stamp that the file did not take is kept for the run; the load goes on.
            if (const std::optional<RuntimeError> failure = m_stampFile.write(stamp))
                m_trap.reportException(*failure, 0, QStringLiteral("TimerLoadFiles_Timer_Error"));
        }

        // Fetched when missing, in this order.
        for (const QString &name :
             { MonitorFileNames::Recent, MonitorFileNames::Archive, MonitorFileNames::SpecialAnnouncements,
               MonitorFileNames::SequentialAnnouncements }) {
            const QString local = m_local.monitorCopy(name);
            // Copies already on disk are kept as they are.
            if (!m_files.exists(local))
                m_downloader.download(m_service.monitorFile(name), local);
            if (m_flags.ProgramEnding)
                return;
        }

        m_trees.ReadIn7DayMenu();
        m_trees.ReadInArchiveMenu();
    });
    // This is set however the trapped block ended, including an early return for ProgramEnding.
    m_flags.TreesLoaded = true;
}
