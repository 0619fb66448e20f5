#include "update/UpdateCheck.h"

#include "FakeHeaderRequestFactory.h"
#include "FakeUrlDownloader.h"
#include "ShellFixture.h"
#include "SigningKey.h"
#include "shell/RuntimeError.h"
#include "sync/ServerTimeStamp.h"
#include "update/UpdateWindowOpener.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString service = QStringLiteral("http://127.0.0.1:8750");
const QString folder = QStringLiteral("/opt/orvane");
const QString stamp = QStringLiteral("Sun, 13 Dec 2026 09:00:00 GMT");

// Records the window steps of an update, in order, with whether the catalogue lock was held then.
class RecordingUpdateWindows : public UpdateWindowOpener
{
public:
    RecordingUpdateWindows(QStringList &steps, const SharedFlags &flags)
        : m_steps(steps)
        , m_flags(flags)
    {
    }

    void showDownloadWindow() override
    {
        ++downloads;
        record(QStringLiteral("download window"));
        if (whileShown)
            whileShown();
    }
    void closeMainWindow() override
    {
        ++closes;
        record(QStringLiteral("main window closed"));
    }
    void record(const QString &step)
    {
        m_steps << step
                + (m_flags.CatalogueBusy ? QStringLiteral(" (catalogue locked)") : QString());
    }

    int downloads = 0;
    int closes = 0;
    std::function<void()> whileShown;

private:
    QStringList &m_steps;
    const SharedFlags &m_flags;
};

// The publisher's key, which the checks below trust.
const SigningKey publisher;

enum class Signed { ByPublisher, ByAnother, Not };

const QString versionFile = service + QStringLiteral("/monitor/version.txt");

// The service offers `offered` in its version file, stamped with `lastModified`.
struct Updates : ShellFixture
{
    explicit Updates(const char *offered, Signed signing = Signed::ByPublisher,
                     const QString &lastModified = stamp)
    {
        const QByteArray fields = QByteArray(offered) + "||" + service.toUtf8()
            + "/updates/"
              "OrvaneUpdate||9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
        downloader.served.insert(service + QStringLiteral("/monitor/version.txt"),
                                 signing == Signed::ByPublisher     ? publisher.signLine(fields)
                                     : signing == Signed::ByAnother ? SigningKey().signLine(fields)
                                                                    : fields);
        requests.exchanges.emplace_back();
        requests.exchanges[0].headers.insert(QStringLiteral("Last-Modified"), lastModified);
    }

    // The next start of the program, with the settings and files this one left.
    void carryOver(const Updates &earlier)
    {
        fake.settings.values = earlier.fake.settings.values;
        fake.files.files = earlier.fake.files.files;
        fake.installation.packaged = earlier.fake.installation.packaged;
    }

    // The version file holds `content` exactly.
    void serveVersionFile(const QByteArray &content)
    {
        downloader.served.insert(service + QStringLiteral("/monitor/version.txt"), content);
    }

    QString stored(const char *key) const
    {
        return fake.settings.read(QStringLiteral("Options"), QString::fromLatin1(key),
                                  QStringLiteral("<absent>"));
    }

    FakeHeaderRequestFactory requests;
    TimeStampProbe probe { requests, fake.pump, fake.clock };
    FakeUrlDownloader downloader { fake.files };
    // What the check asked of the windows and the download of the version file, in order.
    QStringList steps;
    RecordingUpdateWindows windows { steps, state.flags };
    UpdateCheck check { state.flags,
                        state.preferences,
                        ServiceAddresses(service),
                        LocalPaths(folder),
                        UpdateCheck::Services { fake.settings,
                                                fake.files,
                                                downloader,
                                                probe,
                                                fake.pump,
                                                fake.messages,
                                                status,
                                                trap,
                                                fake.installation,
                                                { publisher.publicKey() } },
                        { [this] { steps << QStringLiteral("check timer stopped"); },
                          [this] { windows.record(QStringLiteral("tray icon removed")); } },
                        windows };
};

// The question as the user reads it; on yes the download window runs with the catalogue locked,
// and once it has closed the tray icon goes before the main window closes for the installer.
TEST(UpdateCheck, ANewerVersionIsOfferedAndYesDownloadsItAndCloses)
{
    Updates f("1.10.1002");
    f.fake.messages.answers = { MessageBox::Yes };
    f.check.runCheck();

    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    const FakeMessageBox::Shown &question = f.fake.messages.shown[0];
    EXPECT_EQ(question.text,
              QStringLiteral("A newer version of the Orvane Market Alert Software has been "
                             "detected.\r\nWould you like to Download/Upgrade it now?"));
    EXPECT_EQ(question.title, QStringLiteral("New Software Alert!"));
    EXPECT_EQ(question.buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(question.icon, MessageBox::Icon::Question);
    EXPECT_EQ(f.steps,
              QStringList({ "check timer stopped", "download window (catalogue locked)",
                            "tray icon removed", "main window closed" }));
    EXPECT_TRUE(f.state.flags.UpgradeInstall);
    EXPECT_FALSE(f.state.flags.CatalogueBusy);
    EXPECT_TRUE(f.fake.files.files.value(folder + QStringLiteral("/Version.DMF"))
                    .startsWith(stamp.toLatin1()));
}

TEST(UpdateCheck, NoIsRememberedAndTheNextStartAsksAgainWithoutProbing)
{
    Updates f("2.0.0");
    f.fake.messages.answers = { MessageBox::No };
    f.check.runCheck();
    EXPECT_EQ(f.windows.downloads, 0);
    EXPECT_EQ(f.stored("NewVersionUpgrade"), QStringLiteral("True"));

    Updates next("2.0.0");
    next.fake.settings.values = f.fake.settings.values;
    next.fake.files.files = f.fake.files.files;
    next.fake.messages.answers = { MessageBox::No };
    next.check.runCheck();
    EXPECT_EQ(next.fake.messages.shown.size(), 1);
    EXPECT_EQ(next.requests.exchanges.size(), 1u);
    EXPECT_TRUE(next.downloader.calls.isEmpty());
}

TEST(UpdateCheck, TheSameOrAnOlderVersionAsksNothing)
{
    for (const char *offered : { "1.10.1001", "1.9.9999" }) {
        Updates f(offered);
        f.check.runCheck();
        EXPECT_TRUE(f.fake.messages.shown.isEmpty()) << offered;
        EXPECT_EQ(f.windows.downloads, 0);
    }
}

// An offer the publisher did not sign is no offer: nothing is asked or downloaded, the pending
// upgrade stays as it was, and the status line says why, without the error window; asked for
// from the menu, a message too. Whatever else answers for the version file (an empty answer, the
// login page of a network in between, a version no program has) is refused the same way.
TEST(UpdateCheck, AnUnverifiedOfferIsNotMade)
{
    const QByteArray offeredLine = "1.10.1002||" + service.toUtf8() + "/updates/OrvaneUpdate||ab";
    const struct
    {
        const char *name;
        std::function<void(Updates &)> serve;
    } cases[] = {
        { "SignedByAnother", [](Updates &) {} },
        { "NotSigned", [&](Updates &f) { f.serveVersionFile(offeredLine); } },
        { "EmptyAnswer", [](Updates &f) { f.serveVersionFile(QByteArray()); } },
        { "LoginPage",
          [](Updates &f) {
              f.serveVersionFile("<html><head><title>Welcome</title></head>\n<body>Sign in to "
                                 "the guest network</body></html>\n");
          } },
        { "NonAsciiVersion",
          [&](Updates &f) {
              f.serveVersionFile(QString::fromUtf8("1.10.1002\u00e9||x||y").toUtf8());
          } },
        { "ForgedSignature",
          [&](Updates &f) { f.serveVersionFile(offeredLine + "||" + QByteArray(88, 'A')); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Updates f("1.10.1002", Signed::ByAnother);
        c.serve(f);
        f.check.runCheck();
        EXPECT_TRUE(f.fake.messages.shown.isEmpty());
        EXPECT_EQ(f.windows.downloads, 0);
        EXPECT_EQ(f.stored("NewVersionUpgrade"), QStringLiteral("<absent>"));
        EXPECT_EQ(f.statusView.text, QStringLiteral("Update offered but could not be verified"));
        EXPECT_EQ(f.errorWindow.opened, 0);

        Updates menu("1.10.1002", Signed::ByAnother);
        c.serve(menu);
        menu.check.checkFreeUpgrade();
        ASSERT_EQ(menu.fake.messages.shown.size(), 2);
        EXPECT_TRUE(
            menu.fake.messages.shown[1].text.contains(QStringLiteral("could not be verified")));
        EXPECT_EQ(menu.windows.downloads, 0);
        EXPECT_EQ(menu.errorWindow.opened, 0);
    }
}

// An unsigned file naming this version or an older one offers nothing, so nothing is refused.
TEST(UpdateCheck, AnUnsignedFileOfNoNewerVersionIsPassedOverQuietly)
{
    Updates f("1.10.1001", Signed::Not);
    f.check.runCheck();
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
    EXPECT_EQ(f.statusView.text, QStringLiteral("Orvane Ready..."));
    EXPECT_EQ(f.errorWindow.opened, 0);
}

// The stamp is recorded only for a version file that arrived: after a dropped transfer the next
// check fetches the file again and makes its offer.
TEST(UpdateCheck, AFailedTransferOfTheVersionFileIsTriedAgainAtTheNextCheck)
{
    Updates f("1.10.1002");
    f.downloader.served.remove(service + QStringLiteral("/monitor/version.txt"));
    f.downloader.failures.insert(service + QStringLiteral("/monitor/version.txt"),
                                 UrlDownloader::Outcome::Incomplete);
    f.check.runCheck();
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
    EXPECT_FALSE(f.fake.files.files.value(folder + QStringLiteral("/Version.DMF"))
                     .startsWith(stamp.toLatin1()));

    Updates next("1.10.1002");
    next.fake.files.files = f.fake.files.files;
    next.fake.messages.answers = { MessageBox::No };
    next.check.runCheck();
    ASSERT_EQ(next.fake.messages.shown.size(), 1);
    EXPECT_EQ(next.fake.messages.shown[0].title, QStringLiteral("New Software Alert!"));
    EXPECT_TRUE(next.fake.files.files.value(folder + QStringLiteral("/Version.DMF"))
                    .startsWith(stamp.toLatin1()));
}

// The version file is no catalogue: new-report checks go on while it comes down, however slowly.
// The download window holds the catalogues, and lets them go however it ends.
TEST(UpdateCheck, OnlyTheDownloadWindowHoldsTheCatalogues)
{
    const struct
    {
        const char *name;
        bool windowFails;
    } cases[] = { { "WindowCloses", false }, { "WindowFails", true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Updates f("1.10.1002");
        f.fake.messages.answers = { MessageBox::Yes };
        std::optional<bool> heldDuringTransfer;
        std::optional<bool> heldByWindow;
        f.downloader.duringDownload = [&] { heldDuringTransfer = f.state.flags.CatalogueBusy; };
        f.windows.whileShown = [&] {
            heldByWindow = f.state.flags.CatalogueBusy;
            if (c.windowFails)
                throw RuntimeError(57);
        };
        f.check.runCheck();

        EXPECT_EQ(heldDuringTransfer, false);
        EXPECT_EQ(heldByWindow, true);
        EXPECT_FALSE(f.state.flags.CatalogueBusy);
        EXPECT_EQ(f.errorWindow.opened, c.windowFails ? 1 : 0);
    }
}

// "Version.DMF" or "V.DMF" that cannot be written: the user hears of the file once, naming it,
// and the checks go on. A stamp that the file did not take is kept for the run, so a second
// check in the run does not fetch the same version file again.
TEST(UpdateCheck, AVersionFileThatCannotBeWrittenIsSaidOnce)
{
    const struct
    {
        const char *name;
        const char *file;
        // The version file comes down again at the second check.
        int transfers;
    } cases[] = { { "StampFile", "/Version.DMF", 1 }, { "OfferFile", "/V.DMF", 2 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Updates f("1.10.1001");
        f.requests.exchanges.push_back(f.requests.exchanges[0]);
        const QString path = folder + QLatin1String(c.file);
        f.fake.files.failWrites << path;
        f.check.runCheck();
        f.check.runCheck();

        EXPECT_EQ(f.errorWindow.opened, 1);
        EXPECT_EQ(f.state.lastError.LastErrorNumber, 75);
        EXPECT_EQ(f.state.lastError.LastErrorDescription,
                  QStringLiteral("Path/File access error: %1 could not be written").arg(path));
        EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("CheckNewerVersion_Error"));
        EXPECT_EQ(f.downloader.calls.size(), c.transfers);
    }
}

TEST(UpdateCheck, TheMenuDuringACheckSaysOneIsUnderWay)
{
    Updates f("1.10.1002");
    f.fake.messages.answers = { MessageBox::No };
    f.fake.messages.onShow = [&f] {
        if (f.fake.messages.shown.size() == 1)
            f.check.checkFreeUpgrade();
    };
    f.check.runCheck();
    ASSERT_EQ(f.fake.messages.shown.size(), 2);
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("New Software Alert!"));
    EXPECT_TRUE(f.fake.messages.shown[1].text.contains(QStringLiteral("already")));
    EXPECT_EQ(f.requests.exchanges.size(), 1u);
}

// The package manager installed this program, and it cannot replace its own files: a newer signed
// version is announced, naming it and the package manager, nothing is downloaded or started, and
// the program keeps running. An upgrade left pending by an earlier question is settled so.
TEST(UpdateCheck, APackagedInstallAnnouncesANewerVersionAndStartsNothing)
{
    for (const bool pendingBefore : { false, true }) {
        SCOPED_TRACE(pendingBefore ? "upgrade pending" : "none pending");
        Updates f("1.10.1002");
        f.fake.installation.packaged = true;
        if (pendingBefore) {
            f.fake.settings.write(QStringLiteral("Options"), QStringLiteral("NewVersionUpgrade"),
                                  QStringLiteral("True"));
            f.fake.files.files.insert(folder + QStringLiteral("/V.DMF"),
                                      f.downloader.served.value(versionFile));
        }
        f.check.runCheck();

        ASSERT_EQ(f.fake.messages.shown.size(), 1);
        const FakeMessageBox::Shown &shown = f.fake.messages.shown[0];
        EXPECT_TRUE(shown.text.contains(QStringLiteral("1.10.1002"))) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QStringLiteral("package manager")));
        EXPECT_EQ(shown.buttons, MessageBox::Buttons::Ok);
        EXPECT_EQ(f.windows.downloads, 0);
        EXPECT_EQ(f.windows.closes, 0);
        EXPECT_FALSE(f.steps.join(QLatin1Char(',')).contains(QStringLiteral("tray icon")));
        EXPECT_FALSE(f.state.flags.UpgradeInstall);
        for (const auto &call : f.downloader.calls)
            EXPECT_EQ(call.first, versionFile);
        EXPECT_NE(f.stored("NewVersionUpgrade"), QStringLiteral("True"));
        EXPECT_FALSE(f.state.preferences.NewVersionUpgrade);
        EXPECT_EQ(f.statusView.text, QStringLiteral("Orvane Ready..."));
        EXPECT_EQ(f.errorWindow.opened, 0);
    }
}

// The automatic check tells of each published version once; the Tools menu tells of it every
// time, also when the version file has not changed since.
TEST(UpdateCheck, APackagedInstallAnnouncesAVersionOnceAutomaticallyAndAlwaysFromTheMenu)
{
    const QString later = QStringLiteral("Mon, 14 Dec 2026 09:00:00 GMT");
    Updates first("1.10.1002");
    first.fake.installation.packaged = true;
    first.check.runCheck();
    ASSERT_EQ(first.fake.messages.shown.size(), 1);

    const struct
    {
        const char *name;
        const char *offered;
        QString lastModified;
        bool fromMenu;
        // The message that tells of the version, if any.
        const char *announced;
    } starts[] = {
        { "UnchangedFile", "1.10.1002", stamp, false, nullptr },
        { "SameVersionPublishedAgain", "1.10.1002", later, false, nullptr },
        { "MenuWithUnchangedFile", "1.10.1002", stamp, true, "1.10.1002" },
        { "NextVersionPublished", "1.10.1003", later, false, "1.10.1003" },
    };
    for (const auto &start : starts) {
        SCOPED_TRACE(start.name);
        Updates next(start.offered, Signed::ByPublisher, start.lastModified);
        next.carryOver(first);
        if (start.fromMenu)
            next.check.checkFreeUpgrade();
        else
            next.check.runCheck();
        QStringList told;
        for (const FakeMessageBox::Shown &shown : next.fake.messages.shown) {
            if (shown.text.contains(QStringLiteral("package manager")))
                told << shown.text;
        }
        if (start.announced) {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0].contains(QLatin1String(start.announced)));
        } else {
            EXPECT_TRUE(told.isEmpty());
        }
        EXPECT_EQ(next.windows.downloads, 0);
        EXPECT_EQ(next.windows.closes, 0);
    }
}

// A pending upgrade whose version file is gone is settled: the store says none is pending. The
// status line says a version was found, and keeps saying it when the check ends there.
TEST(UpdateCheck, AnUpgradeWithoutItsVersionFileIsNoLongerPending)
{
    const struct
    {
        const char *name;
        bool pending;
        // The status line, from the first text on.
        QStringList status;
    } rows[] = {
        { "PendingWithoutTheFile", true, { "New Version Found..." } },
        { "FirstStartWithTheServiceUnreachable",
          false,
          { "Checking for Updates...", "New Version Found...", "Orvane Ready..." } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Updates f("1.10.1002");
        f.downloader.served.clear();
        f.requests.exchanges[0].headers.clear();
        if (row.pending)
            f.fake.settings.write(QStringLiteral("Options"), QStringLiteral("NewVersionUpgrade"),
                                  QStringLiteral("True"));
        f.state.preferences.NewVersionUpgrade = row.pending;
        f.check.runCheck();

        EXPECT_EQ(f.stored("NewVersionUpgrade"), QStringLiteral("False"));
        EXPECT_FALSE(f.state.preferences.NewVersionUpgrade);
        EXPECT_TRUE(f.fake.messages.shown.isEmpty());
        EXPECT_EQ(f.windows.downloads, 0);
        EXPECT_EQ(f.statusView.history, row.status);
        EXPECT_EQ(f.errorWindow.opened, 0);
    }
}

// A new-report check that is applying a change holds the catalogue lock. The version file's
// download, which touches no catalogue, goes on beside it; the download window waits until the
// check is done, and holds the lock itself.
TEST(UpdateCheck, TheUpdateWaitsForTheCatalogueLock)
{
    const struct
    {
        const char *name;
        // The new-report check begins while the version file's stamp is probed, or while the
        // question is open.
        bool duringProbe;
        QStringList steps;
    } rows[] = {
        { "WhileTheStampIsProbed",
          true,
          { "check timer stopped", "new-report check begins",
            "version file download (catalogue locked)", "new-report check ends",
            "download window (catalogue locked)", "tray icon removed", "main window closed" } },
        { "WhileTheQuestionIsOpen",
          false,
          { "check timer stopped", "version file download", "new-report check begins",
            "new-report check ends",
            "download window (catalogue locked)", "tray icon removed", "main window closed" } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Updates f("1.10.1002");
        f.fake.messages.answers = { MessageBox::Yes };
        const auto begin = [&f] {
            f.state.flags.CatalogueBusy = true;
            f.steps << QStringLiteral("new-report check begins");
        };
        bool began = false;
        int waitsHeld = 0;
        f.fake.pump.duringWait = [&] {
            if (!began && row.duringProbe) {
                began = true;
                begin();
            } else if (f.state.flags.CatalogueBusy && ++waitsHeld == 3) {
                f.state.flags.CatalogueBusy = false;
                f.steps << QStringLiteral("new-report check ends");
            }
        };
        f.fake.messages.onShow = [&] {
            if (!row.duringProbe)
                begin();
        };
        f.downloader.duringDownload
            = [&f] { f.windows.record(QStringLiteral("version file download")); };
        f.check.runCheck();

        EXPECT_EQ(f.steps, row.steps);
        EXPECT_FALSE(f.state.flags.CatalogueBusy);
    }
}

// The keys that vouch for updates changed since an upgrade was declined: the offer kept from then
// no longer verifies. It is dropped and the service asked again, once: the version file is
// fetched afresh and its offer made; one that does not verify either is refused, and the next
// start finds nothing pending and nothing new.
TEST(UpdateCheck, AStalePendingOfferIsDroppedAndTheServiceAskedAgain)
{
    const QByteArray offered = "1.10.1002||" + service.toUtf8() + "/updates/OrvaneUpdate||ab";
    for (const Signed now : { Signed::ByPublisher, Signed::ByAnother }) {
        const bool verifies = now == Signed::ByPublisher;
        SCOPED_TRACE(verifies ? "the service's offer verifies" : "nor does the service's");
        Updates f("1.10.1002", now);
        f.fake.settings.write(QStringLiteral("Options"), QStringLiteral("NewVersionUpgrade"),
                              QStringLiteral("True"));
        f.fake.files.files.insert(folder + QStringLiteral("/V.DMF"),
                                  SigningKey().signLine(offered));
        f.fake.files.files.insert(folder + QStringLiteral("/Version.DMF"),
                                  stamp.toLatin1() + "\r\n");
        f.fake.messages.answers = { MessageBox::No };
        f.check.runCheck();

        EXPECT_EQ(f.downloader.calls.size(), 1);
        EXPECT_EQ(f.fake.messages.shown.size(), verifies ? 1 : 0);
        EXPECT_EQ(f.stored("NewVersionUpgrade"),
                  verifies ? QStringLiteral("True") : QStringLiteral("False"));
        EXPECT_EQ(f.statusView.text,
                  verifies ? QStringLiteral("Orvane Ready...")
                           : QStringLiteral("Update offered but could not be verified"));
        EXPECT_EQ(f.errorWindow.opened, 0);

        Updates next("1.10.1002", now);
        next.carryOver(f);
        next.fake.messages.answers = { MessageBox::No };
        next.check.runCheck();
        EXPECT_EQ(next.fake.messages.shown.size(), verifies ? 1 : 0);
        EXPECT_TRUE(next.downloader.calls.isEmpty());
        EXPECT_EQ(next.statusView.text, QStringLiteral("Orvane Ready..."));
    }
}

} // namespace
