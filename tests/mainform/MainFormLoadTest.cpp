#include "mainform/MainFormLoad.h"

#include "RecordingMainFormView.h"
#include "ShellFixture.h"
#include "shell/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

// A first run writes the download folder in the system's own form.
#ifdef Q_OS_WIN
const QString firstRunDownloads = QStringLiteral("\\opt\\orvane\\downloads\\");
#else
// Both forms end with a separator, and the Windows one uses backslashes.
const QString firstRunDownloads = QStringLiteral("/opt/orvane/downloads/");
#endif

// Joins SettingsKeys::Options and the key with '/', the form in which fake.settings.writes records
// each write.
QString options(const char *key)
{
    return QString::fromLatin1(SettingsKeys::Options) + QLatin1Char('/') + QLatin1String(key);
}

struct LoadFixture : ShellFixture
{
    bool runLoad()
    {
        MainFormLoad::Steps steps;
        // Two of the steps only record their names. The dialog step goes to the view, which the
        // tests later find as "BeforeRegister" in view.calls.
        steps.checkForOldVersion = [this] { view.calls << QStringLiteral("CheckForOldVersion"); };
        steps.showBeforeRegisterModal = [this] { view.showBeforeRegisterModal(); };
        steps.askForPassword = [this] { view.calls << QStringLiteral("askForPassword"); };
        MainFormLoad load(state.applicationFolder, state.preferences, state.account, state.flags,
                          { fake.settings, fake.instance, fake.connection, fake.clock, accounts,
                            trap, view.readingPane },
                          view, std::move(steps), {});
        return load.run();
    }

    void storeAccount()
    {
        // A stored "Complete" FirstReg is what the later-run tests set so that no first-run dialog
        // appears.
        fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                            QStringLiteral("Complete"));
    }

    RecordingMainFormView view;
};

TEST(MainFormLoad, FirstRunWritesExactlyTheDefaultsAndAsksBeforeTheWindowShows)
{
    LoadFixture f;
    bool flagDuringDialog = false;
    // The flag is sampled while the dialog shows, to prove it is set during the dialog and cleared
    // afterwards.
    f.view.duringBeforeRegister = [&] { flagDuringDialog = f.state.flags.FirstRunDialogOpen; };

    ASSERT_TRUE(f.runLoad());

    // The exact list and order of writes. NewVersionUpgrade is absent, and the check below
    // confirms it is never written.
    EXPECT_EQ(f.fake.settings.writes,
              QStringList({ options("RunInTaskbarMinimized"), options("MinimizeOnStartUp"),
                            options("FullScreenOnStartUp"), options("ViewAsPDF"),
                            options("ViewAsHTML"), options("DelayTime"), options("PDFDownloadPath"),
                            options("PlayNewReportSound"), options("DisplayNewReportPopUp"),
                            options("AutomaticDownloadPDF") }));
    const auto stored = [&](const char *key) {
        return f.fake.settings.read(QStringLiteral("Options"), QString::fromLatin1(key), QString());
    };
    EXPECT_EQ(stored("RunInTaskbarMinimized"), QStringLiteral("True"));
    EXPECT_EQ(stored("MinimizeOnStartUp"), QStringLiteral("False"));
    EXPECT_EQ(stored("DelayTime"), QStringLiteral("60"));
    EXPECT_EQ(stored("PDFDownloadPath"), firstRunDownloads);
    EXPECT_FALSE(
        f.fake.settings.contains(QStringLiteral("Options"), QStringLiteral("NewVersionUpgrade")));

    EXPECT_TRUE(flagDuringDialog);
    EXPECT_FALSE(f.state.flags.FirstRunDialogOpen);
    // The dialog must come before the window state is applied ("startUp=2").
    EXPECT_LT(f.view.calls.indexOf(QStringLiteral("BeforeRegister")),
              f.view.calls.indexOf(QStringLiteral("startUp=2")));
    EXPECT_EQ(f.view.calls.first(), QStringLiteral("initStatusLabels"));
    EXPECT_EQ(
        f.view.calls.mid(1, 2),
        QStringList({ QStringLiteral("TimerLoadFiles=0"), QStringLiteral("CheckForOldVersion") }));
    EXPECT_EQ(
        f.view.calls.mid(f.view.calls.size() - 2),
        QStringList({ QStringLiteral("TimerLoadFiles=1"), QStringLiteral("NewVersionTimer=1") }));
    EXPECT_EQ(f.state.preferences.PDFDownloadPath, firstRunDownloads);
}

TEST(MainFormLoad, LaterRunReadsAccountAndPreferencesWithDefaults)
{
    LoadFixture f;
    f.storeAccount();
    f.fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("First Name"),
                          QStringLiteral("Ada"));
    f.fake.settings.write(QStringLiteral("Options"), QStringLiteral("DelayTime"),
                          QStringLiteral("90"));
    // Clearing the setup writes leaves only what the load itself writes, which must be nothing.
    f.fake.settings.writes.clear();
    // The expected NextCheckTime 20270101000100 is 90 seconds after 23:59:30, crossing the year
    // boundary, which matches the stored DelayTime of 90.
    f.fake.clock.current = QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30));

    ASSERT_TRUE(f.runLoad());

    EXPECT_TRUE(f.fake.settings.writes.isEmpty());
    EXPECT_FALSE(f.view.calls.contains(QStringLiteral("BeforeRegister")));
    EXPECT_EQ(f.state.account.FirstName, QStringLiteral("Ada"));
    // Fields that were never stored fall back to "Email" and PasswordPlaceholder.
    EXPECT_EQ(f.state.account.EmailAddress, QStringLiteral("Email"));
    EXPECT_EQ(f.state.account.Password, QString::fromLatin1(PasswordPlaceholder));
    EXPECT_TRUE(f.state.preferences.RunInTaskbarMinimized);
    EXPECT_TRUE(f.state.preferences.ViewAsHTML);
    EXPECT_FALSE(f.state.preferences.ViewAsPDF);
    EXPECT_EQ(f.state.preferences.DelayTime, 90);
    EXPECT_EQ(f.state.preferences.PDFDownloadPath, QStringLiteral("/opt/orvane/downloads/"));
    EXPECT_EQ(f.state.preferences.NextCheckTime, QStringLiteral("20270101000100"));
    EXPECT_TRUE(f.view.calls.contains(QStringLiteral("navigate /opt/orvane/local/online.html")));
}

TEST(MainFormLoad, StartPageFollowsTheConnection)
{
    LoadFixture f;
    f.storeAccount();
    // With no connection the start page switches from online.html to offline.html.
    f.fake.connection.connected = false;
    f.runLoad();
    EXPECT_TRUE(f.view.calls.contains(QStringLiteral("navigate /opt/orvane/local/offline.html")));
}

TEST(MainFormLoad, UnconvertiblePreferenceEndsTheLoadWithTimersOff)
{
    LoadFixture f;
    f.storeAccount();
    f.fake.settings.write(QStringLiteral("Options"), QStringLiteral("DelayTime"),
                          QStringLiteral("abc"));

    EXPECT_FALSE(f.runLoad());

    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("LoadMainOrvaneForm"));
    // The failure is recorded under the load's routine name with number 13, and the error window
    // opens once.
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 13);
    EXPECT_EQ(f.errorWindow.opened, 1);
    EXPECT_FALSE(f.view.timerLoadFiles);
    EXPECT_FALSE(f.view.newVersionTimer);
    EXPECT_FALSE(f.view.calls.contains(QStringLiteral("startUp=2")));
    // Keys before the failing one were already taken over.
    EXPECT_TRUE(f.state.preferences.FullScreenOnStartUp);
}

TEST(MainFormLoad, AnotherInstanceEndsTheProgramSilently)
{
    LoadFixture f;
    // With another instance running, the load ends with endProgramAtOnce, shows no message and
    // writes nothing.
    f.fake.instance.otherRunning = true;
    EXPECT_FALSE(f.runLoad());
    EXPECT_EQ(f.view.calls.last(), QStringLiteral("endProgramAtOnce"));
    EXPECT_TRUE(f.state.flags.ProgramEnding);
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
    EXPECT_TRUE(f.fake.settings.writes.isEmpty());
}

TEST(MainFormLoad, WindowStateTable)
{
    using State = MainFormView::WindowState;
    // All four flag combinations. Only minimise without full screen gives Minimised; full screen
    // wins when both are set.
    const struct
    {
        bool fullScreen;
        bool minimise;
        State expected;
    } rows[] = { { true, false, State::Maximised },
                 { false, true, State::Minimised },
                 { true, true, State::Maximised },
                 { false, false, State::Maximised } };
    for (const auto &row : rows) {
        Preferences preferences;
        preferences.FullScreenOnStartUp = row.fullScreen;
        preferences.MinimizeOnStartUp = row.minimise;
        EXPECT_EQ(startUpWindowState(preferences), row.expected)
            << row.fullScreen << " " << row.minimise;
    }
}

} // namespace
