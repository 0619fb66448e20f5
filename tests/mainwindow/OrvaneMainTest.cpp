/*
 * Exercises the main window's menus, timers, start-up, closing, tray handling, reading layout and
 * new-report check through the fakes held by ShellFixture. MainFixture creates ProgramWindows only
 * on the first window() call, so a test can write fake settings beforehand and construction reads
 * them; load() then runs the start-up sequence. LoadedMain stores an account and the tray
 * preference before loading, so the first-run registration dialog never appears and the window
 * starts shown. Results are read back from the fakes: recorded message boxes, tray shows, adds and
 * removes, browser release and navigations, and timer states.
 */
#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "ShownAlert.h"
#include "app/ui/ProgramWindows.h"
#include "mainwindow/MainCanvas.h"
#include "mainwindow/PictureButton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct MainFixture : ShellFixture
{
    MainFixture() { status.attachView(nullptr); }

    // Lazy creation is what lets a test prepare settings first. The paused-alerts test, for
    // example, inserts its stored value into the second fixture before action() builds that
    // window, so the constructor reads it.
    OrvaneMain &window()
    {
        if (!windows)
            windows = std::make_unique<ProgramWindows>(state, fake.bundle, status, trap, accounts,
                                                       browser, new QWidget);
        return windows->mainWindow();
    }

    // window() is called first so that windows exists before load() runs the start-up sequence on
    // it.
    void load()
    {
        window();
        windows->load();
    }

    QAction *action(const char *name) { return window().findChild<QAction *>(name); }
    QTimer *timer(const char *name) { return window().findChild<QTimer *>(name); }
    QMenu *trayMenu() { return window().findChild<QMenu *>("mnuOP"); }

    // Writes the registration-complete marker, so load() skips the first-run registration dialog.
    // The first-run test omits this call and so meets that dialog.
    void storeAccount()
    {
        fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                            QStringLiteral("Complete"));
    }

    RecordingBrowser browser;
    std::unique_ptr<ProgramWindows> windows;
};

// Captions of a menu, with "-" for separators and submenus as "caption>".
QStringList captions(const QMenu *menu)
{
    // Example: a menu holding an item, a separator and a submenu titled "&Go To" yields {item
    // text, "-", "&Go To>"}.
    QStringList result;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            result << QStringLiteral("-");
        else
            result << action->text() + (action->menu() ? QStringLiteral(">") : QString());
    }
    return result;
}

TEST(OrvaneMain, MenuBarAndTrayMenuFollowTheMenuMap)
{
    MainFixture f;
    OrvaneMain &main = f.window();
    QStringList bar;
    for (const QAction *action : main.menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, QStringList({ "&File", "&View", "&Tools", "&Help" }));

    const QList<QAction *> menus = main.menuBar()->actions();
    EXPECT_EQ(captions(menus[0]->menu()),
              QStringList({ "Sw&itch User...", "&Print...", "-", "&Go To>", "-", "&Close" }));
    EXPECT_EQ(captions(menus[1]->menu()),
              QStringList({ "&Full Screen", "-", "Next Unread Report", "Mark All As Read" }));
    EXPECT_EQ(captions(menus[2]->menu()),
              QStringList({ "Always o&n Top", "-", "Check Free Software Upgrades",
                            "Search For New Reports", "Refresh Archives", "-", "&Options..." }));
    EXPECT_EQ(captions(menus[3]->menu()),
              QStringList({ "&Help Topics", "-", "Create F&ree Account", "&Retrieve Lost Password",
                            "&Contact Customer Service", "&Technical Support (Developers)",
                            "&Feedback", "-", "&Privacy Policy", "&Required Disclaimers", "-",
                            "Version &Update Information", "-", "&About Orvane" }));
    // The File menu's Go To submenu has two entries, while the tray's copy (Goto2) has only the
    // home entry.
    EXPECT_EQ(captions(f.action("Goto")->menu()),
              QStringList({ "Maravel &Home", "&Downloaded Archives" }));

    EXPECT_EQ(f.action("PrintMainBrowser")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(f.action("MenuMaximiseBrowser")->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(f.action("Options")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(f.action("UsingOrvane")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(f.action("MenuMaximiseBrowser")->isCheckable());
    EXPECT_TRUE(f.action("AlwaysOnTop")->isCheckable());
    EXPECT_FALSE(f.action("AlwaysOnTop")->isChecked());

    EXPECT_EQ(captions(f.trayMenu()),
              QStringList({ "Open Orvane", "-", "Check Free Upgrades", "Switch User...", "Go To>",
                            "Pause Alerts", "-", "Exit Orvane" }));
    // The tray menu's default action is the Open item, the same action the tray tests trigger to
    // bring the window back.
    EXPECT_EQ(f.trayMenu()->defaultAction(), f.action("mnuCTRL"));
    EXPECT_EQ(captions(f.action("Goto2")->menu()), QStringList({ "Maravel &Home" }));
}

// The pause item offers what it would do next, and the pause outlasts the run.
TEST(OrvaneMain, PauseAlertsIsKeptUntilResumed)
{
    const QPair<QString, QString> stored { QStringLiteral("Options"),
                                           QStringLiteral("AlertsPaused") };
    MainFixture f;
    QAction *pause = f.action("mnuPauseAlerts");
    EXPECT_EQ(pause->text(), QStringLiteral("Pause Alerts"));
    pause->trigger();
    EXPECT_EQ(pause->text(), QStringLiteral("Resume Alerts"));
    // The paused state is stored as the text "True"/"False" under the Options section, not as
    // "1"/"0" like the other options.
    EXPECT_EQ(f.fake.settings.values.value(stored), QStringLiteral("True"));

    // The next run starts paused.
    MainFixture next;
    // The stored value goes in before next.action() first builds that window, so its constructor
    // starts paused and labels the item Resume.
    next.fake.settings.values.insert(stored, QStringLiteral("True"));
    QAction *resume = next.action("mnuPauseAlerts");
    EXPECT_EQ(resume->text(), QStringLiteral("Resume Alerts"));
    resume->trigger();
    EXPECT_EQ(resume->text(), QStringLiteral("Pause Alerts"));
    EXPECT_EQ(next.fake.settings.values.value(stored), QStringLiteral("False"));
}

TEST(OrvaneMain, TimersAtCreation)
{
    // Only construction has run here, with no load(). TimerLoadFiles (1 ms) and Timer1 (30 s) are
    // already running, while NewVersionTimer (5 s) waits for load() to start it.
    MainFixture f;
    OrvaneMain &main = f.window();
    EXPECT_EQ(main.windowTitle(),
              QStringLiteral("Orvane Market Report and Alert Software from Maravel"));
    EXPECT_EQ(f.timer("TimerLoadFiles")->interval(), 1);
    EXPECT_TRUE(f.timer("TimerLoadFiles")->isActive());
    EXPECT_EQ(f.timer("NewVersionTimer")->interval(), 5000);
    EXPECT_FALSE(f.timer("NewVersionTimer")->isActive());
    EXPECT_EQ(f.timer("Timer1")->interval(), 30000);
    EXPECT_TRUE(f.timer("Timer1")->isActive());
}

TEST(OrvaneMain, FirstRunAsksForTheAccountBeforeTheWindowShows)
{
    MainFixture f;
    bool mainVisibleDuringDialog = true;
    QString dialogTitle;
    // load() blocks in the registration dialog's modal loop. A zero-delay single shot therefore
    // runs inside that loop, records the dialog and the main window's visibility, and presses
    // Escape to end the dialog.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialogTitle = dialog->windowTitle();
        mainVisibleDuringDialog = f.window().isVisible();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    f.load();

    // Even after Escape cancels registration, the window shows maximised, both start timers run
    // and the accounts still report a first run.
    EXPECT_EQ(dialogTitle, QStringLiteral(" Registration - Step 1 "));
    EXPECT_FALSE(mainVisibleDuringDialog);
    EXPECT_TRUE(f.window().isVisible());
    EXPECT_TRUE(f.window().isMaximized());
    EXPECT_TRUE(f.timer("TimerLoadFiles")->isActive());
    EXPECT_TRUE(f.timer("NewVersionTimer")->isActive());
    EXPECT_TRUE(f.accounts.IsFirstRun());
}

TEST(OrvaneMain, BadPreferenceLeavesAWindowThatNeverLoads)
{
    MainFixture f;
    f.storeAccount();
    // A non-numeric DelayTime makes load() fail. The error window opens once, the failing routine
    // is recorded, and the two start timers stay off. Timer1 keeps running because construction
    // already started it, and the status label keeps its ready text.
    f.fake.settings.write(QStringLiteral("Options"), QStringLiteral("DelayTime"),
                          QStringLiteral("x"));
    f.load();

    EXPECT_TRUE(f.window().isVisible());
    EXPECT_EQ(f.errorWindow.opened, 1);
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("LoadMainOrvaneForm"));
    EXPECT_FALSE(f.timer("TimerLoadFiles")->isActive());
    EXPECT_FALSE(f.timer("NewVersionTimer")->isActive());
    EXPECT_TRUE(f.timer("Timer1")->isActive());
    EXPECT_EQ(f.window().findChild<QLabel *>("lblStatus")->text(),
              QStringLiteral("Orvane Ready..."));
}

TEST(OrvaneMain, ClosingTheVisibleWindowMinimisesIt)
{
    MainFixture f;
    f.storeAccount();
    f.load();
    ASSERT_TRUE(f.window().isVisible());

    // With the default preference the window goes to the tray.
    EXPECT_FALSE(f.window().close());
    EXPECT_EQ(f.window().life().place, WindowLife::Place::InTray);
    EXPECT_FALSE(f.window().isVisible());
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());

    f.action("mnuCTRL")->trigger();
    f.action("mnuExit")->trigger();
    EXPECT_FALSE(f.window().isVisible());
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
}

TEST(OrvaneMain, TraySwitchUserWaitsForAnUpdateDownload)
{
    MainFixture f;
    f.storeAccount();
    f.load();
    // With an update download under way, the tray's Switch User only shows the update notice,
    // exactly once.
    f.state.flags.UpdateInProgress = true;
    f.action("mnuUser")->trigger();
    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Software Update"));
    EXPECT_EQ(f.fake.messages.shown[0].text,
              QStringLiteral("Orvane software update in progress. You will be prompted once "
                             "download has been completed."));
}

// After a downloaded update the main window closes for good; neither the account settings, asked
// for at the start, nor work under way (timers, a first load still waiting) go on behind it.
TEST(OrvaneMain, ClosingForAnUpdateClosesTheAccountSettingsAndStopsTheWork)
{
    MainFixture f;
    f.storeAccount();
    f.load();
    // The account settings dialog is a child of the main window, so findChild locates it. With
    // UpgradeInstall set, close() is accepted, ProgramEnding is raised and every timer stops.
    f.action("User")->trigger();
    auto *settings = f.window().findChild<QDialog *>("UserSettings");
    ASSERT_TRUE(settings && settings->isVisible());

    f.state.flags.UpgradeInstall = true;
    EXPECT_TRUE(f.window().close());

    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(f.state.flags.ProgramEnding);
    for (const char *name : { "Timer1", "NewVersionTimer", "TimerLoadFiles" })
        EXPECT_FALSE(f.timer(name)->isActive()) << name;
}

TEST(OrvaneMain, TrayExitAsksEvenForAVisibleWindowAndCancelKeepsRunning)
{
    MainFixture f;
    f.storeAccount();
    f.load();
    // The fake message box answers Cancel. The quit question is asked even though the window is
    // visible, and TrayIconExit stays false afterwards.
    f.fake.messages.answers = { MessageBox::Cancel };

    f.action("mnuQuit")->trigger();

    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Exit Orvane"));
    EXPECT_EQ(f.fake.messages.shown[0].text,
              QStringLiteral("Are you sure you wish to quit Maravel?"));
    EXPECT_FALSE(f.window().life().TrayIconExit);
    EXPECT_TRUE(f.window().isVisible());
}

} // namespace

namespace {

struct LoadedMain : MainFixture
{
    // runInTray defaults to on, so minimising hides the window to the tray; passing false keeps a
    // minimised window in the taskbar.
    explicit LoadedMain(bool runInTray = true)
    {
        storeAccount();
        fake.settings.write(QStringLiteral("Options"), QStringLiteral("RunInTaskbarMinimized"),
                            runInTray ? QStringLiteral("1") : QStringLiteral("0"));
        load();
    }

    void press(const char *name) { action(name)->trigger(); }
    MainCanvas &canvas() { return *window().findChild<MainCanvas *>("OrvaneCanvas"); }
    QWidget *control(MainLayout::Control control) { return canvas().control(control); }
    // The user minimises the window, and the window system says so.
    void minimiseByHand() { window().setWindowState(window().windowState() | Qt::WindowMinimized); }
    const WindowLife::State &life() { return window().life(); }
};

// The reading pane's page is let go while the window is in the tray, and brought back with it;
// the program's memory is trimmed there unless the window comes back first.
TEST(OrvaneMainTray, MinimisingHidesToTheTrayAndADoubleClickBringsItBack)
{
    LoadedMain f;
    ASSERT_TRUE(f.window().isVisible());
    EXPECT_TRUE(f.fake.tray.shown);
    EXPECT_FALSE(f.browser.released);

    // With the tray preference on, a minimise hides the window, releases the reading pane's page
    // and leaves a memory trim waiting. The later double-click restores the page and cancels the
    // trim.
    f.minimiseByHand();
    EXPECT_FALSE(f.window().isVisible());
    EXPECT_TRUE(f.fake.tray.shown);
    EXPECT_TRUE(f.browser.released);
    EXPECT_TRUE(f.fake.workingSet.trimWaiting);

    f.fake.tray.act(TrayIcon::MouseAction::LeftDoubleClick);
    EXPECT_TRUE(f.window().isVisible());
    EXPECT_TRUE(f.window().isMaximized());
    EXPECT_FALSE(f.browser.released);
    EXPECT_FALSE(f.fake.workingSet.trimWaiting);
}

TEST(OrvaneMainTray, ALeftPressWaitsToSeeWhetherItBecomesADoubleClick)
{
    LoadedMain f;
    auto *menuDelay = f.window().findChild<QTimer *>("trayMenuDelay");
    ASSERT_NE(menuDelay, nullptr);
    // A left press only arms trayMenuDelay. The double-click that follows stops the timer, so the
    // menu never opens.
    f.fake.tray.act(TrayIcon::MouseAction::LeftPress);
    EXPECT_TRUE(menuDelay->isActive());
    f.fake.tray.act(TrayIcon::MouseAction::LeftDoubleClick);
    EXPECT_FALSE(menuDelay->isActive());
    EXPECT_FALSE(f.trayMenu()->isVisible());
}

TEST(OrvaneMainTray, WithoutATrayMinimisingStaysInTheTaskbar)
{
    MainFixture f;
    // With no tray host there is nowhere to hide to, so a minimise leaves the window visible and
    // minimised in the taskbar.
    f.fake.tray.trayHost = TrayIcon::Host::None;
    f.storeAccount();
    f.load();
    f.window().setWindowState(f.window().windowState() | Qt::WindowMinimized);
    EXPECT_TRUE(f.window().isVisible());
    EXPECT_TRUE(f.window().isMinimized());
}

// File > Close sends the window to the tray with its icon left in place, so that the tray keeps
// the program where it was; without the preference the window goes to the taskbar, without icon.
TEST(OrvaneMainTray, FileCloseKeepsTheIconForTheTrayAndTakesItAwayForTheTaskbar)
{
    LoadedMain f;
    // The remove count is taken after load(), so only removals caused by File > Close would change
    // it.
    const int removes = f.fake.tray.removes;
    f.press("mnuExit");
    EXPECT_EQ(f.fake.tray.removes, removes);
    EXPECT_FALSE(f.window().isVisible());
    EXPECT_TRUE(f.fake.tray.shown);

    // With the preference off, File > Close minimises the window and the tray icon is no longer
    // shown.
    LoadedMain off(false);
    off.press("mnuExit");
    EXPECT_TRUE(off.window().isMinimized());
    EXPECT_FALSE(off.fake.tray.shown);
}

// The tray's exit from every window state: OK ends the program, Cancel keeps it reachable, with
// its icon back and the window where it was.
TEST(OrvaneMainTray, ExitFromTheTrayInEveryWindowState)
{
    enum class Where { Visible, Minimised, HiddenInTray };
    const struct
    {
        const char *name;
        Where where;
        int answer;
    } cases[] = {
        { "VisibleOk", Where::Visible, MessageBox::Ok },
        { "VisibleCancel", Where::Visible, MessageBox::Cancel },
        { "MinimisedOk", Where::Minimised, MessageBox::Ok },
        { "MinimisedCancel", Where::Minimised, MessageBox::Cancel },
        { "HiddenOk", Where::HiddenInTray, MessageBox::Ok },
        { "HiddenCancel", Where::HiddenInTray, MessageBox::Cancel },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Minimised to the taskbar needs the tray preference off; hidden needs it on.
        LoadedMain f(c.where != Where::Minimised);
        // minimiseByHand hides to the tray when the preference is on and minimises to the taskbar
        // when it is off, so the constructor argument chooses the state.
        if (c.where != Where::Visible)
            f.minimiseByHand();
        const bool visibleBefore = f.window().isVisible();
        const int removes = f.fake.tray.removes;
        // One queued answer; the assertion below checks that exactly one question is shown.
        f.fake.messages.answers = { c.answer };

        f.press("mnuQuit");

        ASSERT_EQ(f.fake.messages.shown.size(), 1);
        const bool ends = c.answer == MessageBox::Ok;
        EXPECT_EQ(f.state.flags.ProgramEnding, ends);
        // The icon stays through the question: a Cancel leaves it where it was in the tray.
        EXPECT_EQ(f.fake.tray.shown, !ends);
        EXPECT_EQ(f.fake.tray.removes, removes + (ends ? 1 : 0));
        // TrayIconExit may be set only when the answer ends the program.
        EXPECT_FALSE(f.life().TrayIconExit && !ends);
        if (!ends) {
            EXPECT_EQ(f.window().isVisible(), visibleBefore);
            // A window hidden in the tray has no minimised state to compare, so only the visible
            // and taskbar cases check it.
            if (c.where != Where::HiddenInTray) {
                EXPECT_EQ(f.window().isMinimized(), c.where == Where::Minimised);
            }
        }
    }
}

// A click on the new-report alert brings the window back as "Open Orvane" does, from every state:
// maximised, shown, its icon added again and the reading pane's page back.
TEST(OrvaneMainTray, AClickOnTheAlertBringsTheWindowBackFromEveryState)
{
    enum class Where { Visible, InTheTaskbar, HiddenInTray };
    const struct
    {
        const char *name;
        Where where;
    } cases[] = {
        { "Visible", Where::Visible },
        { "InTheTaskbar", Where::InTheTaskbar },
        { "HiddenInTray", Where::HiddenInTray },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The taskbar case needs the preference off so that the minimise keeps the window in the
        // taskbar.
        LoadedMain f(c.where != Where::InTheTaskbar);
        // showNormal leaves the visible case unmaximised, so the click must still maximise it.
        if (c.where == Where::Visible)
            f.window().showNormal();
        else
            f.minimiseByHand();
        // Snapshot of icon adds; the click must add the icon again in every state, including the
        // visible one.
        const int iconAdds = f.fake.tray.adds;
        f.windows->newReportAlert().showMSNPopup();
        QLabel *label = shownAlertText();
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton);

        EXPECT_TRUE(f.window().isVisible());
        EXPECT_TRUE(f.window().isMaximized());
        EXPECT_FALSE(f.window().isMinimized());
        EXPECT_GT(f.fake.tray.adds, iconAdds);
        EXPECT_FALSE(f.browser.released);
        EXPECT_FALSE(label->window()->isVisible());
        // The alert window is deleted here so that no alert from one case carries over into the
        // next case.
        delete label->window();
    }
}

TEST(OrvaneMainTray, OpenOrvaneWaitsForAnUpdateDownload)
{
    LoadedMain f;
    f.minimiseByHand();
    f.state.flags.UpdateInProgress = true;
    // While the update downloads, Open only shows the notice: the window stays hidden and the page
    // stays released until Open is pressed again with the flag cleared.
    f.press("mnuCTRL");
    EXPECT_FALSE(f.window().isVisible());
    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Software Update"));

    EXPECT_TRUE(f.browser.released);

    f.state.flags.UpdateInProgress = false;
    f.press("mnuCTRL");
    EXPECT_TRUE(f.window().isVisible());
    EXPECT_FALSE(f.browser.released);
}

TEST(OrvaneMainLayout, FullScreenKeyAndPictureButtonsSwitchTheReadingMode)
{
    LoadedMain f;
    auto *fullScreen = f.action("MenuMaximiseBrowser");
    // The reading pane's normal left edge; in full-screen reading mode it moves further left and
    // the recent-reports tree is hidden.
    const int normalLeft = f.control(MainLayout::MainBrowser)->x();

    fullScreen->trigger();
    EXPECT_TRUE(f.life().BrowserMaximised);
    EXPECT_FALSE(f.control(MainLayout::TViewRecent)->isVisible());
    EXPECT_LT(f.control(MainLayout::MainBrowser)->x(), normalLeft);
    fullScreen->trigger();
    EXPECT_FALSE(f.life().BrowserMaximised);
    EXPECT_TRUE(f.control(MainLayout::TViewRecent)->isVisible());
    EXPECT_EQ(f.control(MainLayout::MainBrowser)->x(), normalLeft);

    // The picture button leaves the check mark alone: the next F11 repeats the mode shown.
    QTest::mouseClick(f.canvas().maximiseButton(), Qt::LeftButton);
    EXPECT_TRUE(f.life().BrowserMaximised);
    // The picture button switched the mode without touching the action's check mark. This F11
    // press therefore checks the action and applies the maximised mode again, and the next press
    // returns to normal.
    fullScreen->trigger();
    EXPECT_TRUE(fullScreen->isChecked());
    EXPECT_TRUE(f.life().BrowserMaximised);
    fullScreen->trigger();
    EXPECT_FALSE(f.life().BrowserMaximised);
}

TEST(OrvaneMainLayout, CanvasFollowsTheLayout)
{
    LoadedMain f;
    f.window().showNormal();
    f.window().resize(1024, 768);
    MainLayout layout;
    // The layout is computed independently from the canvas size. Each geometry value divided by 15
    // must equal the widget's pixel geometry.
    layout.layOutNormal(f.canvas().windowWidth(), f.canvas().windowHeight());
    QWidget *browser = f.control(MainLayout::MainBrowser);
    const MainLayout::Geometry &g = layout[MainLayout::MainBrowser];
    EXPECT_EQ(browser->geometry(), QRect(g.left / 15, g.top / 15, g.width / 15, g.height / 15));
    EXPECT_EQ(f.canvas().findChild<QWidget *>("Picture2")->y(),
              layout[MainLayout::Picture2].top / 15);
}

TEST(OrvaneMainLayout, AlwaysOnTopKeepsTheWindowAboveOthers)
{
    LoadedMain f;
    f.press("AlwaysOnTop");
    EXPECT_TRUE(f.life().AlwaysOnTopActive);
    EXPECT_TRUE(f.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Opening the account settings must not clear the stays-on-top flag.
    f.press("User");
    EXPECT_TRUE(f.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    f.press("AlwaysOnTop");
    EXPECT_FALSE(f.life().AlwaysOnTopActive);
    EXPECT_FALSE(f.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(OrvaneMainLayout, MinimumSizeOnlyOnceHooked)
{
    LoadedMain f;
    f.window().showNormal();
    f.window().resize(300, 300);
    EXPECT_EQ(f.window().width(), 300);
    // The minimum size is enforced only between HookWindowProc(true) and HookWindowProc(false). A
    // 100-pixel resize is then held at 632 or wider, and unhooking allows 300 again.
    f.window().formView().HookWindowProc(true);
    f.window().resize(100, 100);
    EXPECT_GE(f.window().width(), 632);
    f.window().formView().HookWindowProc(false);
    f.window().resize(300, 300);
    EXPECT_EQ(f.window().width(), 300);
}

// The 30-second timer and the two refresh commands of the Tools menu reach the new-report check.
TEST(OrvaneMain, Timer1AndTheRefreshCommandsReachTheNewReportCheck)
{
    MainFixture f;
    // Construction alone starts Timer1; load() is never called in this test.
    f.window();
    QTimer *timer1 = f.timer("Timer1");
    ASSERT_TRUE(timer1);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 30000);

    // No check time set yet: the first tick finds a check due and probes the recent catalogue.
    timer1->setInterval(0);
    ASSERT_TRUE(QTest::qWaitFor([&f] { return f.fake.headerRequests.created > 0; }, 5000));
    timer1->stop();
    EXPECT_TRUE(f.fake.headerRequests.exchanges[0].openedAddress.startsWith(
        QStringLiteral("http://127.0.0.1:8750/monitor/TreeViewLast7Days.txt?D=")));

    // Each Tools command shows its own message and queues a download of its catalogue, so the last
    // recorded download identifies which command ran.
    f.action("RefreshRecent")->trigger();
    ASSERT_FALSE(f.fake.messages.shown.isEmpty());
    EXPECT_EQ(f.fake.messages.shown.last().title, QStringLiteral("Search: Recent Reports."));
    EXPECT_EQ(f.fake.downloader.calls.last().first,
              QStringLiteral("http://127.0.0.1:8750/monitor/TreeViewLast7Days.txt"));

    f.action("RefreshArchives")->trigger();
    EXPECT_EQ(f.fake.messages.shown.last().title, QStringLiteral("Refresh Archives."));
    EXPECT_EQ(f.fake.downloader.calls.last().first,
              QStringLiteral("http://127.0.0.1:8750/monitor/TreeViewArchive.txt"));
}

} // namespace
