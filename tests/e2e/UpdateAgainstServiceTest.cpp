#include "MainWindowAgainstService.h"
#include "app/ui/ProgramWindows.h"
#include "shell/LocalPaths.h"
#include "shell/SettingsKeys.h"
#include "update/ui/NewVersionProgressBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

const QString questionTitle = QStringLiteral("New Software Alert!");

// The program as it starts, with a newer version on offer from the service.
class UpdateAgainstService : public MainWindowAgainstService
{
protected:
    void SetUp() override
    {
        MainWindowAgainstService::SetUp();
        // The service signs with the development key that this build trusts.
        ASSERT_EQ(adminPost("/admin/publish-version?version=1.10.1002")->status, 200);
        messages.onShow = [this] {
            if (messages.shown.back().title == questionTitle && questionAfterMs < 0)
                questionAfterMs = sinceStart.elapsed();
            if (messages.shown.back().text.contains(QStringLiteral("nothing was installed")))
                cancelDownloadWindowLater();
        };
        // A download window left waiting would hold the test in its modal loop: cancel it, and
        // let the test fail on what it shows.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (NewVersionProgressBar *window = downloadWindow()) {
                abandonedWithStatus
                    = window->findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
                window->reject();
            }
        });
        watchdog.start(90000);
    }

    void start()
    {
        auto *browser = makeBrowser();
        windows = std::make_unique<ProgramWindows>(state, platform, status, trap, accounts,
                                                   *browser, browser);
        sinceStart.start();
        windows->load();
    }

    bool asked() const
    {
        return std::any_of(
            messages.shown.cbegin(), messages.shown.cend(),
            [](const FakeMessageBox::Shown &shown) { return shown.title == questionTitle; });
    }

    int requestsFor(const QString &path) const
    {
        int count = 0;
        for (const QJsonObject &entry : logEntries())
            count += entry.value(QStringLiteral("path")).toString() == path;
        return count;
    }

    int versionFileRequests() const
    {
        int count = 0;
        for (const QJsonObject &entry : logEntries())
            count += entry.value(QStringLiteral("path")).toString()
                == QStringLiteral("/monitor/version.txt");
        return count;
    }

    static NewVersionProgressBar *downloadWindow()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<NewVersionProgressBar *>(widget);
                window && window->isVisible())
                return window;
        }
        return nullptr;
    }

    // The user reads the failure and presses Cancel.
    static void cancelDownloadWindowLater()
    {
        QTimer::singleShot(0, [] {
            if (NewVersionProgressBar *window = downloadWindow())
                window->reject();
        });
    }

    QString pendingUpgradeSetting()
    {
        const SettingKey &key = SettingsKeys::NewVersionUpgrade;
        return settings.read(key.sectionName(), key.keyName(), key.defaultText());
    }

    LocalPaths paths() const { return LocalPaths(m_appFolder.path()); }

    std::unique_ptr<ProgramWindows> windows;
    QElapsedTimer sinceStart;
    qint64 questionAfterMs = -1;
    QTimer watchdog;
    QString abandonedWithStatus;
};

// Yes: the installer comes down, matches its signed digest, is started (the demo installer
// leaves its marker) and the program ends for it.
TEST_F(UpdateAgainstService, YesDownloadsVerifiesAndStartsTheInstallerThenTheProgramEnds)
{
    start();
    const QString marker = paths().installerFile() + QStringLiteral(".ran");
    ASSERT_TRUE(pump.waitUntil([&] { return QFile::exists(marker); }, 100000))
        << "asked after " << questionAfterMs << " ms; the download window was left with "
        << qPrintable(abandonedWithStatus);
    RecordProperty("question_after_ms", int(questionAfterMs));
    EXPECT_TRUE(asked());
    EXPECT_TRUE(QFileInfo(paths().installerFile()).isExecutable());
    EXPECT_TRUE(pump.waitUntil([&] { return !windows->mainWindow().isVisible(); }, 10000))
        << "the program ends for the installer";
    EXPECT_NE(pendingUpgradeSetting(), QStringLiteral("True"));
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(state.lastError.LastErrorRoutine);
}

// No: the upgrade stays pending, and the next start asks again from what it kept, without
// asking the service.
TEST_F(UpdateAgainstService, NoIsAskedAgainAtTheNextStartWithoutProbing)
{
    messages.answers = { MessageBox::No };
    start();
    ASSERT_TRUE(pump.waitUntil([&] { return asked(); }, 60000));
    EXPECT_EQ(pendingUpgradeSetting(), QStringLiteral("True"));
    EXPECT_TRUE(windows->mainWindow().isVisible());
    windows.reset();
    const int probesBefore = versionFileRequests();

    messages.shown.clear();
    messages.answers = { MessageBox::No };
    start();
    ASSERT_TRUE(pump.waitUntil([&] { return asked(); }, 60000));
    EXPECT_EQ(versionFileRequests(), probesBefore);
    EXPECT_FALSE(QFile::exists(paths().installerFile()));
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(state.lastError.LastErrorRoutine);
}

// An installer changed on its way does not match the published digest: it is deleted, never
// started, the user is told, and the upgrade stays as it was.
TEST_F(UpdateAgainstService, ATamperedInstallerIsNeverStarted)
{
    ASSERT_EQ(adminPost("/admin/fault?path=/download/OrvaneUpdate.exe&mode=tamper")->status, 200);
    start();
    ASSERT_TRUE(pump.waitUntil(
        [&] { return asked() && !downloadWindow() && messages.shown.size() > 1; }, 100000))
        << qPrintable(abandonedWithStatus);
    const QString told = messages.shown.back().text;
    EXPECT_TRUE(told.contains(QStringLiteral("does not match"))) << qPrintable(told);
    EXPECT_FALSE(QFile::exists(paths().installerFile()));
    EXPECT_FALSE(QFile::exists(paths().installerFile() + QStringLiteral(".ran")));
    EXPECT_TRUE(windows->mainWindow().isVisible());
    EXPECT_NE(pendingUpgradeSetting(), QStringLiteral("True"));
}

// An offer signed by a key the program does not trust, or not signed at all, is no offer: the
// status line says so, nothing is asked, downloaded or started, and no upgrade becomes pending.
TEST_F(UpdateAgainstService, AnOfferNotSignedByThePublisherIsNeverDownloaded)
{
    for (const char *signature : { "foreign", "none" }) {
        SCOPED_TRACE(signature);
        ASSERT_EQ(adminPost(std::string("/admin/publish-version?version=1.10.1003&signature=")
                            + signature)
                      ->status,
                  200);
        start();
        auto *statusText = windows->mainWindow().findChild<QLabel *>(QStringLiteral("lblStatus"));
        ASSERT_TRUE(pump.waitUntil(
            [&] {
                return statusText->text()
                    == QStringLiteral("Update offered but could not be verified");
            },
            60000))
            << qPrintable(statusText->text());
        QTest::qWait(500);
        EXPECT_FALSE(asked());
        EXPECT_EQ(requestsFor(QStringLiteral("/download/OrvaneUpdate.exe")), 0);
        EXPECT_FALSE(QFile::exists(paths().installerFile()));
        EXPECT_NE(pendingUpgradeSetting(), QStringLiteral("True"));
        EXPECT_TRUE(windows->mainWindow().isVisible());
        windows.reset();
        QFile::remove(paths().versionStampFile());
    }
}

} // namespace
