/*
 * Runs FirstLoad against a live demo service through the SyncAgainstService fixture's files,
 * downloader, probe and trees. It then inspects the local folder, the stamp file, the service's
 * request log and the navigations the view recorded. runFirstLoad builds a fresh view, folder
 * helpers, stamp file and FirstLoad for each run. Consecutive runs in one test therefore share
 * only what is on disk, in settings and in the fixture. The tests compare a first run with later
 * runs that find the files already present.
 */
#include "RecordingMainFormView.h"
#include "SyncAgainstService.h"
#include "shell/FolderHelpers.h"
#include "shell/StateFile.h"
#include "sync/FirstLoad.h"

#include <QDir>
#include <QFile>

namespace {

// The first load with the real files, network and probe against a live demo service.
class FirstLoadAgainstService : public SyncAgainstService
{
protected:
    void runFirstLoad()
    {
        // A new view per run leaves navigations holding only that run's calls. The two no-op
        // callbacks stand where FirstLoadTest records the timer and window hook calls.
        RecordingMainFormView view;
        FolderHelpers folders(shell.state.SystemFolder, shell.state.preferences.PDFDownloadPath,
                              files, shell.fake.messages, shell.fake.specialFolders, shell.trap);
        StateFile stampFile(files, LocalPaths(shell.state.applicationFolder).timeStampFile());
        FirstLoad load(shell.state.flags, ServiceAddresses(shell.state.serviceBaseUrl),
                       LocalPaths(shell.state.applicationFolder), files, stampFile, shell.accounts,
                       folders, probe, downloader, trees, shell.trap, view.readingPane,
                       { [] {}, [] {} });
        load.run();
        // Keeps only the view's navigate entries, each the word navigate followed by an address.
        navigations = view.calls.filter(QStringLiteral("navigate "));
    }

    QString local(const char *name) const { return m_appFolder.filePath(QLatin1String(name)); }

    // Paths the service was asked for since the log held `from` entries.
    QStringList requestedPaths(std::size_t from = 0) const
    {
        QStringList paths;
        const std::vector<QJsonObject> entries = logEntries();
        // Skipping the first from entries means that passing the log size taken before a run
        // leaves only the paths that run asked for.
        for (std::size_t i = from; i < entries.size(); ++i)
            paths << entries[i].value(QStringLiteral("path")).toString();
        return paths;
    }

    QString serviceStamp() const
    {
        // Reads the recent tree file's Last-Modified header straight from the service. A failed
        // request yields an empty string, which cannot match a recorded stamp.
        const auto answer = get("/monitor/TreeViewLast7Days.txt");
        return answer ? QString::fromStdString(answer->get_header_value("Last-Modified"))
                      : QString();
    }

    QStringList navigations;
};

TEST_F(FirstLoadAgainstService, FirstRunFetchesAllFourFilesAndRecordsTheCurrentStamp)
{
    runFirstLoad();

    EXPECT_EQ(shell.errorWindow.opened, 0)
        << qPrintable(shell.state.lastError.LastErrorDescription);
    for (const char *name : { "TreeViewLast7Days.txt", "TreeViewArchive.txt",
                              "special_announcements.txt", "sequential_announcements.txt" })
        EXPECT_TRUE(QFile::exists(local(name))) << name;
    EXPECT_TRUE(QDir(local("downloads")).exists());
    // Reads the stamp back through a new StateFile on the same path the load wrote.
    const QString stamp = StateFile(files, LocalPaths(m_appFolder.path()).timeStampFile()).read();
    EXPECT_TRUE(ServerTimeStamp::freshStampUsable(stamp)) << qPrintable(stamp);
    EXPECT_TRUE(ServerTimeStamp::sameStamp(stamp, serviceStamp()));
    EXPECT_FALSE(recent.forest.isEmpty());
    EXPECT_FALSE(archive.forest.isEmpty());
    // No account is stored yet: the registration page opens.
    EXPECT_EQ(navigations,
              QStringList(QStringLiteral("navigate ") + shell.state.serviceBaseUrl
                          + QStringLiteral("/orvane/register1.asp")));
}

TEST_F(FirstLoadAgainstService, LaterRunsAskOnlyForWhatIsMissing)
{
    runFirstLoad();
    // The raw stamp line is saved so the third run, which fetches a file again, can be shown to
    // leave it unchanged.
    const QByteArray stampLine = files.read(local("Time.dmf")).value_or(QByteArray());
    const std::string recentTree = outline(recent.forest);
    // Marking registration complete keeps the next runs from navigating to the register page.
    shell.fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                              QStringLiteral("Complete"));

    // Counting the log first makes requestedPaths(before) list only what the next run requested.
    // Here that must be nothing, since every file exists.
    std::size_t before = logEntries().size();
    runFirstLoad();
    EXPECT_TRUE(requestedPaths(before).isEmpty()) << qPrintable(requestedPaths(before).join(' '));
    EXPECT_EQ(outline(recent.forest), recentTree);
    EXPECT_TRUE(navigations.isEmpty());

    ASSERT_TRUE(QFile::remove(local("TreeViewArchive.txt")));
    before = logEntries().size();
    runFirstLoad();
    // Only the deleted archive is requested, and the stamp file stays byte for byte the same.
    EXPECT_EQ(requestedPaths(before), QStringList(QStringLiteral("/monitor/TreeViewArchive.txt")));
    EXPECT_EQ(files.read(local("Time.dmf")), stampLine);
}

} // namespace
