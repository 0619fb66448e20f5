/*
 * Runs NewReportCheck against a live demo service with the real files and network, switching
 * faults on and off through the service's admin endpoints. The fixture builds the check with a
 * PopupAndSoundNotice whose popup is a CountingAlert, so alert.shown counts the alerts that get
 * through. local() reads the copies in the application folder back, so a test can compare them
 * before and after a check. Each test calls CheckTimeStamp or refreshRecent directly, then
 * inspects the files, the recent tree, the status line and the error window.
 */
#include "FakeSoundPlayer.h"
#include "SyncAgainstService.h"
#include "shell/StateFile.h"
#include "sync/NewReportAlert.h"
#include "sync/NewReportCheck.h"
#include "sync/PopupAndSoundNotice.h"
#include "sync/QuietAlerts.h"

#include <QFileInfo>

namespace {

// Takes the popup's place and counts each alert the notice passes on.
class CountingAlert : public NewReportAlert
{
public:
    void showMSNPopup() override { ++shown; }
    int shown = 0;
};

// The periodic check and the manual refresh with the real files and network against a live demo
// service whose faults the test sets.
class NewReportCheckAgainstService : public SyncAgainstService
{
protected:
    // Both alert preferences are on, so every applied change reaches alert. The stamp record is
    // the timestamp file in the test's application folder.
    void SetUp() override
    {
        SyncAgainstService::SetUp();
        shell.state.preferences.DisplayNewReportPopUp = true;
        shell.state.preferences.PlayNewReportSound = true;
        const LocalPaths paths(m_appFolder.path());
        stampFile = std::make_unique<StateFile>(files, paths.timeStampFile());
        check = std::make_unique<NewReportCheck>(
            shell.state.flags, shell.state.preferences,
            ServiceAddresses(shell.state.serviceBaseUrl), paths, files, *stampFile, probe,
            downloader, trees, clock, shell.fake.messages,
            std::make_unique<PopupAndSoundNotice>(shell.state.preferences, quiet, alert, sound,
                                                  paths.notificationSound()),
            shell.status, shell.trap);
    }

    // Reads a file from the application folder through the same file access the check uses, so a
    // copy before and after can be compared by value.
    std::optional<QByteArray> local(const char *name) const
    {
        return files.read(m_appFolder.filePath(QLatin1String(name)));
    }

    CountingAlert alert;
    FakeSoundPlayer sound;
    std::unique_ptr<StateFile> stampFile;
    QuietAlerts quiet { shell.fake.doNotDisturb, shell.fake.settings };
    std::unique_ptr<NewReportCheck> check;
};

TEST_F(NewReportCheckAgainstService, AnArchiveFaultChangesNeitherCopyUntilItEnds)
{
    check->CheckTimeStamp();
    // The first check applies the service's catalogues and alerts once, giving the baseline copies
    // compared below.
    ASSERT_EQ(alert.shown, 1);
    const auto recentBefore = local("TreeViewLast7Days.txt");
    const auto archiveBefore = local("TreeViewArchive.txt");
    const auto stampBefore = local("Time.dmf");
    const std::string recentTree = outline(recent.forest);

    ASSERT_EQ(adminPost("/admin/publish-report")->status, 200);
    // A new report is published while the archive download is dropped, so the service does hold a
    // change that cannot be fetched whole.
    ASSERT_EQ(adminPost("/admin/fault?path=/monitor/TreeViewArchive.txt&mode=drop")->status, 200);
    check->CheckTimeStamp();
    EXPECT_EQ(local("TreeViewLast7Days.txt"), recentBefore);
    EXPECT_EQ(local("TreeViewArchive.txt"), archiveBefore);
    EXPECT_EQ(local("Time.dmf"), stampBefore);
    EXPECT_EQ(outline(recent.forest), recentTree);
    EXPECT_EQ(alert.shown, 1);
    EXPECT_EQ(shell.statusView.text, QStringLiteral("Report Check Failed..."));
    // The failed check must leave no partly arrived .new file behind.
    EXPECT_EQ(QDir(m_appFolder.path()).entryList({ QStringLiteral("*.new") }), QStringList());

    ASSERT_EQ(adminPost("/admin/fault?path=/monitor/TreeViewArchive.txt&mode=off")->status, 200);
    check->CheckTimeStamp();
    // With the fault off, the next check applies the same publication, because the stamp was not
    // recorded while the download failed.
    EXPECT_EQ(alert.shown, 2);
    EXPECT_NE(local("TreeViewLast7Days.txt"), recentBefore);
    EXPECT_NE(outline(recent.forest), recentTree);
    EXPECT_NE(local("Time.dmf"), stampBefore);
    EXPECT_EQ(shell.errorWindow.opened, 0);
}

// A folder standing in the place of "Time.dmf": the first check says so once, naming the file;
// each publication alerts once, and a check that finds nothing new alerts nothing.
TEST_F(NewReportCheckAgainstService, AStampFileThatIsAFolderIsSaidOnceAndEachPublicationAlertsOnce)
{
    const QString stampPath = m_appFolder.filePath(QStringLiteral("Time.dmf"));
    // A folder at the stamp's path makes every write to it fail.
    ASSERT_TRUE(QDir().mkdir(stampPath));
    check->CheckTimeStamp();
    EXPECT_EQ(alert.shown, 1);
    EXPECT_EQ(shell.errorWindow.opened, 1);
    // The message names the path with the platform's separators.
    EXPECT_EQ(shell.state.lastError.LastErrorDescription,
              QStringLiteral("Path/File access error: %1 could not be written")
                  .arg(QDir::toNativeSeparators(stampPath)));

    ASSERT_EQ(adminPost("/admin/publish-report")->status, 200);
    check->CheckTimeStamp();
    check->CheckTimeStamp();
    // The two checks after one publication alert only once between them, although the file could
    // not hold the stamp.
    EXPECT_EQ(alert.shown, 2);
    EXPECT_EQ(shell.errorWindow.opened, 1);
    // The check leaves the folder where it was.
    EXPECT_TRUE(QFileInfo(stampPath).isDir());
}

TEST_F(NewReportCheckAgainstService, SearchingWithTheServiceStoppedSaysItCouldNotBeReached)
{
    // Stops the service, so every request fails to connect.
    m_service.reset();
    check->refreshRecent();

    EXPECT_EQ(alert.shown, 0);
    EXPECT_TRUE(sound.played.isEmpty());
    // The first message announces the search, and the second says why it failed.
    ASSERT_EQ(shell.fake.messages.shown.size(), 2);
    EXPECT_TRUE(shell.fake.messages.shown[1].text.startsWith(
        QStringLiteral("Orvane could not reach the Maravel service.")));
    EXPECT_EQ(shell.statusView.text, QStringLiteral("Maravel Service Unreachable..."));
}

} // namespace
