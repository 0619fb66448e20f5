/*
 * Tests NewReportCheck against fakes: a header probe whose queued exchanges supply the service's
 * Last-Modified stamp, a downloader that serves or fails each catalogue, an in-memory file system
 * and a settable clock. CheckFixture seeds old local catalogues and an old stamp in Time.dmf, and
 * serves newer catalogues, so a probe answering newStamp means a change. The NewReportPolling
 * tests cover the periodic path. checkIfDue decides whether a check is due. CheckTimeStamp then
 * probes, downloads both catalogues to .new arrivals, moves them into place, rebuilds the trees,
 * records the stamp and only then alerts. The ManualRefresh tests cover RefreshCatalogue,
 * refreshRecent and refreshArchives, which fetch a single catalogue and leave the stamp alone.
 */
#include "sync/NewReportCheck.h"

#include "../catalogue/TreesFixture.h"
#include "FakeHeaderRequestFactory.h"
#include "FakeSoundPlayer.h"
#include "FakeUrlDownloader.h"
#include "shell/NextCheckTime.h"
#include "shell/StateFile.h"
#include "sync/NewReportAlert.h"
#include "sync/PopupAndSoundNotice.h"
#include "sync/QuietAlerts.h"
#include "sync/ServerTimeStamp.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

const QString service = QStringLiteral("http://127.0.0.1:8750");
const QString folder = QStringLiteral("/opt/orvane");
const QString recentAddress = service + QStringLiteral("/monitor/TreeViewLast7Days.txt");
const QString archiveAddress = service + QStringLiteral("/monitor/TreeViewArchive.txt");
const QString recentCopy = folder + QStringLiteral("/TreeViewLast7Days.txt");
const QString archiveCopy = folder + QStringLiteral("/TreeViewArchive.txt");
const QString stampFile = folder + QStringLiteral("/Time.dmf");
// Where each catalogue arrives before both take the local copies' places.
const QString recentArrival = recentCopy + QStringLiteral(".new");
const QString archiveArrival = archiveCopy + QStringLiteral(".new");
const QString oldStamp = QStringLiteral("Sun, 13 Dec 2026 08:00:00 GMT");
const QString newStamp = QStringLiteral("Sun, 13 Dec 2026 09:29:00 GMT");

const QByteArray oldRecent = "STOCK_ANALYSIS||a.asp,Title A||\r\n2004/11/05||a.asp||\r\n";
const QByteArray oldArchive = "STOCK_ANALYSIS||a.asp,Title A||\r\n2004/10/29||a.asp||\r\n";

// Counts alerts and can run code at the moment of one, so a test can see the state the check had
// reached by then.
class RecordingAlert : public NewReportAlert
{
public:
    void showMSNPopup() override
    {
        ++shown;
        if (whenShown)
            whenShown();
    }
    int shown = 0;
    std::function<void()> whenShown;
};

// The state, the fake shell services, status, trap, errorWindow and the recent and archive trees
// come from TreesFixture.
struct CheckFixture : TreesFixture
{
    CheckFixture()
    {
        writeRecent(oldRecent);
        writeArchive(oldArchive);
        // The stored stamp is one line ending in CRLF, the same form the check writes back.
        fake.files.files.insert(stampFile, oldStamp.toLatin1() + "\r\n");
        downloader.served.insert(recentAddress, exampleRecentFile);
        downloader.served.insert(archiveAddress, exampleArchiveFile);
        downloader.stamps.insert(recentAddress, newStamp);
        // A sixty-second period, unless a test sets another.
        state.preferences.DelayTime = 60;
        state.preferences.DisplayNewReportPopUp = true;
        state.preferences.PlayNewReportSound = true;
        // Marks the first load as done; without this flag no check runs.
        state.flags.TreesLoaded = true;
    }

    // The next probes find the service's stamp `stamp`.
    void serverStamp(const QString &stamp, int probes = 1)
    {
        for (int i = 0; i < probes; ++i) {
            FakeHeaderExchange exchange;
            exchange.headers.insert(QStringLiteral("Last-Modified"), stamp);
            requests.exchanges.push_back(exchange);
        }
    }
    // The stamp file's raw bytes, or an empty array when the file is absent.
    QByteArray stored() const { return fake.files.files.value(stampFile); }
    // Moves the clock on by a tick's interval and ticks.
    void tickAfter(int seconds)
    {
        fake.clock.current = fake.clock.current.addSecs(seconds);
        check.checkIfDue();
    }

    FakeHeaderRequestFactory requests;
    TimeStampProbe probe { requests, fake.pump, fake.clock };
    FakeUrlDownloader downloader { fake.files };
    RecordingAlert alert;
    FakeSoundPlayer sound;
    StateFile stampRecord { fake.files, LocalPaths(state.applicationFolder).timeStampFile() };
    QuietAlerts quiet { fake.doNotDisturb, fake.settings };
    // Declared last, so every collaborator it takes by reference already exists. Its notice reads
    // the same preferences and quiet state that the tests change.
    NewReportCheck check { state.flags,
                           state.preferences,
                           ServiceAddresses(state.serviceBaseUrl),
                           LocalPaths(state.applicationFolder),
                           fake.files,
                           stampRecord,
                           probe,
                           downloader,
                           trees,
                           fake.clock,
                           fake.messages,
                           std::make_unique<PopupAndSoundNotice>(
                               state.preferences, quiet, alert, sound,
                               LocalPaths(state.applicationFolder).notificationSound()),
                           status,
                           trap };
};

// A check is due `DelayTime` after the previous one ended; the probe's wait takes ten seconds,
// and ticks come every thirty.
struct Cadence
{
    int delayTime;
    // Ticks, in seconds from the start, at which a probe request should be created.
    QList<qint64> checksAt;
};

TEST(NewReportPolling, ChecksFollowTheDelayTime)
{
    // With a DelayTime of 60, the first check runs on the tick at 60 and ends at 70. The next is
    // then due at 130, so it runs on the tick at 150, ends at 160, and the one after runs at 240.
    // The same sums give 300, 630, 960 and 3600, 7230, 10860.
    for (const Cadence &c : { Cadence { 60, { 60, 150, 240 } }, Cadence { 300, { 300, 630, 960 } },
                              Cadence { 3600, { 3600, 7230, 10860 } } }) {
        SCOPED_TRACE(c.delayTime);
        CheckFixture f;
        f.state.preferences.DelayTime = c.delayTime;
        const QDateTime start = f.fake.clock.current;
        // Puts the first due time one period after the start, so the early ticks do not check.
        f.state.preferences.NextCheckTime = nextCheckTime(start, c.delayTime);
        // Every probe finds the stored stamp, so no check downloads or alerts and only the timing
        // is observed.
        f.serverStamp(oldStamp, 10);

        QList<qint64> checksAt;
        // Ticks go on for a minute past the last expected check, so a stray extra check would
        // show.
        for (qint64 tickAt = 30; tickAt <= c.checksAt.last() + 60; tickAt += 30) {
            const std::size_t before = f.requests.created;
            f.fake.clock.current = start.addSecs(tickAt);
            f.check.checkIfDue();
            // A new probe request is the sign that a check ran on this tick.
            if (f.requests.created != before)
                checksAt << tickAt;
        }
        EXPECT_EQ(checksAt, c.checksAt);
        EXPECT_EQ(f.alert.shown, 0);
        EXPECT_EQ(f.downloader.calls.size(), 0);
    }
}

TEST(NewReportPolling, ClockSetBackPostponesTheCheckUntilItIsDueAgain)
{
    CheckFixture f;
    const QDateTime due = f.fake.clock.current.addSecs(60);
    f.state.preferences.NextCheckTime = checkTimeText(due);
    // Sets the clock an hour back, which puts the due time an hour and a minute ahead.
    f.fake.clock.current = f.fake.clock.current.addSecs(-3600);
    // A hundred ticks move the clock 3000 s, to ten minutes before the due time, so none of them
    // may probe.
    for (int tick = 0; tick < 100; ++tick)
        f.tickAfter(30);
    EXPECT_EQ(f.requests.created, 0u);

    f.serverStamp(oldStamp);
    // Half a tick before the due time, so the next tick lands exactly on it and probes.
    f.fake.clock.current = due.addSecs(-30);
    f.tickAfter(30);
    EXPECT_EQ(f.requests.created, 1u);
}

TEST(NewReportPolling, EmptyNextCheckTimeIsDueAtOnce)
{
    CheckFixture f;
    f.serverStamp(oldStamp);
    f.check.checkIfDue();
    EXPECT_EQ(f.requests.created, 1u);
    // The next due time is counted from the clock as it stands once the check ends.
    EXPECT_EQ(f.state.preferences.NextCheckTime, nextCheckTime(f.fake.clock.current, 60));
}

// Until the first load has filled the trees (a first start's account choice still open, say),
// nothing can be new to the user: no check runs, so no alert comes.
TEST(NewReportPolling, NothingIsCheckedBeforeTheFirstLoadHasFilledTheTrees)
{
    CheckFixture f;
    f.state.flags.TreesLoaded = false;
    f.serverStamp(newStamp, 2);
    // NextCheckTime is empty, so each of these ticks would be due at once if the trees were
    // loaded.
    for (int tick = 0; tick < 4; ++tick)
        f.tickAfter(30);
    EXPECT_EQ(f.requests.created, 0u);
    EXPECT_EQ(f.alert.shown, 0);

    f.state.flags.TreesLoaded = true;
    // The first tick after the load checks at once and finds the new stamp.
    f.tickAfter(30);
    EXPECT_EQ(f.alert.shown, 1);
}

TEST(NewReportPolling, AChangeRebuildsBothTreesAlertsAndRecordsTheStamp)
{
    struct Case
    {
        const char *name;
        bool popup;
        bool sound;
        bool doNotDisturb = false;
        bool paused = false;
    };
    // The desktop's "do not disturb" and the tray's pause keep both alerts quiet; the new reports
    // still come in.
    for (const Case c :
         { Case { "both alerts", true, true }, Case { "silent", false, false },
           Case { "sound only", false, true }, Case { "do not disturb", true, true, true },
           Case { "paused", true, true, false, true } }) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        f.state.preferences.DisplayNewReportPopUp = c.popup;
        f.state.preferences.PlayNewReportSound = c.sound;
        f.fake.doNotDisturb.on = c.doNotDisturb;
        if (c.paused)
            f.quiet.togglePaused();
        // Do not disturb and the pause each mute both alerts, while the downloads and the stamp
        // are expected in every case.
        const bool alerts = !c.doNotDisturb && !c.paused;
        f.serverStamp(newStamp);
        f.check.CheckTimeStamp();

        // The probe's address may carry a query, so only the part before '?' is compared.
        EXPECT_EQ(f.requests.exchanges[0].openedAddress.section(QLatin1Char('?'), 0, 0),
                  recentAddress);
        ASSERT_EQ(f.downloader.calls.size(), 2);
        // Both catalogues land beside their copies first, recent before archive.
        EXPECT_EQ(f.downloader.calls[0], qMakePair(recentAddress, recentArrival));
        EXPECT_EQ(f.downloader.calls[1], qMakePair(archiveAddress, archiveArrival));
        EXPECT_EQ(f.fake.files.files.value(recentCopy), exampleRecentFile);
        EXPECT_EQ(f.fake.files.files.value(archiveCopy), exampleArchiveFile);
        // Neither arrival file remains once the catalogues have moved into place.
        EXPECT_FALSE(f.fake.files.exists(recentArrival));
        EXPECT_FALSE(f.fake.files.exists(archiveArrival));
        EXPECT_EQ(outline(f.recent.forest), exampleRecentTree);
        EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
        EXPECT_EQ(f.alert.shown, alerts && c.popup ? 1 : 0);
        EXPECT_EQ(f.sound.played,
                  alerts && c.sound ? QStringList { folder + QStringLiteral("/sound/Notify.wav") }
                                    : QStringList());
        // The stamp is recorded even when no alert is given.
        EXPECT_EQ(f.stored(), newStamp.toLatin1() + "\r\n");
        EXPECT_FALSE(f.state.flags.CatalogueBusy);
        EXPECT_EQ(f.errorWindow.opened, 0);
    }
}

// What the probe brings, or what happens while it waits, that leaves everything as it was.
struct UnchangedCheck
{
    const char *name;
    QString answer;
    bool programEndsDuringTheProbe;
};

TEST(NewReportPolling, SameStampNoAnswerOrTheProgramsEndChangesNothing)
{
    // Spaces around the stored stamp do not make it new. An empty or unreadable answer counts as
    // no change. If the program ends during the probe's wait, even a new stamp is dropped.
    const UnchangedCheck cases[] = {
        { "SameStampSpacedOut", QStringLiteral("  ") + oldStamp + QStringLiteral(" "), false },
        { "NoAnswer", QString(), false },
        { "Garbage", QStringLiteral("garbage"), false },
        { "ProgramEndsDuringTheProbe", newStamp, true },
    };
    for (const UnchangedCheck &c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        f.serverStamp(c.answer, 2);
        if (c.programEndsDuringTheProbe)
            f.fake.pump.duringWait = [&f] { f.state.flags.ProgramEnding = true; };
        f.check.CheckTimeStamp();
        EXPECT_TRUE(f.downloader.calls.isEmpty());
        EXPECT_EQ(f.stored(), oldStamp.toLatin1() + "\r\n");
        EXPECT_EQ(f.alert.shown, 0);
    }
}

// One catalogue that does not come down whole changes neither.
struct FailedCatalogue
{
    const char *name;
    QString address;
    UrlDownloader::Outcome outcome;
    const char *status;
    // Reported once, however many checks meet it.
    int errorsReported;
};

TEST(NewReportPolling, AFailedDownloadChangesNeitherCatalogueAndIsRetriedNextPeriod)
{
    using Outcome = UrlDownloader::Outcome;
    // Only TooLarge opens the error window; the other outcomes only set the status line.
    const FailedCatalogue cases[] = {
        { "ArchiveNotFound", archiveAddress, Outcome::Refused, "Report Check Failed...", 0 },
        { "ArchiveCutShort", archiveAddress, Outcome::Incomplete, "Report Check Failed...", 0 },
        { "ArchiveTooLarge", archiveAddress, Outcome::TooLarge, "Report Check Failed...", 1 },
        { "RecentUnreachable", recentAddress, Outcome::Unreachable,
          "Maravel Service Unreachable...", 0 },
    };
    for (const FailedCatalogue &c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        // With its file no longer served and a failure registered, that address fails with the
        // given outcome while the other one still serves.
        f.downloader.served.remove(c.address);
        f.downloader.failures.insert(c.address, c.outcome);
        // Three probes: one for each of the two failing checks and one for the check after the
        // service recovers.
        f.serverStamp(newStamp, 3);
        // NextCheckTime is empty, so this first call checks at once.
        f.check.checkIfDue();
        // Ninety seconds clears the sixty-second period counted from the end of the first check,
        // so this tick checks again and meets the same fault.
        f.tickAfter(90);

        EXPECT_EQ(f.requests.created, 2u);
        EXPECT_EQ(f.fake.files.files.value(recentCopy), oldRecent);
        EXPECT_EQ(f.fake.files.files.value(archiveCopy), oldArchive);
        EXPECT_FALSE(f.fake.files.exists(recentArrival));
        EXPECT_FALSE(f.fake.files.exists(archiveArrival));
        // Neither failing check builds the recent tree.
        EXPECT_TRUE(f.recent.forest.empty());
        EXPECT_EQ(f.stored(), oldStamp.toLatin1() + "\r\n");
        EXPECT_EQ(f.alert.shown, 0);
        EXPECT_TRUE(f.sound.played.isEmpty());
        EXPECT_EQ(f.statusView.text, QLatin1String(c.status));
        // After two failing checks the error window has opened at most once.
        EXPECT_EQ(f.errorWindow.opened, c.errorsReported);
        if (c.errorsReported > 0) {
            EXPECT_EQ(f.state.lastError.LastErrorRoutine,
                      QStringLiteral("CheckTimeStamp_URL DOWNLOAD"));
        }
        EXPECT_FALSE(f.state.flags.CatalogueBusy);

        // The service serves again: the next check, one period later, applies the change.
        f.downloader.served.insert(recentAddress, exampleRecentFile);
        f.downloader.served.insert(archiveAddress, exampleArchiveFile);
        f.tickAfter(90);
        EXPECT_EQ(f.requests.created, 3u);
        EXPECT_EQ(outline(f.recent.forest), exampleRecentTree);
        EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
        EXPECT_EQ(f.stored(), newStamp.toLatin1() + "\r\n");
        EXPECT_EQ(f.alert.shown, 1);
        // A successful check puts the status line back to ready.
        EXPECT_EQ(f.statusView.text, QStringLiteral("Orvane Ready..."));
    }
}

TEST(NewReportPolling, ACatalogueThatCannotTakeItsPlaceLeavesTheStampForTheNextCheck)
{
    CheckFixture f;
    // The archive's arrival comes down, but moving it into place fails.
    f.fake.files.failWrites.insert(archiveCopy);
    f.serverStamp(newStamp);
    f.check.CheckTimeStamp();

    EXPECT_EQ(f.fake.files.files.value(archiveCopy), oldArchive);
    EXPECT_FALSE(f.fake.files.exists(archiveArrival));
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("CheckTimeStamp_URL DOWNLOAD"));
    // Recorded with the same number as the unwritable stamp file in the test further on.
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 75);
    // The stamp stays old, so the next check sees the change again and retries it.
    EXPECT_EQ(f.stored(), oldStamp.toLatin1() + "\r\n");
    EXPECT_EQ(f.alert.shown, 0);
}

TEST(NewReportPolling, DeletedStampFileIsRecreatedAndCountsAsAChange)
{
    CheckFixture f;
    f.fake.files.files.remove(stampFile);
    // The service's stamp is the default stamp with its year moved on, so it is newer than the
    // default the check recreates.
    f.serverStamp(
        ServerTimeStamp::defaultStamp().replace(QStringLiteral("2000"), QStringLiteral("2026")));
    f.check.CheckTimeStamp();

    // The first two writes both go to the stamp file: one recreates it and one records the
    // service's stamp.
    EXPECT_EQ(f.fake.files.writes.mid(0, 2), QStringList({ stampFile, stampFile }));
    EXPECT_EQ(f.downloader.calls.size(), 2);
    EXPECT_EQ(f.alert.shown, 1);
    EXPECT_EQ(f.stored(), QByteArray("Sat, 01 Jan 2026 00:00:00 GMT\r\n"));
}

// "Time.dmf" that will not take a line (a folder in its place, a read-only file in a folder the
// user may not change): over three checks of one publication the user hears once of the file,
// and is alerted once.
struct UnwritableStamp
{
    const char *name;
    // What the file held, if anything could be read from it.
    std::optional<QByteArray> content;
};

TEST(NewReportPolling, AStampFileThatCannotBeWrittenIsSaidOnceAndAlertsOnce)
{
    // A read-only file with an old stamp, a read-only file whose line is not a stamp, and a folder
    // from which nothing can be read.
    const UnwritableStamp cases[] = {
        { "ReadOnlyWithAnOlderStamp", oldStamp.toLatin1() + "\r\n" },
        { "ReadOnlyWithNoStamp", QByteArray("no stamp here\r\n") },
        { "AFolderInItsPlace", std::nullopt },
    };
    for (const UnwritableStamp &c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        f.fake.files.files.remove(stampFile);
        if (c.content)
            f.fake.files.files.insert(stampFile, *c.content);
        else
            f.fake.files.folders.insert(stampFile);
        // Every write to the stamp path fails, whatever stands there.
        f.fake.files.failWrites.insert(stampFile);
        f.serverStamp(newStamp, 3);
        // Three checks of the one publication, ninety seconds apart.
        f.check.checkIfDue();
        f.tickAfter(90);
        f.tickAfter(90);

        EXPECT_EQ(f.requests.created, 3u);
        // Only the first check downloads. The later ones treat the stamp as already applied,
        // although the file never took it.
        EXPECT_EQ(f.downloader.calls.size(), 2);
        EXPECT_EQ(f.alert.shown, 1);
        EXPECT_EQ(f.errorWindow.opened, 1);
        EXPECT_EQ(f.state.lastError.LastErrorNumber, 75);
        EXPECT_EQ(f.state.lastError.LastErrorDescription,
                  QStringLiteral("Path/File access error: /opt/orvane/Time.dmf could not be "
                                 "written"));
        EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("CheckTimeStamp"));
        // When the stamp path holds no file, both sides compare as "(none)", so the folder case
        // also checks that no file was created.
        EXPECT_EQ(f.fake.files.files.value(stampFile, "(none)"), c.content.value_or("(none)"));
    }
}

// The alert may wait (a popup's animation, a message); by then the change is recorded, so that
// a check that runs meanwhile does not take it for new.
TEST(NewReportPolling, TheStampIsRecordedBeforeTheAlert)
{
    CheckFixture f;
    f.serverStamp(newStamp);
    QByteArray storedAtAlert;
    // Captures the stamp file's bytes at the moment the alert fires.
    f.alert.whenShown = [&f, &storedAtAlert] { storedAtAlert = f.stored(); };
    f.check.CheckTimeStamp();

    EXPECT_EQ(storedAtAlert, newStamp.toLatin1() + "\r\n");
    EXPECT_EQ(f.alert.shown, 1);
}

TEST(NewReportPolling, ErrorWhileDownloadingIsTaggedAndClearsTheBusyFlag)
{
    CheckFixture f;
    f.serverStamp(newStamp);
    // Throws from inside the download, as a run-time failure of the fetch would.
    f.downloader.duringDownload = [] { throw RuntimeError(57); };
    f.check.CheckTimeStamp();

    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("CheckTimeStamp_URL DOWNLOAD"));
    EXPECT_FALSE(f.state.flags.CatalogueBusy);
    // The exception ends the check before the stamp is written.
    EXPECT_EQ(f.stored(), oldStamp.toLatin1() + "\r\n");
}

TEST(NewReportPolling, OneCheckAtATime)
{
    CheckFixture f;
    f.serverStamp(newStamp);
    // Ticks that fall inside the probe's wait, and inside the downloads.
    f.fake.pump.duringWait = [&f] { f.check.checkIfDue(); };
    f.downloader.duringDownload = [&f] { f.check.checkIfDue(); };
    f.check.checkIfDue();

    EXPECT_EQ(f.requests.created, 1u);
    EXPECT_EQ(f.downloader.calls.size(), 2);
    EXPECT_EQ(f.alert.shown, 1);
}

// A refresh the user asks for while a check applies a change (from within a download's wait)
// leaves the check holding the catalogues until it is done.
TEST(NewReportPolling, ARefreshDuringACheckLeavesTheCatalogueHeld)
{
    for (const int which : { 1, 2 }) {
        SCOPED_TRACE(which);
        CheckFixture f;
        f.serverStamp(newStamp);
        std::optional<bool> heldAfterRefresh;
        // The refresh downloads too and re-enters this hook. heldAfterRefresh is set before the
        // refresh, so that inner call returns at once.
        f.downloader.duringDownload = [&] {
            if (heldAfterRefresh)
                return;
            heldAfterRefresh = false;
            f.check.RefreshCatalogue(which);
            // Records whether the check still holds the catalogues once the refresh has returned.
            heldAfterRefresh = f.state.flags.CatalogueBusy;
        };
        f.check.CheckTimeStamp();

        EXPECT_EQ(heldAfterRefresh, true);
        // The catalogues are released once the check itself finishes.
        EXPECT_FALSE(f.state.flags.CatalogueBusy);
        EXPECT_EQ(f.stored(), newStamp.toLatin1() + "\r\n");
    }
}

TEST(NewReportPolling, ABusyCatalogueOrTheProgramsEndSkipsTheTick)
{
    for (const bool ending : { false, true }) {
        SCOPED_TRACE(ending ? "ending" : "busy");
        CheckFixture f;
        f.serverStamp(newStamp);
        // One case marks the catalogues busy; the other marks the program ending.
        f.state.flags.CatalogueBusy = !ending;
        f.state.flags.ProgramEnding = ending;
        f.check.checkIfDue();
        EXPECT_EQ(f.requests.created, 0u);
        EXPECT_TRUE(f.downloader.calls.isEmpty());
        // A skipped tick does not schedule anything, so NextCheckTime stays empty and the next
        // tick is due at once.
        EXPECT_TRUE(f.state.preferences.NextCheckTime.isEmpty());
    }
}

// The recent refresh brings one catalogue only: the stamp is left to the periodic check, which
// then brings both, so that an archive change published with the new reports is not missed.
TEST(ManualRefresh, RecentAlwaysAlertsAndLeavesTheStampToThePeriodicCheck)
{
    CheckFixture f;
    // No stamp probe is made; only the recent catalogue is fetched.
    f.check.refreshRecent();

    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_EQ(f.fake.messages.shown[0].text,
              QStringLiteral("Orvane will now search for new reports."));
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Search: Recent Reports."));
    EXPECT_EQ(f.requests.created, 0u);
    EXPECT_EQ(f.downloader.calls.size(), 1);
    EXPECT_EQ(outline(f.recent.forest), exampleRecentTree);
    EXPECT_EQ(f.alert.shown, 1);
    EXPECT_EQ(f.sound.played.size(), 1);
    // The stored stamp stays old, so the next periodic check takes the service's stamp as new.
    EXPECT_EQ(f.stored(), oldStamp.toLatin1() + "\r\n");
    EXPECT_FALSE(f.state.flags.CatalogueBusy);

    f.serverStamp(newStamp);
    f.check.CheckTimeStamp();
    // That check downloads both catalogues, bringing the total to three.
    EXPECT_EQ(f.downloader.calls.size(), 3);
    EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
    EXPECT_EQ(f.stored(), newStamp.toLatin1() + "\r\n");
}

// A refresh that brought nothing says why, in the status line and in a message, and does not
// alert.
struct FailedRefresh
{
    const char *name;
    int which;
    UrlDownloader::Outcome outcome;
    const char *status;
    // The message's start; none when the failure goes to the error trap instead.
    const char *message;
};

TEST(ManualRefresh, AFailedRefreshSaysWhyAndDoesNotAlert)
{
    using Outcome = UrlDownloader::Outcome;
    const FailedRefresh cases[] = {
        { "RecentUnreachable", 1, Outcome::Unreachable, "Maravel Service Unreachable...",
          "Orvane could not reach the Maravel service." },
        { "RecentNotFound", 1, Outcome::Refused, "Report Check Failed...",
          "Orvane could not fetch the reports list" },
        { "ArchiveUnreachable", 2, Outcome::Unreachable, "Maravel Service Unreachable...",
          "Orvane could not reach the Maravel service." },
        { "ArchiveTooLarge", 2, Outcome::TooLarge, "Report Check Failed...", nullptr },
    };
    for (const FailedRefresh &c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        // Nothing is served, so only the registered failure decides the outcome.
        f.downloader.served.clear();
        f.downloader.failures.insert(c.which == 1 ? recentAddress : archiveAddress, c.outcome);
        // which is 1 for the recent catalogue and 2 for the archive, as the message titles checked
        // below show.
        f.check.RefreshCatalogue(c.which);

        EXPECT_EQ(f.alert.shown, 0);
        EXPECT_TRUE(f.sound.played.isEmpty());
        EXPECT_EQ(f.statusView.text, QLatin1String(c.status));
        EXPECT_EQ(f.fake.files.files.value(recentCopy), oldRecent);
        EXPECT_EQ(f.fake.files.files.value(archiveCopy), oldArchive);
        EXPECT_EQ(f.stored(), oldStamp.toLatin1() + "\r\n");
        EXPECT_FALSE(f.state.flags.CatalogueBusy);
        // An unreachable service and a refusal each get a message under the refresh's title;
        // TooLarge goes to the error trap instead.
        if (c.message) {
            ASSERT_EQ(f.fake.messages.shown.size(), 1);
            EXPECT_TRUE(f.fake.messages.shown[0].text.startsWith(QLatin1String(c.message)));
            EXPECT_EQ(f.fake.messages.shown[0].title,
                      c.which == 1 ? QStringLiteral("Search: Recent Reports.")
                                   : QStringLiteral("Refresh Archives."));
            EXPECT_EQ(f.errorWindow.opened, 0);
        } else {
            EXPECT_TRUE(f.fake.messages.shown.isEmpty());
            EXPECT_EQ(f.errorWindow.opened, 1);
            EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("RefreshCatalogue"));
        }
    }
}

TEST(ManualRefresh, ArchivesLeaveTheStampFileAlone)
{
    CheckFixture f;
    f.check.refreshArchives();

    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_EQ(f.fake.messages.shown[0].text,
              QStringLiteral("Orvane will now synchronize your archives with our central "
                             "server."));
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Refresh Archives."));
    EXPECT_EQ(f.downloader.calls,
              (QList<QPair<QString, QString>> { { archiveAddress, archiveCopy } }));
    EXPECT_EQ(outline(f.archive.forest), exampleArchiveTree);
    EXPECT_EQ(f.alert.shown, 1);
    // No write of any kind touches the stamp file.
    EXPECT_FALSE(f.fake.files.writes.contains(stampFile));
}

TEST(ManualRefresh, RunTimeErrorGoesToTheTrapAndClearsTheBusyFlag)
{
    CheckFixture f;
    f.downloader.duringDownload = [] { throw RuntimeError(57); };
    // 1 selects the recent catalogue.
    f.check.RefreshCatalogue(1);
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("RefreshCatalogue"));
    // The busy flag is cleared even when the refresh ends by exception.
    EXPECT_FALSE(f.state.flags.CatalogueBusy);
}

} // namespace
