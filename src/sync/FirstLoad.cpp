#include "sync/FirstLoad.h"

#include "catalogue/CatalogueTrees.h"
#include "platform/LocalFiles.h"
#include "platform/UrlDownloader.h"
#include "shell/AccountStore.h"
#include "shell/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/FolderHelpers.h"
#include "shell/MainFormView.h"
#include "shell/RuntimeError.h"
#include "sync/ServerTimeStamp.h"
#include "sync/TimeStampFile.h"

namespace {

// Fetched when missing, in this order.
const char *const catalogueFiles[] = {"TreeViewLast7Days.txt", "TreeViewArchive.txt",
                                      "special_announcements.txt",
                                      "sequential_announcements.txt"};

} // namespace

FirstLoad::FirstLoad(AppState &state, LocalFiles &files, AccountStore &accounts,
                     FolderHelpers &folders, TimeStampProbe &probe, UrlDownloader &downloader,
                     CatalogueTrees &trees, ErrorTrap &trap, MainFormView &view)
    : m_state(state)
    , m_files(files)
    , m_accounts(accounts)
    , m_folders(folders)
    , m_probe(probe)
    , m_downloader(downloader)
    , m_trees(trees)
    , m_trap(trap)
    , m_view(view)
{
}

void FirstLoad::TimerLoadFiles_Timer()
{
    // While the first-run dialog is open the timer keeps ticking and the load waits.
    if (m_state.flags.FirstRunDialogOpen)
        return;
    m_trap.trapErrors(QStringLiteral("TimerLoadFiles_Timer_Error"), [this](ErrorLine &) {
        m_view.setTimerLoadFilesEnabled(false);
        m_view.HookWindowProc(true);

        const QString &folder = m_state.applicationFolder;
        const QString &service = m_state.serviceBaseUrl;
        if (m_state.flags.NewAccountRequested || m_accounts.IsFirstRun())
            m_view.navigateMainBrowser(service + QStringLiteral("/orvane/register1.asp"));

        if (!m_files.isFolder(folder + QStringLiteral("/downloads")))
            m_folders.MakeFolder(folder + QStringLiteral("/downloads/"));

        TimeStampFile stampFile(m_files, folder);
        if (!stampFile.exists()) {
            const QString stamp = m_probe.GetTimeStamp(
                service + QStringLiteral("/monitor/TreeViewLast7Days.txt"));
            if (m_state.flags.ProgramEnding)
                return;
            if (!stampFile.write(stamp))
                throw RuntimeError(75);
        }

        for (const char *name : catalogueFiles) {
            const QString local = folder + QLatin1Char('/') + QLatin1String(name);
            if (!m_files.exists(local))
                m_downloader.download(service + QStringLiteral("/monitor/") + QLatin1String(name),
                                      local);
            if (m_state.flags.ProgramEnding)
                return;
        }

        m_trees.ReadIn7DayMenu();
        m_trees.ReadInArchiveMenu();
    });
}
