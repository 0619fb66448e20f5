/*
 * Builds the main window from its canvas, menus, tray handling, timers and report tree sinks, and
 * routes what happens in it. Menu commands, clicks and timer ticks mostly leave as signals. Events
 * that move the window through its life cycle go to tell: close requests, tray commands, state
 * changes and activation. tell asks WindowLife::next for a new state and a list of actions, and
 * carryOut applies each action to the window. The nested View lets load and unload code drive the
 * window through MainFormView. m_carryingOut stops the state changes caused by those actions from
 * coming back as new Changed or Activated events.
 */
#include "mainwindow/OrvaneMain.h"

#include "catalogue/ReportMarks.h"
#include "catalogue/ui/TreeWidgetSink.h"
#include "mainform/MainFormDecisions.h"
#include "mainwindow/MainCanvas.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/NodeClicks.h"
#include "mainwindow/PictureButton.h"
#include "mainwindow/ReportRows.h"
#include "mainwindow/StatusStrip.h"
#include "mainwindow/TrayHandling.h"
#include "platform/Browser.h"
#include "platform/WindowSystem.h"
#include "platform/WorkingSet.h"
#include "shell/ErrorTrap.h"
#include "shell/StatusLine.h"
#include "shell/Twips.h"
#include "shell/ui/AlwaysOnTop.h"
#include "shell/ui/NamedTimer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <utility>

// What the load and unload ask of the window, applied to it.
class OrvaneMain::View : public MainFormView
{
public:
    // Keeps a reference to the window, which owns this View through m_view, so the reference stays
    // valid as long as the View exists.
    explicit View(OrvaneMain &window)
        : m_window(window)
    {
    }

    void initStatusLabels() override { m_window.m_statusStrip->initLabels(); }
    void setTimerLoadFilesEnabled(bool enabled) override
    {
        enable(m_window.m_timerLoadFiles, enabled);
    }
    void setNewVersionTimerEnabled(bool enabled) override
    {
        enable(m_window.m_newVersionTimer, enabled);
    }
    void initProgressBar() override
    {
        StatusStrip &strip = *m_window.m_statusStrip;
        strip.SetProgressBarColours(QColor(0xFF, 0x79, 0x01), QColor(0x4C, 0x4C, 0x4C));
        // The progress bar starts at zero and hidden until work shows it.
        strip.setProgressValue(0);
        strip.setProgressVisible(false);
    }
    void colourFrameCorners() override { m_window.m_canvas->colourFrameCorners(); }
    void startUp(WindowState state) override
    {
        // The requested WindowState is passed on inside the StartUp event.
        m_window.tell({ WindowLife::Event::Kind::StartUp, state });
    }
    void minimise() override { m_window.tell({ WindowLife::Event::Kind::MinimiseRequested }); }
    bool keptOnTop() const override { return m_window.m_life.AlwaysOnTopActive; }
    void startUpInTray() override { m_window.tell({ WindowLife::Event::Kind::StartUpInTray }); }
    void waitForTray() override { m_window.tell({ WindowLife::Event::Kind::WaitForTray }); }
    void trayWaitEnded(bool trayCame) override
    {
        // trayCame goes in the event's fifth field; the shown state is always given as Minimised
        // here.
        m_window.tell({ WindowLife::Event::Kind::TrayWaitEnded, WindowLife::Shown::Minimised, false,
                        false, trayCame });
    }
    void HookWindowProc(bool install) override { m_window.HookWindowProc(install); }
    void deleteTrayIcon() override { m_window.m_tray->deleteTrayIcon(); }
    void endProgramAtOnce() override { m_window.endProgramAtOnce(); }

private:
    // QTimer::start restarts a timer that is already running, so enabling twice starts its
    // interval over.
    static void enable(QTimer *timer, bool enabled)
    {
        if (enabled)
            timer->start();
        else
            timer->stop();
    }

    OrvaneMain &m_window;
};

// Members are built in their declaration order in the header, not in this list's order. The list
// depends on it: m_canvas uses m_statusStrip, m_tray uses m_menus' tray menu, and the sinks and
// rows use m_canvas' trees. The tray's double click enters the life cycle like any other event.
OrvaneMain::OrvaneMain(TrayIcon &tray, const WindowSystem &windowSystem, WorkingSet &workingSet,
                       StatusLine &status, ErrorTrap &trap, Browser &browser, QWidget *readingPane,
                       MainFormDecisions &decisions, const ReportMarks &marks, QWidget *parent)
    : QMainWindow(parent)
    , m_status(status)
    , m_trap(trap)
    , m_browser(browser)
    , m_windowSystem(windowSystem)
    , m_workingSet(workingSet)
    , m_decisions(decisions)
    , m_statusStrip(new StatusStrip)
    , m_canvas(new MainCanvas(m_statusStrip, this))
    , m_menus(new MainMenus(menuBar(), this))
    , m_tray(new TrayHandling(
          tray, trap, m_menus->trayMenu(),
          [this] { tell({ WindowLife::Event::Kind::TrayDoubleClick }); }, this))
    , m_timerLoadFiles(namedTimer(this, "TimerLoadFiles", 1))
    , m_newVersionTimer(namedTimer(this, "NewVersionTimer", 5000))
    , m_timer1(namedTimer(this, "Timer1", 30000))
    , m_recentSink(std::make_unique<TreeWidgetSink>(m_canvas->recentTree(), marks))
    , m_archiveSink(std::make_unique<TreeWidgetSink>(m_canvas->archiveTree(), marks))
    , m_reportRows(new ReportRows(m_canvas->recentTree(), m_canvas->archiveTree(), marks, this))
    , m_view(std::make_unique<View>(*this))
{
    setObjectName(QStringLiteral("OrvaneMain"));
    setWindowTitle(QStringLiteral("Orvane Market Report and Alert Software from Maravel"));
    setCentralWidget(m_canvas);
    m_canvas->setReadingPane(readingPane);
    // The layout's starting geometry is applied before the first resize, so the panes have a place
    // before any resize event arrives.
    m_canvas->apply(m_layout);
    resize(twips(11205), twips(9600));
    // Centres the window in the primary screen's available area; without a primary screen, the
    // position is left as it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    if (!m_windowSystem.keepsWindowsAbove())
        m_menus->cannotKeepAbove();
    connectActions();
    // The status line draws on the strip from now on; the destructor detaches it.
    m_status.attachView(m_statusStrip);

    connectTimers();
    // The tray's news follows the unread count on every ReportMarks::changed, and is also shown
    // once now so the tray starts out matching the marks.
    const auto showNews
        = [this, &marks] { m_tray->showNews(TrayNews::forUnread(marks.marks().unreadCount())); };
    connect(&marks, &ReportMarks::changed, this, showNews);
    showNews();
    // Only these two timers start here; the new-version timer runs only when the load enables it
    // through View.
    m_timerLoadFiles->start();
    m_timer1->start();
}

OrvaneMain::~OrvaneMain()
{
    // Detaches first, so m_status no longer refers to the strip once the window's children are
    // destroyed.
    m_status.attachView(nullptr);
}

MainFormView &OrvaneMain::formView()
{
    return *m_view;
}

StatusView &OrvaneMain::statusView()
{
    return *m_statusStrip;
}

ReportTreeSink &OrvaneMain::recentTree()
{
    return *m_recentSink;
}

ReportTreeSink &OrvaneMain::archiveTree()
{
    return *m_archiveSink;
}

// The menu items, buttons and clicks: those that act on the window are handled here, the others
// are told as they are.
void OrvaneMain::connectActions()
{
    const MainMenus &m = *m_menus;
    connect(m.m_userAction, &QAction::triggered, this, &OrvaneMain::switchUser);
    connect(m.m_exitAction, &QAction::triggered, this, &OrvaneMain::closeFromMenu);
    connect(m.m_trayOpenAction, &QAction::triggered, this, &OrvaneMain::openFromTray);
    connect(m.m_trayQuitAction, &QAction::triggered, this, &OrvaneMain::exitFromTray);
    connect(m.m_trayUserAction, &QAction::triggered, this, &OrvaneMain::switchUserFromTray);
    connect(m.m_trayCheckFreeUpgradeAction, &QAction::triggered, this,
            &OrvaneMain::checkFreeUpgradeFromTray);
    connect(m.m_maximiseBrowserAction, &QAction::triggered, this, &OrvaneMain::fullScreenToggled);
    connect(m.m_alwaysOnTopAction, &QAction::triggered, this, &OrvaneMain::alwaysOnTopToggled);
    connect(m.m_printMainBrowserAction, &QAction::triggered, this, &OrvaneMain::printMainBrowser);
    // Options and About go through ShowOverTopmost, so their windows can appear above a main
    // window that is kept on top.
    connect(m.m_optionsAction, &QAction::triggered, this,
            [this] { ShowOverTopmost([this] { Q_EMIT optionsRequested(); }); });
    connect(m.m_aboutOrvaneAction, &QAction::triggered, this,
            [this] { ShowOverTopmost([this] { Q_EMIT aboutRequested(); }); });

    connect(m.m_checkFreeUpgradeAction, &QAction::triggered, this,
            &OrvaneMain::checkFreeUpgradeRequested);
    connect(m.m_orvaneRegisterAction, &QAction::triggered, this, &OrvaneMain::freeAccountRequested);
    connect(m.m_maravelWebsiteAction, &QAction::triggered, this, &OrvaneMain::homePageRequested);
    connect(m.m_trayMaravelWebsiteAction, &QAction::triggered, this,
            &OrvaneMain::homePageFromTrayRequested);
    connect(m.m_trayPauseAlertsAction, &QAction::triggered, this,
            &OrvaneMain::pauseAlertsRequested);
    connect(m.m_refreshRecentAction, &QAction::triggered, this,
            &OrvaneMain::refreshRecentRequested);
    connect(m.m_refreshArchivesAction, &QAction::triggered, this,
            &OrvaneMain::refreshArchivesRequested);
    connect(m.m_pdfDownloadDirectoryAction, &QAction::triggered, this,
            &OrvaneMain::downloadFolderRequested);
    // Eight Help actions that each open a page in the reading pane.
    const std::pair<QAction *, PageCommand> pages[] = {
        { m.m_usingOrvaneAction, PageCommand::HelpTopics },
        { m.m_retrieveLostPasswordAction, PageCommand::RetrieveLostPassword },
        { m.m_emailSupportAction, PageCommand::ContactCustomerService },
        { m.m_emailDevelopersAction, PageCommand::TechnicalSupport },
        { m.m_leaveFeedbackAction, PageCommand::Feedback },
        { m.m_privacyPolicyAction, PageCommand::PrivacyPolicy },
        { m.m_disclaimerAction, PageCommand::RequiredDisclaimers },
        { m.m_versionInfoAction, PageCommand::VersionInformation },
    };
    // The lambda copies `page` into its own capture (page = page) because C++17 lambdas cannot
    // capture a structured binding directly.
    for (const auto &[action, page] : pages)
        connect(action, &QAction::triggered, this,
                [this, page = page] { Q_EMIT pageRequested(page); });

    // The print button and File > Print share one handler.
    connect(m_canvas->printButton(), &PictureButton::clicked, this, &OrvaneMain::printMainBrowser);
    connect(m_canvas->maximiseButton(), &PictureButton::clicked, this,
            &OrvaneMain::maximiseBrowser);
    connect(m_canvas->normaliseButton(), &PictureButton::clicked, this,
            &OrvaneMain::normaliseBrowser);
    connect(m_statusStrip, &StatusStrip::clicked, this,
            [this] { Q_EMIT pageRequested(PageCommand::StatusStripClick); });
    forwardNodeClicks(m_canvas->recentTree(), [this](const QString &text, const QString &path) {
        Q_EMIT recentNodeClicked(text, path);
    });
    forwardNodeClicks(m_canvas->archiveTree(), [this](const QString &text, const QString &path) {
        Q_EMIT archiveNodeClicked(text, path);
    });
    connect(m.m_markAllReadAction, &QAction::triggered, this, &OrvaneMain::markAllReadRequested);
    connect(m.m_nextUnreadAction, &QAction::triggered, this, &OrvaneMain::nextUnreadRequested);
    connect(m_reportRows, &ReportRows::markReadRequested, this, &OrvaneMain::markReadRequested);
    connect(m_reportRows, &ReportRows::markUnreadRequested, this, &OrvaneMain::markUnreadRequested);
    // Opening a row in ReportRows emits the same signal as a click on its tree, so both reach the
    // same handler.
    connect(m_reportRows, &ReportRows::rowOpened, this,
            [this](bool recentTree, const QString &text, const QString &path) {
                if (recentTree)
                    Q_EMIT recentNodeClicked(text, path);
                else
                    Q_EMIT archiveNodeClicked(text, path);
            });
}

void OrvaneMain::showReport(const ReportId &report, bool open)
{
    m_reportRows->showReport(report, open);
}

void OrvaneMain::connectTimers()
{
    connect(m_timerLoadFiles, &QTimer::timeout, this, &OrvaneMain::loadTimerTicked);
    connect(m_newVersionTimer, &QTimer::timeout, this, &OrvaneMain::newVersionTimerTicked);
    connect(m_timer1, &QTimer::timeout, this, &OrvaneMain::timer1Ticked);
}

void OrvaneMain::loadFinished(bool completed)
{
    // A completed load sends nothing from here; one that ended early still sends StartUp with
    // Normal, so the window is shown.
    if (!completed)
        tell({ WindowLife::Event::Kind::StartUp, WindowLife::Shown::Normal });
}

void OrvaneMain::tell(const WindowLife::Event &event)
{
    // The facts are gathered afresh for every event, and m_life is stored before any action runs,
    // so a nested tell (from AskExit) starts from the new state.
    const WindowLife::Step step = WindowLife::next(m_life, facts(), event);
    m_life = step.state;
    // std::exchange keeps the outer value: a nested tell restores true, not false, so the flag
    // only drops when the outermost loop ends.
    const bool carryingOut = std::exchange(m_carryingOut, true);
    for (const WindowLife::Action &action : step.actions)
        carryOut(action.kind);
    m_carryingOut = carryingOut;
}

void OrvaneMain::carryOut(WindowLife::Action::Kind action)
{
    using Do = WindowLife::Action::Kind;
    switch (action) {
    case Do::HideToTray:
        NoSysIcon(false);
        break;
    case Do::TakeOffScreen:
        hide();
        break;
    case Do::Restore:
        NoSysIcon(true);
        break;
    case Do::Show:
        show();
        break;
    // Both flags together leave the window minimised but restoring to maximised; the state is set
    // before setVisible so it appears already minimised.
    case Do::ShowMinimised:
        m_tray->showProgramInTray();
        setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
        setVisible(true);
        break;
    case Do::Raise:
        raise();
        break;
    case Do::Minimise:
        // OR-ing in the flag keeps a maximised state for when the window is restored.
        setWindowState(windowState() | Qt::WindowMinimized);
        break;
    case Do::DeleteTrayIcon:
        m_tray->deleteTrayIcon();
        break;
    case Do::AskExit: {
        // The answer goes back into the life cycle as a new event, which this nested tell handles
        // before the remaining actions run.
        const bool confirmed = m_decisions.askExit();
        tell({ WindowLife::Event::Kind::ExitAnswered, shown(), false, confirmed });
        break;
    }
    case Do::Close:
        close();
        break;
    case Do::EndAtOnce:
        // The decisions are told the program is ending before timers stop and the event loop is
        // asked to exit with code 0.
        m_decisions.programEnding();
        stopRunning();
        QCoreApplication::exit(0);
        break;
    case Do::CloseForUpdate:
        m_decisions.programEnding();
        closeForUpdateNow();
        break;
    case Do::CheckForUpgrade:
        Q_EMIT upgradeCheckFromTrayRequested();
        break;
    }
}

WindowLife::Facts OrvaneMain::facts() const
{
    WindowLife::Facts facts;
    facts.runInTray = m_decisions.runInTray();
    facts.trayAvailable = m_tray->available();
    facts.reportsMinimised = m_windowSystem.reportsMinimised();
    facts.upgradeInstall = m_decisions.upgradeInstalling();
    return facts;
}

WindowLife::Shown OrvaneMain::shown() const
{
    // Minimised is checked first because a minimised window can still carry the maximised flag.
    if (isMinimized())
        return WindowLife::Shown::Minimised;
    return isMaximized() ? WindowLife::Shown::Maximised : WindowLife::Shown::Normal;
}

void OrvaneMain::windowChanged()
{
    // Changes caused by carryOut are ignored here; only changes from the window system or the user
    // become Changed events.
    if (!m_carryingOut)
        tell({ WindowLife::Event::Kind::Changed, shown() });
}

void OrvaneMain::printMainBrowser()
{
    m_browser.print();
}

void OrvaneMain::NoSysIcon(bool restore)
{
    // `line` is set before each step, so a trapped error is placed at the last step reached in
    // this body.
    m_trap.trapErrors(QStringLiteral("NoSysIcon"), [&](ErrorLine &line) {
        if (restore) {
            line = 170;
            // Restoring always brings the window back maximised, then shows the tray icon, makes
            // the window visible, brings the reading pane's page back and activates it.
            setWindowState(Qt::WindowMaximized);
            line = 180;
            m_tray->showProgramInTray();
            line = 190;
            setVisible(true);
            m_workingSet.keep();
            m_browser.restorePage();
            line = 200;
            activateWindow();
        } else {
            line = 140;
            hide();
            // Nobody sees the reading pane in the tray: its page need not hold memory there, and
            // the program, which only waits there, need not keep its code in memory either.
            m_browser.releasePage();
            m_workingSet.trimSoon();
            line = 150;
            m_tray->showProgramInTray();
        }
    });
}

// The panes follow every size, the reading pane alone while it fills the window.
void OrvaneMain::layOut()
{
    // W and H come from the canvas, and m_life.BrowserMaximised decides whether the reading pane
    // alone fills them or the tree panes share the space.
    m_trap.trapErrors(QStringLiteral("FormResize"), [this](ErrorLine &) {
        const int W = m_canvas->windowWidth();
        const int H = m_canvas->windowHeight();
        if (m_life.BrowserMaximised)
            m_layout.maximiseBrowser(W, H);
        else
            m_layout.layOutNormal(W, H);
        m_canvas->apply(m_layout);
    });
}

void OrvaneMain::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first; then the panes are laid out for the new size, and only after
    // that is the life cycle told of the change.
    QMainWindow::resizeEvent(event);
    layOut();
    windowChanged();
}

void OrvaneMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        windowChanged();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_carryingOut)
        tell({ WindowLife::Event::Kind::Activated });
}

void OrvaneMain::maximiseBrowser()
{
    m_trap.trapErrors(QStringLiteral("FormMaximise"), [this](ErrorLine &) {
        // The life cycle hears first, so m_life.BrowserMaximised is already set if a later resize
        // lays the window out again.
        tell({ WindowLife::Event::Kind::BrowserMaximised });
        m_layout.maximiseBrowser(m_canvas->windowWidth(), m_canvas->windowHeight());
        m_canvas->apply(m_layout);
    });
}

void OrvaneMain::normaliseBrowser()
{
    m_trap.trapErrors(QStringLiteral("FormNormalisationResize"), [this](ErrorLine &) {
        // The tree panes are shown again before the event; layOut runs after tell because it reads
        // m_life.BrowserMaximised.
        m_layout.showTreePanes();
        tell({ WindowLife::Event::Kind::BrowserNormalised, shown() });
        layOut();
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
        // The window flag is changed first, and the event then carries the new checked value in
        // its fifth field.
        if (checked)
            SetTopmost(this);
        else
            ClearTopmost(this);
        tell({ WindowLife::Event::Kind::AlwaysOnTop, shown(), false, false, checked });
    });
}

void OrvaneMain::ShowOverTopmost(const std::function<void()> &show)
{
    // When the window is not kept on top, the new window is shown with nothing else done.
    if (!windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        show();
        return;
    }
    // The main window drops its on-top flag for the call, so the window that `show` opens can go
    // above it, and the flag is set again once `show` returns.
    ClearTopmost(this);
    show();
    SetTopmost(this);
}

void OrvaneMain::showAlertsPaused(bool paused)
{
    m_menus->showAlertsPaused(paused);
}

void OrvaneMain::HookWindowProc(bool install)
{
    // Installing sets a minimum of 640 by 540 on the canvas, removing sets none; activating the
    // layout applies the new limit at once instead of on a later layout pass.
    if (install)
        m_canvas->setWindowMinimum(640, 540);
    else
        m_canvas->setWindowMinimum(0, 0);
    layout()->activate();
}

void OrvaneMain::endProgramAtOnce()
{
    tell({ WindowLife::Event::Kind::EndNow });
}

// The dialogs over the main window go with it; a dialog still saving refuses and ends the
// program once it has closed. Then the program ends with its last window, also when the close
// came from inside a wait of other work, which the automatic end would leave running.
void OrvaneMain::closeForUpdateNow()
{
    for (QDialog *dialog : findChildren<QDialog *>())
        dialog->close();
    stopRunning();
    QApplication::setQuitOnLastWindowClosed(true);
    // The quit is posted with a zero delay, so it runs from the event loop once the current call
    // chain has returned.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Nothing of the program goes on behind a main window closed for good: its timers stop, and work
// under way (a first load waiting for the service, say) ends at its next step.
void OrvaneMain::stopRunning()
{
    m_tray->stop();
    // Stops the tray handling first, then all three timers, so no tick arrives after the window
    // has closed for good.
    for (QTimer *timer : { m_timerLoadFiles, m_newVersionTimer, m_timer1 })
        timer->stop();
}

// The window closes only once its life cycle has ended; every other close request is answered
// by what the life cycle does with it.
void OrvaneMain::closeEvent(QCloseEvent *event)
{
    // Once the place is Exiting, a close passes straight through without telling the life cycle
    // again; this is how close() from carryOut or closeFromMenu gets accepted.
    if (m_life.place != WindowLife::Place::Exiting)
        tell({ WindowLife::Event::Kind::CloseRequested, shown() });
    event->setAccepted(m_life.place == WindowLife::Place::Exiting);
}

void OrvaneMain::closeFromMenu()
{
    // The third field marks the request as coming from the menu; the window closes only if the
    // life cycle has moved to Exiting.
    tell({ WindowLife::Event::Kind::CloseRequested, shown(), true });
    if (m_life.place == WindowLife::Place::Exiting)
        close();
}

void OrvaneMain::openFromTray()
{
    // Tray commands act only when trayCommandAllowed agrees; otherwise nothing happens here.
    if (m_decisions.trayCommandAllowed())
        tell({ WindowLife::Event::Kind::TrayOpen });
}

void OrvaneMain::comeForward()
{
    if (m_decisions.trayCommandAllowed())
        tell({ WindowLife::Event::Kind::ComeForward });
}

void OrvaneMain::comeBackForUpdate()
{
    tell({ WindowLife::Event::Kind::UpdateStarted });
}

void OrvaneMain::closeForUpdate()
{
    tell({ WindowLife::Event::Kind::UpdateInstalling });
}

void OrvaneMain::exitFromTray()
{
    tell({ WindowLife::Event::Kind::TrayExit });
}

void OrvaneMain::switchUser()
{
    // From the menu, the account window is shown above a kept-on-top main window; the tray version
    // further down emits the signal directly after its check.
    ShowOverTopmost([this] { Q_EMIT switchUserRequested(); });
}

void OrvaneMain::switchUserFromTray()
{
    if (m_decisions.trayCommandAllowed())
        Q_EMIT switchUserRequested();
}

void OrvaneMain::checkFreeUpgradeFromTray()
{
    if (m_decisions.trayCommandAllowed())
        tell({ WindowLife::Event::Kind::TrayUpgradeCheck });
}
