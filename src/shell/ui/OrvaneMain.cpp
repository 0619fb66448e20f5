/*
 * Builds the main window and routes menu, tray, timer and window-system events into the shared
 * application state and the helpers the window owns. The constructor wires the menus, the canvas
 * buttons, the tray handler and four timers. The load timer then drives the first catalogue load,
 * while MainFormLoad and MainFormUnload run start-up and close-down against this window through
 * its MainFormView overrides. Resize and window-state changes both lead into runResizeHandling,
 * which lays out the panes and asks TrayRules whether to hide to the tray or restore from it.
 * Flags in the shared state carry decisions between these paths, and m_endingNow lets an immediate
 * exit skip both the unload and the deferred show.
 */
#include "shell/ui/OrvaneMain.h"

#include "dialogs/ui/AccountDialogs.h"
#include "platform/Browser.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/TrayIcon.h"
#include "shell/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/MainFormLoad.h"
#include "shell/MainFormUnload.h"
#include "shell/StatusLine.h"
#include "shell/Twips.h"
#include "shell/ui/AlwaysOnTop.h"
#include "shell/ui/MainCanvas.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/StatusStrip.h"
#include "update/OldVersionCheck.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

// Qt's parent ownership deletes the timer with its owner. The object name lets the timer be found
// by name, and the timer is returned stopped.
QTimer *makeTimer(QObject *owner, const char *name, int interval)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

const QString updateInProgressText = QStringLiteral(
    "Orvane software update in progress. You will be prompted once download has been completed.");

} // namespace

// Members are built in their declaration order in the header, not in the order written here. That
// order puts the status strip before the canvas, the canvas before the two sinks that take its
// trees, and the trees, folders and probe before the first load, so moving a declaration can hand
// a later part one that is not yet built.
OrvaneMain::OrvaneMain(AppState &state, const Platform &platform, StatusLine &status,
                       ErrorTrap &trap, AccountStore &accounts, Browser &browser,
                       QWidget *readingPane, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_platform(platform)
    , m_status(status)
    , m_trap(trap)
    , m_accounts(accounts)
    , m_browser(browser)
    , m_statusStrip(new StatusStrip)
    , m_canvas(new MainCanvas(m_statusStrip, this))
    , m_menus(new MainMenus(menuBar(), this))
    , m_accountDialogs(new AccountDialogs(
          state, accounts, platform.messages, trap,
          [this](const QString &address) { navigateMainBrowser(address); }, this))
    , m_timerLoadFiles(makeTimer(this, "TimerLoadFiles", 1))
    , m_newVersionTimer(makeTimer(this, "NewVersionTimer", 5000))
    , m_timer1(makeTimer(this, "Timer1", 30000))
    , m_trayMenuDelay(makeTimer(this, "trayMenuDelay", QApplication::doubleClickInterval()))
    , m_recentSink(m_canvas->recentTree())
    , m_archiveSink(m_canvas->archiveTree())
    , m_trees(state, platform.files, platform.pump, status, trap, *m_statusStrip, m_recentSink,
              m_archiveSink)
    , m_folders(state, platform.files, platform.messages, platform.specialFolders, trap)
    , m_probe(platform.headerRequests, platform.pump, platform.clock)
    , m_firstLoad(state, platform.files, accounts, m_folders, m_probe, platform.downloader,
                  m_trees, trap, *this)
{
    setObjectName(QStringLiteral("OrvaneMain"));
    setWindowTitle(QStringLiteral("Orvane Market Report and Alert Software from Maravel"));
    setCentralWidget(m_canvas);
    m_canvas->setReadingPane(readingPane);
    m_canvas->apply(m_layout);
    // The size is given in twips and converted for Qt. Centring reads rect(), so it must come
    // after the resize.
    resize(twips(11205), twips(9600));
    // With no primary screen, the window stays where Qt places it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connectMenus();
    m_status.attachView(m_statusStrip);
    // The tray calls back into this window, so the destructor removes this handler again.
    m_platform.tray.setActionHandler(
        [this](TrayRules::MouseAction action) { trayAction(action); });

    connect(m_timerLoadFiles, &QTimer::timeout, this, &OrvaneMain::TimerLoadFiles_Timer);
    connect(m_newVersionTimer, &QTimer::timeout, this, &OrvaneMain::NewVersionTimer_Timer);
    connect(m_timer1, &QTimer::timeout, this, &OrvaneMain::Timer1_Timer);
    // Single shot: one left press gives at most one delayed menu, and a restore within the
    // double-click interval stops it before it fires.
    m_trayMenuDelay->setSingleShot(true);
    connect(m_trayMenuDelay, &QTimer::timeout, this,
            [this] { m_menus->trayMenu()->popup(QCursor::pos()); });
    // With a 1 ms interval, the first load runs soon after the event loop starts. The update timer
    // stays stopped until setNewVersionTimerEnabled starts it.
    m_timerLoadFiles->start();
    m_timer1->start();
}

// The status line and the tray both hold ways back into this window, so they are detached before
// it goes.
OrvaneMain::~OrvaneMain()
{
    m_status.attachView(nullptr);
    m_platform.tray.setActionHandler(nullptr);
}

void OrvaneMain::connectMenus()
{
    // The helper fits only handlers that take no arguments. The two checkable actions pass their
    // check state, so they are connected by hand below.
    const auto on = [this](const char *name, void (OrvaneMain::*handler)()) {
        connect(m_menus->action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    on("User", &OrvaneMain::switchUser);
    on("mnuExit", &OrvaneMain::closeFromMenu);
    on("mnuCTRL", &OrvaneMain::openFromTray);
    on("mnuQuit", &OrvaneMain::exitFromTray);
    on("mnuUser", &OrvaneMain::switchUserFromTray);
    connect(m_menus->action(QStringLiteral("MenuMaximiseBrowser")), &QAction::triggered, this,
            &OrvaneMain::fullScreenToggled);
    connect(m_menus->action(QStringLiteral("AlwaysOnTop")), &QAction::triggered, this,
            &OrvaneMain::alwaysOnTopToggled);
    on("PrintMainBrowser", &OrvaneMain::printMainBrowser);
    // Printing is reachable from both the menu and the canvas button.
    connect(m_canvas->printButton(), &PictureButton::clicked, this, &OrvaneMain::printMainBrowser);
    connect(m_canvas->maximiseButton(), &PictureButton::clicked, this, &OrvaneMain::maximiseBrowser);
    connect(m_canvas->normaliseButton(), &PictureButton::clicked, this,
            &OrvaneMain::normaliseBrowser);
}

// MainFormLoad drives this window through its MainFormView overrides, with CheckForOldVersion
// handed to it.
void OrvaneMain::load()
{
    MainFormLoad steps(m_state, m_platform, m_accounts, m_trap, *this, CheckForOldVersion);
    const bool completed = steps.run();
    // A load that ended early still completes the show request that started it.
    if (!completed && !m_endingNow)
        show();
}

void OrvaneMain::initStatusLabels()
{
    m_statusStrip->initLabels();
}

void OrvaneMain::setTimerLoadFilesEnabled(bool enabled)
{
    if (enabled)
        m_timerLoadFiles->start();
    else
        m_timerLoadFiles->stop();
}

void OrvaneMain::setNewVersionTimerEnabled(bool enabled)
{
    if (enabled)
        m_newVersionTimer->start();
    else
        m_newVersionTimer->stop();
}

// The bar starts at zero and hidden.
void OrvaneMain::initProgressBar()
{
    m_statusStrip->SetProgressBarColours(QColor(0xFF, 0x79, 0x01), QColor(0x4C, 0x4C, 0x4C));
    m_statusStrip->setProgressValue(0);
    m_statusStrip->setProgressVisible(false);
}

void OrvaneMain::navigateMainBrowser(const QString &address)
{
    m_browser.Navigate(address);
}

void OrvaneMain::printMainBrowser()
{
    m_browser.print();
}

void OrvaneMain::colourFrameCorners()
{
    m_canvas->colourFrameCorners();
}

void OrvaneMain::showBeforeRegisterModal()
{
    m_accountDialogs->showBeforeRegisterModal();
}

void OrvaneMain::showProgramInTray()
{
    m_trap.trapErrors(QStringLiteral("ShowProgramInTray"),
                      [this](ErrorLine &) { m_platform.tray.add(); });
}

void OrvaneMain::deleteTrayIcon()
{
    m_trap.trapErrors(QStringLiteral("DeleteTrayIconError"),
                      [this](ErrorLine &) { m_platform.tray.remove(); });
}

// With restore true, the window comes back maximised, keeps its tray icon, and is shown and
// activated. With restore false, it is hidden and only the tray icon remains. Each assignment to
// line records which step is under way before that step runs.
void OrvaneMain::noSysIcon(bool restore)
{
    m_trap.trapErrors(QStringLiteral("NoSysIcon"), [&](ErrorLine &line) {
        if (restore) {
            line = 170;
            setWindowState(WindowState::Maximised);
            line = 180;
            showProgramInTray();
            line = 190;
            setVisible(true);
            line = 200;
            activateWindow();
        } else {
            line = 140;
            hide();
            line = 150;
            showProgramInTray();
        }
    });
}

void OrvaneMain::trayAction(TrayRules::MouseAction action)
{
    m_trap.trapErrors(QStringLiteral("Trayicon_MouseMoveError"), [&](ErrorLine &) {
        switch (TrayRules::respond(action)) {
        case TrayRules::Response::PopUpMenu:
            // A left press may be the first half of a double-click, so its menu waits one
            // double-click interval. Any other press that asks for the menu gets it at once.
            if (action == TrayRules::MouseAction::LeftPress)
                m_trayMenuDelay->start();
            else
                m_menus->trayMenu()->popup(QCursor::pos());
            break;
        case TrayRules::Response::Restore:
            // Restoring cancels a pending delayed menu and hides an open one, so a double-click
            // does not leave the menu over the restored window.
            m_trayMenuDelay->stop();
            m_menus->trayMenu()->hide();
            noSysIcon(true);
            break;
        case TrayRules::Response::Nothing:
            break;
        }
    });
}

void OrvaneMain::setWindowState(WindowState state)
{
    switch (state) {
    case WindowState::Maximised:
        QMainWindow::setWindowState(Qt::WindowMaximized);
        break;
    case WindowState::Minimised:
        // OR-ing keeps the maximised bit, so restoring from minimised gives back a maximised
        // window. The other two cases replace the whole state.
        QMainWindow::setWindowState(windowState() | Qt::WindowMinimized);
        break;
    case WindowState::Normal:
        QMainWindow::setWindowState(Qt::WindowNoState);
        break;
    }
}

bool OrvaneMain::isMinimised() const
{
    return isMinimized();
}

// Minimised is tested first because a minimised window can still carry the maximised bit.
MainFormView::WindowState OrvaneMain::currentState() const
{
    if (isMinimized())
        return WindowState::Minimised;
    return isMaximized() ? WindowState::Maximised : WindowState::Normal;
}

void OrvaneMain::runResizeHandling()
{
    // The guard stops re-entry. noSysIcon hides, shows and re-states the window, which raises
    // resize and state-change events that come straight back here.
    if (m_inResize)
        return;
    m_inResize = true;
    m_trap.trapErrors(QStringLiteral("FormResize"), [this](ErrorLine &) {
        const int W = m_canvas->windowWidth();
        const int H = m_canvas->windowHeight();
        // With the browser maximised, the normal layout is skipped. The maximised layout below is
        // applied instead, when TrayRules asks for it.
        if (!m_state.flags.BrowserMaximised) {
            m_layout.layOutNormal(W, H);
            m_canvas->apply(m_layout);
        }
        TrayRules::WindowFacts facts;
        facts.runInTray = m_state.preferences.RunInTaskbarMinimized;
        facts.trayAvailable = m_platform.tray.available();
        facts.browserMaximised = m_state.flags.BrowserMaximised;
        facts.restoreFromTray = m_state.flags.RestoreFromTray;
        facts.state = currentState();
        // TrayRules decides from these facts alone. Its answers are applied in a fixed order:
        // hide, maximised layout, clear the flag, restore.
        const TrayRules::AfterResize after = TrayRules::afterResize(facts);
        if (after.hideToTray)
            noSysIcon(false);
        if (after.layOutMaximisedBrowser) {
            m_layout.maximiseBrowser(W, H);
            m_canvas->apply(m_layout);
        }
        // RestoreFromTray is set by openFromTray and is cleared only when TrayRules says the
        // request has been used.
        if (after.clearRestoreFromTray)
            m_state.flags.RestoreFromTray = false;
        if (after.restore)
            noSysIcon(true);
    });
    m_inResize = false;
}

void OrvaneMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    runResizeHandling();
}

void OrvaneMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimising, maximising and restoring arrive as state changes, and minimising need not resize
    // the window, so both events run the same handling.
    if (event->type() == QEvent::WindowStateChange)
        runResizeHandling();
}

void OrvaneMain::maximiseBrowser()
{
    m_trap.trapErrors(QStringLiteral("FormMaximise"), [this](ErrorLine &) {
        // The flag is set before the layout, so a resize pass during it keeps the maximised
        // layout.
        m_state.flags.BrowserMaximised = true;
        m_layout.maximiseBrowser(m_canvas->windowWidth(), m_canvas->windowHeight());
        m_canvas->apply(m_layout);
    });
}

void OrvaneMain::normaliseBrowser()
{
    m_trap.trapErrors(QStringLiteral("FormNormalisationResize"), [this](ErrorLine &) {
        // Panes are shown and the flag is cleared before the handler runs, because the handler
        // lays out the normal panes only while the flag is false.
        m_layout.showTreePanes();
        m_state.flags.BrowserMaximised = false;
        runResizeHandling();
    });
}

// The menu item's check mark says which mode the next press asks for.
void OrvaneMain::fullScreenToggled(bool checked)
{
    if (checked)
        maximiseBrowser();
    else
        normaliseBrowser();
}

void OrvaneMain::alwaysOnTopToggled(bool checked)
{
    m_trap.trapErrors(QStringLiteral("AlwaysOnTop_Click"), [&](ErrorLine &) {
        if (checked)
            SetTopmost(this);
        else
            ClearTopmost(this);
        // The flag records the mode for ShowOverTopmost, which must know whether it has to lift
        // the window off the top.
        m_state.flags.AlwaysOnTopActive = checked;
    });
}

void OrvaneMain::ShowOverTopmost(const std::function<void()> &show)
{
    // When the window is not kept on top, show runs unchanged. Otherwise topmost is dropped only
    // around the call and set again once show returns.
    if (!m_state.flags.AlwaysOnTopActive) {
        show();
        return;
    }
    ClearTopmost(this);
    show();
    SetTopmost(this);
}

void OrvaneMain::HookWindowProc(bool install)
{
    // Installing sets the canvas's minimum size, and removing sets it back to zero. Activating the
    // layout makes the window take the new minimum at once.
    if (install)
        m_canvas->setWindowMinimum(640, 540);
    else
        m_canvas->setWindowMinimum(0, 0);
    QMainWindow::layout()->activate();
}

void OrvaneMain::endProgramAtOnce()
{
    // m_endingNow makes closeEvent accept without the unload steps and stops load from showing the
    // window. ProgramEnding tells the loaders to stop after their blocking waits.
    m_endingNow = true;
    m_state.flags.ProgramEnding = true;
    // All four timers are stopped, so no tick starts work while the event loop winds down.
    for (QTimer *timer : {m_timerLoadFiles, m_newVersionTimer, m_timer1, m_trayMenuDelay})
        timer->stop();
    // exit only asks the event loop to return; this method still returns to its caller.
    QCoreApplication::exit(0);
}

void OrvaneMain::closeEvent(QCloseEvent *event)
{
    if (m_endingNow) {
        event->accept();
        return;
    }
    // MainFormUnload decides whether the close goes ahead. A refused close keeps the window open.
    MainFormUnload unload(m_flags, m_platform.messages, m_trap, *this);
    event->setAccepted(unload.run());
    // Once the main window has gone, the program ends with its last window.
    if (event->isAccepted() && !m_endingNow)
        QApplication::setQuitOnLastWindowClosed(true);
}

void OrvaneMain::TimerLoadFiles_Timer()
{
    m_firstLoad.TimerLoadFiles_Timer();
}

// The update check arrives with the software update; it disables its timer.
void OrvaneMain::NewVersionTimer_Timer()
{
    m_newVersionTimer->stop();
}

// The periodic check for new reports arrives with the catalogue synchronisation.
void OrvaneMain::Timer1_Timer()
{
}

void OrvaneMain::closeFromMenu()
{
    // The tray icon is removed before the close is asked for.
    deleteTrayIcon();
    close();
}

bool OrvaneMain::updateInProgressSaysSo()
{
    // Returns true only after telling the user, so the caller stops. While no update runs, nothing
    // is shown.
    if (!m_state.flags.UpdateInProgress)
        return false;
    m_platform.messages.show(updateInProgressText, QStringLiteral("Software Update"));
    return true;
}

void OrvaneMain::openFromTray()
{
    if (updateInProgressSaysSo())
        return;
    // The flag lets the next resize pass, through TrayRules, treat this as a restore asked for
    // from the tray.
    m_state.flags.RestoreFromTray = true;
    noSysIcon(true);
}

void OrvaneMain::exitFromTray()
{
    // The unload built in closeEvent receives m_flags, so it sees that this close came from the
    // tray's exit.
    m_flags.TrayIconExit = true;
    deleteTrayIcon();
    close();
}

void OrvaneMain::switchUser()
{
    // Topmost is lifted around the settings dialog so that it can appear above this window.
    ShowOverTopmost([this] { m_accountDialogs->showUserSettings(); });
}

void OrvaneMain::switchUserFromTray()
{
    if (!updateInProgressSaysSo())
        m_accountDialogs->showUserSettings();
}
