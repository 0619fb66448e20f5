/*
 * Tests FirstLoad against fakes: an in-memory file store, a downloader serving the four monitor
 * files from a map, a header request factory answering the time-stamp probe with one Last-Modified
 * value, and a view recording its calls. Each test builds the fixture and may store an account,
 * place local files or set flags. It then calls run and checks the downloads, the content of
 * Time.dmf, the navigation to the register page, both trees and the error window. The fixture's
 * members depend on those declared before them, so their order matters.
 */
#include "sync/FirstLoad.h"

#include "../catalogue/MemoryTreeSink.h"
#include "../catalogue/TreesFixture.h"
#include "FakeHeaderRequestFactory.h"
#include "FakeUrlDownloader.h"
#include "RecordingMainFormView.h"
#include "ShellFixture.h"
#include "catalogue/CatalogueTrees.h"
#include "shell/FolderHelpers.h"
#include "shell/StateFile.h"
#include "sync/ServerTimeStamp.h"

#include <gtest/gtest.h>

namespace {

// Expected URLs and paths are built from these values, so they must agree with the base fixture's
// service address and application folder.
const QString service = QStringLiteral("http://127.0.0.1:8750");
const QString folder = QStringLiteral("/opt/orvane");
// The one Last-Modified value the probe receives. A first run that reaches the service writes it
// to Time.dmf followed by CRLF.
const QString stamp = QStringLiteral("Sun, 13 Dec 2026 09:00:00 GMT");

struct FirstLoadFixture : TreesFixture
{
    FirstLoadFixture()
    {
        const QString monitor = service + QStringLiteral("/monitor/");
        downloader.served.insert(monitor + QStringLiteral("TreeViewLast7Days.txt"),
                                 exampleRecentFile);
        downloader.served.insert(monitor + QStringLiteral("TreeViewArchive.txt"),
                                 exampleArchiveFile);
        downloader.served.insert(monitor + QStringLiteral("special_announcements.txt"), "news");
        downloader.served.insert(monitor + QStringLiteral("sequential_announcements.txt"), "more");
        // A single exchange is queued, carrying the stamp as its Last-Modified header.
        requests.exchanges.emplace_back();
        requests.exchanges[0].headers.insert(QStringLiteral("Last-Modified"), stamp);
    }

    void storeAccount()
    {
        fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                            QStringLiteral("Complete"));
    }
    void putAllFiles()
    {
        // Every file is first stored as "kept". The two tree files are then replaced with the
        // example content so both trees can still be built.
        for (const char *name : { "TreeViewLast7Days.txt", "TreeViewArchive.txt",
                                  "special_announcements.txt", "sequential_announcements.txt" })
            fake.files.files.insert(folder + QLatin1Char('/') + QLatin1String(name), "kept");
        fake.files.files.insert(folder + QStringLiteral("/TreeViewLast7Days.txt"),
                                exampleRecentFile);
        fake.files.files.insert(folder + QStringLiteral("/TreeViewArchive.txt"),
                                exampleArchiveFile);
        // The stamp differs from the served one, so any rewrite of Time.dmf would show.
        fake.files.files.insert(folder + QStringLiteral("/Time.dmf"), "old stamp\r\n");
        fake.files.folders.insert(folder + QStringLiteral("/downloads"));
    }

    RecordingMainFormView view;
    FakeHeaderRequestFactory requests;
    TimeStampProbe probe { requests, fake.pump, fake.clock };
    FakeUrlDownloader downloader { fake.files };
    FolderHelpers folders { state.SystemFolder,  state.preferences.PDFDownloadPath,
                            fake.files,          fake.messages,
                            fake.specialFolders, trap };
    StateFile stampFile { fake.files, LocalPaths(state.applicationFolder).timeStampFile() };
    FirstLoad load { state.flags,
                     ServiceAddresses(state.serviceBaseUrl),
                     LocalPaths(state.applicationFolder),
                     fake.files,
                     stampFile,
                     accounts,
                     folders,
                     probe,
                     downloader,
                     trees,
                     trap,
                     view.readingPane,
                     { [this] { view.setTimerLoadFilesEnabled(false); },
                       [this] { view.HookWindowProc(true); } } };
};

// Reduces each download call's URL, the first of the pair, to its last path segment. For example,
// .../monitor/TreeViewArchive.txt becomes TreeViewArchive.txt.
QStringList downloadedNames(const FakeUrlDownloader &downloader)
{
    QStringList names;
    for (const auto &call : downloader.calls)
        names << call.first.section(QLatin1Char('/'), -1);
    return names;
}

TEST(FirstLoad, FirstRunFetchesEverythingRecordsTheStampAndBuildsBothTrees)
{
    FirstLoadFixture f;
    f.load.run();

    // The order is checked: timer off, then the window hook, then the register page, because no
    // account is stored.
    EXPECT_EQ(f.view.calls.mid(0, 3),
              QStringList({ QStringLiteral("TimerLoadFiles=0"), QStringLiteral("HookWindowProc=1"),
                            QStringLiteral("navigate ") + service
                                + QStringLiteral("/orvane/register1.asp") }));
    EXPECT_TRUE(f.fake.files.isFolder(folder + QStringLiteral("/downloads/")));
    EXPECT_EQ(f.fake.files.files.value(folder + QStringLiteral("/Time.dmf")),
              stamp.toLatin1() + "\r\n");
    EXPECT_EQ(downloadedNames(f.downloader),
              QStringList({ "TreeViewLast7Days.txt", "TreeViewArchive.txt",
                            "special_announcements.txt", "sequential_announcements.txt" }));
    // The second of each call pair is the local target, so the archive is saved in the application
    // folder under its own name.
    EXPECT_EQ(f.downloader.calls[1].second, folder + QStringLiteral("/TreeViewArchive.txt"));
    EXPECT_EQ(outline(f.recent.forest), exampleRecentTree);
    EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
    EXPECT_EQ(f.errorWindow.opened, 0);
}

TEST(FirstLoad, LaterRunWithAllFilesMakesNoRequest)
{
    FirstLoadFixture f;
    f.storeAccount();
    f.putAllFiles();
    f.load.run();

    // With an account stored and every file present, neither the probe nor the downloader is used
    // and the old stamp stays.
    EXPECT_TRUE(f.downloader.calls.isEmpty());
    EXPECT_EQ(f.requests.created, 0u);
    EXPECT_EQ(f.fake.files.files.value(folder + QStringLiteral("/Time.dmf")), "old stamp\r\n");
    EXPECT_FALSE(f.view.calls.join(' ').contains(QStringLiteral("register1.asp")));
    EXPECT_EQ(outline(f.recent.forest), exampleRecentTree);
}

TEST(FirstLoad, OnlyAMissingFileIsFetchedAgain)
{
    FirstLoadFixture f;
    f.storeAccount();
    f.putAllFiles();
    // Only the archive is missing, so only it is downloaded, and its tree is built from the new
    // copy.
    f.fake.files.files.remove(folder + QStringLiteral("/TreeViewArchive.txt"));
    f.load.run();
    EXPECT_EQ(downloadedNames(f.downloader), QStringList({ "TreeViewArchive.txt" }));
    EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
}

TEST(FirstLoad, WaitsWhileTheFirstRunDialogIsOpen)
{
    FirstLoadFixture f;
    f.state.flags.FirstRunDialogOpen = true;
    f.load.run();
    // While the dialog is open, run records no view call, downloads nothing and leaves the trees
    // unloaded. A later run after the dialog closes loads them.
    EXPECT_TRUE(f.view.calls.isEmpty());
    EXPECT_TRUE(f.downloader.calls.isEmpty());
    EXPECT_FALSE(f.state.flags.TreesLoaded);

    f.state.flags.FirstRunDialogOpen = false;
    f.storeAccount();
    f.putAllFiles();
    f.load.run();
    EXPECT_TRUE(f.state.flags.TreesLoaded);
}

TEST(FirstLoad, RegistrationPageForANewAccountRequestEvenWithAnAccountStored)
{
    FirstLoadFixture f;
    f.storeAccount();
    f.putAllFiles();
    // The register page opens for a requested new account even though FirstReg is Complete.
    f.state.flags.NewAccountRequested = true;
    f.load.run();
    EXPECT_TRUE(f.view.calls.contains(QStringLiteral("navigate ") + service
                                      + QStringLiteral("/orvane/register1.asp")));
}

TEST(FirstLoad, AnUnreachableServiceLeavesAnEmptyStampAndAnErrorFromTheTrees)
{
    FirstLoadFixture f;
    f.storeAccount();
    // With no probe answer and nothing served, Time.dmf holds only CRLF and all four downloads are
    // still attempted. The tree load then reports at least one error, and the timer is left
    // disabled.
    f.requests.exchanges.clear();
    f.downloader.served.clear();
    f.load.run();

    EXPECT_EQ(f.fake.files.files.value(folder + QStringLiteral("/Time.dmf")), "\r\n");
    EXPECT_EQ(f.downloader.calls.size(), 4);
    EXPECT_GE(f.errorWindow.opened, 1);
    EXPECT_FALSE(f.view.timerLoadFiles);
}

// The stamp is kept for the run, where the new-report check reads it, and the load goes on.
TEST(FirstLoad, AStampFileThatCannotBeWrittenIsSaidAndTheLoadGoesOn)
{
    FirstLoadFixture f;
    f.storeAccount();
    f.fake.files.failWrites.insert(folder + QStringLiteral("/Time.dmf"));
    f.load.run();
    EXPECT_EQ(f.errorWindow.opened, 1);
    // The error names the timer's error routine and the unwritable path. The stamp still reads
    // back through stampFile, and all four downloads and the recent tree go ahead.
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("TimerLoadFiles_Timer_Error"));
    EXPECT_EQ(
        f.state.lastError.LastErrorDescription,
        QStringLiteral("Path/File access error: %1/Time.dmf could not be written").arg(folder));
    EXPECT_EQ(f.stampFile.read(), stamp);
    EXPECT_EQ(f.downloader.calls.size(), 4);
    EXPECT_FALSE(f.recent.forest.isEmpty());
}

} // namespace

namespace {

TEST(FirstLoad, EndingTheProgramDuringTheProbeLeavesNoStampFile)
{
    FirstLoadFixture f;
    f.storeAccount();
    // The pump's hook runs while the probe waits and sets ProgramEnding. The load then stops
    // before writing Time.dmf or downloading, and opens no error window.
    f.fake.pump.duringWait = [&] { f.state.flags.ProgramEnding = true; };
    f.load.run();
    EXPECT_FALSE(f.fake.files.exists(folder + QStringLiteral("/Time.dmf")));
    EXPECT_TRUE(f.downloader.calls.isEmpty());
    EXPECT_EQ(f.errorWindow.opened, 0);
}

} // namespace
