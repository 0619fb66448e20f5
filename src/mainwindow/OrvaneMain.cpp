#include "mainwindow/OrvaneMain.h"

#include "catalogue/ui/TreeWidgetSink.h"
#include "mainform/MainFormDecisions.h"
#include "mainwindow/MainCanvas.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/NodeClicks.h"
#include "mainwindow/PictureButton.h"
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

// What the load and unload ask of the window, applied to it.
class OrvaneMain::View : public MainFormView
{
public:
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
        strip.setProgressValue(0);
        strip.setProgressVisible(false);
    }
    void colourFrameCorners() override { m_window.m_canvas->colourFrameCorners(); }
    void NoSysIcon(bool restore) override { m_window.NoSysIcon(restore); }
    void setWindowState(WindowState state) override { m_window.applyWindowState(state); }
    bool isMinimised() const override { return m_window.currentState() == WindowState::Minimised; }
    void runResizeHandling() override { m_window.runResizeHandling(); }
    void showMinimisedAtStart() override { m_window.showMinimisedAtStart(); }
    void HookWindowProc(bool install) override { m_window.HookWindowProc(install); }
    void deleteTrayIcon() override { m_window.m_tray->deleteTrayIcon(); }
    void showTrayIcon() override { m_window.m_tray->showProgramInTray(); }
    bool isHiddenInTray() const override { return m_window.isHidden(); }
    void endProgramAtOnce() override { m_window.endProgramAtOnce(); }

private:
    static void enable(QTimer *timer, bool enabled)
    {
        if (enabled)
            timer->start();
        else
            timer->stop();
    }

    OrvaneMain &m_window;
};

OrvaneMain::OrvaneMain(TrayIcon &tray, const WindowSystem &windowSystem, WorkingSet &workingSet,
                       StatusLine &status, ErrorTrap &trap, Browser &browser, QWidget *readingPane,
                       MainFormDecisions &decisions, QWidget *parent)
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
          tray, trap, m_menus->trayMenu(), [this] { NoSysIcon(true); }, this))
    , m_timerLoadFiles(namedTimer(this, "TimerLoadFiles", 1))
    , m_newVersionTimer(namedTimer(this, "NewVersionTimer", 5000))
    , m_timer1(namedTimer(this, "Timer1", 30000))
    , m_recentSink(std::make_unique<TreeWidgetSink>(m_canvas->recentTree()))
    , m_archiveSink(std::make_unique<TreeWidgetSink>(m_canvas->archiveTree()))
    , m_view(std::make_unique<View>(*this))
{
    setObjectName(QStringLiteral("OrvaneMain"));
    setWindowTitle(QStringLiteral("Orvane Market Report and Alert Software from Maravel"));
    setCentralWidget(m_canvas);
    m_canvas->setReadingPane(readingPane);
    m_canvas->apply(m_layout);
    resize(twips(11205), twips(9600));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    if (!m_windowSystem.keepsWindowsAbove())
        m_menus->cannotKeepAbove();
    connectActions();
    m_status.attachView(m_statusStrip);

    connectTimers();
    m_timerLoadFiles->start();
    m_timer1->start();
}

OrvaneMain::~OrvaneMain()
{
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
    for (const auto &[action, page] : pages)
        connect(action, &QAction::triggered, this,
                [this, page = page] { Q_EMIT pageRequested(page); });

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
}

void OrvaneMain::connectTimers()
{
    connect(m_timerLoadFiles, &QTimer::timeout, this, &OrvaneMain::loadTimerTicked);
    connect(m_newVersionTimer, &QTimer::timeout, this, &OrvaneMain::newVersionTimerTicked);
    connect(m_timer1, &QTimer::timeout, this, &OrvaneMain::timer1Ticked);
}

void OrvaneMain::loadFinished(bool completed)
{
    if (!completed && !m_endingNow)
        show();
}

void OrvaneMain::printMainBrowser()
{
    m_browser.print();
}

void OrvaneMain::NoSysIcon(bool restore)
{
    m_trap.trapErrors(QStringLiteral("NoSysIcon"), [&](ErrorLine &line) {
        if (restore) {
            // Shown anew, as the only way back that every such window system offers.
            if (m_minimisedUnreported && isVisible())
                hide();
            line = 170;
            applyWindowState(MainFormView::WindowState::Maximised);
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
            // The hidden window holds the minimised state, also where the window system never
            // had it, so that coming back changes the state as everywhere.
            setWindowState(windowState() | Qt::WindowMinimized);
            // Nobody sees the reading pane in the tray: its page need not hold memory there, and
            // the program, which only waits there, need not keep its code in memory either.
            m_browser.releasePage();
            m_workingSet.trimSoon();
            line = 150;
            m_tray->showProgramInTray();
        }
    });
}

void OrvaneMain::applyWindowState(MainFormView::WindowState state)
{
    switch (state) {
    case MainFormView::WindowState::Maximised:
        m_minimisedUnreported = false;
        setWindowState(Qt::WindowMaximized);
        break;
    case MainFormView::WindowState::Minimised:
        minimise();
        break;
    case MainFormView::WindowState::Normal:
        m_minimisedUnreported = false;
        setWindowState(Qt::WindowNoState);
        break;
    }
}

// Where the window system reports the minimised window, the resize handling sees it and hides
// it to the tray. Where it never does, the tray rules take the request for the state: the window
// goes to the tray without being minimised first, or else is minimised and counts as such.
void OrvaneMain::minimise()
{
    if (!m_windowSystem.reportsMinimised()) {
        m_minimisedUnreported = true;
        if (runResizeHandling().hideToTray)
            return;
    }
    setWindowState(windowState() | Qt::WindowMinimized);
}

// Minimised before it is first shown, the window is mapped iconic at once: a minimise asked for
// while the window manager is still taking the window on can be lost.
void OrvaneMain::showMinimisedAtStart()
{
    m_minimisedUnreported = !m_windowSystem.reportsMinimised();
    setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    setVisible(true);
}

MainFormView::WindowState OrvaneMain::currentState() const
{
    if (isMinimized() || m_minimisedUnreported)
        return MainFormView::WindowState::Minimised;
    return isMaximized() ? MainFormView::WindowState::Maximised : MainFormView::WindowState::Normal;
}

TrayRules::AfterResize OrvaneMain::runResizeHandling()
{
    TrayRules::AfterResize after;
    if (m_inResize)
        return after;
    m_inResize = true;
    m_trap.trapErrors(QStringLiteral("FormResize"), [this, &after](ErrorLine &) {
        const int W = m_canvas->windowWidth();
        const int H = m_canvas->windowHeight();
        after = m_decisions.resized(currentState(), m_tray->available());
        if (after.layOutPanes) {
            m_layout.layOutNormal(W, H);
            m_canvas->apply(m_layout);
        }
        if (after.hideToTray)
            NoSysIcon(false);
        if (after.layOutMaximisedBrowser) {
            m_layout.maximiseBrowser(W, H);
            m_canvas->apply(m_layout);
        }
        if (after.restore)
            NoSysIcon(true);
    });
    m_inResize = false;
    return after;
}

void OrvaneMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    runResizeHandling();
}

void OrvaneMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        runResizeHandling();
}

void OrvaneMain::maximiseBrowser()
{
    m_trap.trapErrors(QStringLiteral("FormMaximise"), [this](ErrorLine &) {
        Q_EMIT browserMaximisedChanged(true);
        m_layout.maximiseBrowser(m_canvas->windowWidth(), m_canvas->windowHeight());
        m_canvas->apply(m_layout);
    });
}

void OrvaneMain::normaliseBrowser()
{
    m_trap.trapErrors(QStringLiteral("FormNormalisationResize"), [this](ErrorLine &) {
        m_layout.showTreePanes();
        Q_EMIT browserMaximisedChanged(false);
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
        Q_EMIT alwaysOnTopChanged(checked);
    });
}

void OrvaneMain::ShowOverTopmost(const std::function<void()> &show)
{
    if (!windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        show();
        return;
    }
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
    if (install)
        m_canvas->setWindowMinimum(640, 540);
    else
        m_canvas->setWindowMinimum(0, 0);
    layout()->activate();
}

void OrvaneMain::endProgramAtOnce()
{
    m_endingNow = true;
    stopRunning();
    QCoreApplication::exit(0);
}

// Nothing of the program goes on behind a main window closed for good: its timers stop, and work
// under way (a first load waiting for the service, say) ends at its next step.
void OrvaneMain::stopRunning()
{
    m_tray->stop();
    for (QTimer *timer : { m_timerLoadFiles, m_newVersionTimer, m_timer1 })
        timer->stop();
}

void OrvaneMain::closeEvent(QCloseEvent *event)
{
    if (m_endingNow) {
        event->accept();
        return;
    }
    switch (m_decisions.closeRequested(*m_view)) {
    case CloseDecision::Stay:
        event->ignore();
        return;
    case CloseDecision::EndAtOnce:
        event->accept();
        m_tray->deleteTrayIcon();
        endProgramAtOnce();
        return;
    case CloseDecision::CloseForUpdate:
        event->accept();
        break;
    }
    // The dialogs over the main window go with it; a dialog still saving refuses and ends the
    // program once it has closed. Then the program ends with its last window, also when the
    // close came from inside a wait of other work, which the automatic end would leave running.
    for (QDialog *dialog : findChildren<QDialog *>())
        dialog->close();
    stopRunning();
    QApplication::setQuitOnLastWindowClosed(true);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void OrvaneMain::closeFromMenu()
{
    m_tray->deleteTrayIcon();
    close();
}

void OrvaneMain::openFromTray()
{
    if (m_decisions.openFromTray())
        NoSysIcon(true);
}

void OrvaneMain::comeForward()
{
    openFromTray();
    raise();
}

void OrvaneMain::exitFromTray()
{
    m_decisions.exitFromTray();
    m_tray->deleteTrayIcon();
    close();
}

void OrvaneMain::switchUser()
{
    ShowOverTopmost([this] { Q_EMIT switchUserRequested(); });
}

void OrvaneMain::switchUserFromTray()
{
    if (m_decisions.trayCommandAllowed())
        Q_EMIT switchUserRequested();
}

void OrvaneMain::checkFreeUpgradeFromTray()
{
    if (!m_decisions.trayCommandAllowed())
        return;
    NoSysIcon(true);
    Q_EMIT upgradeCheckFromTrayRequested();
}
