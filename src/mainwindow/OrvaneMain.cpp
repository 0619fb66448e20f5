#include "mainwindow/OrvaneMain.h"

#include "catalogue/ui/TreeWidgetSink.h"
#include "mainwindow/AlwaysOnTop.h"
#include "mainwindow/MainCanvas.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/PictureButton.h"
#include "mainwindow/StatusStrip.h"
#include "platform/Browser.h"
#include "platform/TrayIcon.h"
#include "shell/ErrorTrap.h"
#include "shell/MainFormUnload.h"
#include "shell/Preferences.h"
#include "shell/SharedFlags.h"
#include "shell/StatusLine.h"
#include "shell/Twips.h"
#include "shell/ui/NamedTimer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

namespace {

} // namespace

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
    void navigateMainBrowser(const QString &address) override
    {
        m_window.m_browser.Navigate(address);
    }
    void colourFrameCorners() override { m_window.m_canvas->colourFrameCorners(); }
    void noSysIcon(bool restore) override { m_window.noSysIcon(restore); }
    void setWindowState(WindowState state) override { m_window.applyWindowState(state); }
    bool isMinimised() const override { return m_window.isMinimized(); }
    void runResizeHandling() override { m_window.runResizeHandling(); }
    void HookWindowProc(bool install) override { m_window.HookWindowProc(install); }
    void deleteTrayIcon() override { m_window.deleteTrayIcon(); }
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

OrvaneMain::OrvaneMain(SharedFlags &flags, const Preferences &preferences, TrayIcon &tray,
                       MessageBox &messages, StatusLine &status, ErrorTrap &trap, Browser &browser,
                       QWidget *readingPane, QWidget *parent)
    : QMainWindow(parent)
    , m_sharedFlags(flags)
    , m_preferences(preferences)
    , m_tray(tray)
    , m_messages(messages)
    , m_status(status)
    , m_trap(trap)
    , m_browser(browser)
    , m_statusStrip(new StatusStrip)
    , m_canvas(new MainCanvas(m_statusStrip, this))
    , m_menus(new MainMenus(menuBar(), this))
    , m_timerLoadFiles(namedTimer(this, "TimerLoadFiles", 1))
    , m_newVersionTimer(namedTimer(this, "NewVersionTimer", 5000))
    , m_timer1(namedTimer(this, "Timer1", 30000))
    , m_trayMenuDelay(namedTimer(this, "trayMenuDelay", QApplication::doubleClickInterval()))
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

    connectMenus();
    m_status.attachView(m_statusStrip);
    m_tray.setActionHandler([this](TrayRules::MouseAction action) { trayAction(action); });

    connect(m_timerLoadFiles, &QTimer::timeout, this,
            [this] { m_commands->TimerLoadFiles_Timer(); });
    connect(m_newVersionTimer, &QTimer::timeout, this,
            [this] { m_commands->NewVersionTimer_Timer(); });
    connect(m_timer1, &QTimer::timeout, this, [this] { m_commands->Timer1_Timer(); });
    m_trayMenuDelay->setSingleShot(true);
    connect(m_trayMenuDelay, &QTimer::timeout, this,
            [this] { m_menus->trayMenu()->popup(QCursor::pos()); });
    m_timerLoadFiles->start();
    m_timer1->start();
}

OrvaneMain::~OrvaneMain()
{
    m_status.attachView(nullptr);
    m_tray.setActionHandler(nullptr);
}

MainWindowParts OrvaneMain::parts()
{
    return { *m_view, *m_statusStrip, *m_recentSink, *m_archiveSink, m_browser };
}

void OrvaneMain::connectMenus()
{
    const MainMenus &m = *m_menus;
    connect(m.User, &QAction::triggered, this, &OrvaneMain::switchUser);
    connect(m.mnuExit, &QAction::triggered, this, &OrvaneMain::closeFromMenu);
    connect(m.mnuCTRL, &QAction::triggered, this, &OrvaneMain::openFromTray);
    connect(m.mnuQuit, &QAction::triggered, this, &OrvaneMain::exitFromTray);
    connect(m.mnuUser, &QAction::triggered, this, &OrvaneMain::switchUserFromTray);
    connect(m.CheckFreeUpgrade, &QAction::triggered, this,
            [this] { m_commands->CheckFreeUpgrade_Click(); });
    connect(m.mnuCheckFreeUpgrade, &QAction::triggered, this,
            &OrvaneMain::checkFreeUpgradeFromTray);
    connect(m.MenuMaximiseBrowser, &QAction::triggered, this, &OrvaneMain::fullScreenToggled);
    connect(m.AlwaysOnTop, &QAction::triggered, this, &OrvaneMain::alwaysOnTopToggled);
    connect(m.PrintMainBrowser, &QAction::triggered, this, &OrvaneMain::printMainBrowser);
    connect(m.Options, &QAction::triggered, this,
            [this] { ShowOverTopmost([this] { m_commands->showOptions(); }); });
    connect(m.AboutOrvane, &QAction::triggered, this,
            [this] { ShowOverTopmost([this] { m_commands->showAbout(); }); });
    connect(m.OrvaneRegister, &QAction::triggered, this,
            [this] { m_commands->NavigateToOrvaneRegister(); });
    connect(m.MaravelWebsite, &QAction::triggered, this, [this] { m_commands->openHomePage(); });
    connect(m.MaravelWebsite2, &QAction::triggered, this,
            [this] { m_commands->openHomePageFromTray(); });
    const std::pair<QAction *, PageCommand> pages[] = {
        { m.UsingOrvane, PageCommand::HelpTopics },
        { m.RetrieveLostPassword, PageCommand::RetrieveLostPassword },
        { m.EmailSupport, PageCommand::ContactCustomerService },
        { m.EmailDevelopers, PageCommand::TechnicalSupport },
        { m.LeaveFeedback, PageCommand::Feedback },
        { m.PrivacyPolicy, PageCommand::PrivacyPolicy },
        { m.Disclaimer, PageCommand::RequiredDisclaimers },
        { m.VersionInfo, PageCommand::VersionInformation },
    };
    for (const auto &[action, command] : pages)
        connect(action, &QAction::triggered, this,
                [this, command = command] { m_commands->openPage(command); });
    connect(m_statusStrip, &StatusStrip::clicked, this,
            [this] { m_commands->openPage(PageCommand::StatusStripClick); });
    connect(m.RefreshRecent, &QAction::triggered, this, [this] { m_commands->RefreshRecent(); });
    connect(m.RefreshArchives, &QAction::triggered, this,
            [this] { m_commands->RefreshArchives(); });
    connect(m_canvas->printButton(), &PictureButton::clicked, this, &OrvaneMain::printMainBrowser);
    connect(m.PDFDownloadDirectory, &QAction::triggered, this,
            [this] { m_commands->PDFDownloadDirectory(); });
    // A click on a node reaches the logic once per click, also on the node already selected;
    // Enter on the current node is the same click from the keyboard.
    using NodeClick = void (MainWindowCommands::*)(const QString &, const QString &);
    const std::pair<QTreeWidget *, NodeClick> trees[] = {
        { m_canvas->recentTree(), &MainWindowCommands::TViewRecent_NodeClick },
        { m_canvas->archiveTree(), &MainWindowCommands::TViewArchive_NodeClick },
    };
    for (const auto &entry : trees) {
        QTreeWidget *tree = entry.first;
        const auto click = [this, nodeClick = entry.second](QTreeWidgetItem *item) {
            (m_commands->*nodeClick)(item->text(0), TreeWidgetSink::fullPath(item));
        };
        connect(tree, &QTreeWidget::itemClicked, this, click);
        for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
            auto *enter = new QShortcut(QKeySequence(key), tree, nullptr, nullptr,
                                        Qt::WidgetShortcut);
            connect(enter, &QShortcut::activated, this, [tree, click] {
                if (QTreeWidgetItem *item = tree->currentItem())
                    click(item);
            });
        }
    }
    connect(m_canvas->maximiseButton(), &PictureButton::clicked, this,
            &OrvaneMain::maximiseBrowser);
    connect(m_canvas->normaliseButton(), &PictureButton::clicked, this,
            &OrvaneMain::normaliseBrowser);
}

void OrvaneMain::load()
{
    const bool completed = m_commands->Form_Load();
    // A load that ended early still completes the show request that started it.
    if (!completed && !m_endingNow)
        show();
}

void OrvaneMain::printMainBrowser()
{
    m_browser.print();
}

void OrvaneMain::showProgramInTray()
{
    m_trap.trapErrors(QStringLiteral("ShowProgramInTray"), [this](ErrorLine &) { m_tray.add(); });
}

void OrvaneMain::deleteTrayIcon()
{
    m_trap.trapErrors(QStringLiteral("DeleteTrayIconError"),
                      [this](ErrorLine &) { m_tray.remove(); });
}

void OrvaneMain::noSysIcon(bool restore)
{
    m_trap.trapErrors(QStringLiteral("NoSysIcon"), [&](ErrorLine &line) {
        if (restore) {
            line = 170;
            applyWindowState(MainFormView::WindowState::Maximised);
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
            if (action == TrayRules::MouseAction::LeftPress)
                m_trayMenuDelay->start();
            else
                m_menus->trayMenu()->popup(QCursor::pos());
            break;
        case TrayRules::Response::Restore:
            m_trayMenuDelay->stop();
            m_menus->trayMenu()->hide();
            noSysIcon(true);
            break;
        case TrayRules::Response::Nothing:
            break;
        }
    });
}

void OrvaneMain::applyWindowState(MainFormView::WindowState state)
{
    switch (state) {
    case MainFormView::WindowState::Maximised:
        setWindowState(Qt::WindowMaximized);
        break;
    case MainFormView::WindowState::Minimised:
        setWindowState(windowState() | Qt::WindowMinimized);
        break;
    case MainFormView::WindowState::Normal:
        setWindowState(Qt::WindowNoState);
        break;
    }
}

MainFormView::WindowState OrvaneMain::currentState() const
{
    if (isMinimized())
        return MainFormView::WindowState::Minimised;
    return isMaximized() ? MainFormView::WindowState::Maximised : MainFormView::WindowState::Normal;
}

void OrvaneMain::runResizeHandling()
{
    if (m_inResize)
        return;
    m_inResize = true;
    m_trap.trapErrors(QStringLiteral("FormResize"), [this](ErrorLine &) {
        const int W = m_canvas->windowWidth();
        const int H = m_canvas->windowHeight();
        if (!m_sharedFlags.BrowserMaximised) {
            m_layout.layOutNormal(W, H);
            m_canvas->apply(m_layout);
        }
        TrayRules::WindowFacts facts;
        facts.runInTray = m_preferences.RunInTaskbarMinimized;
        facts.trayAvailable = m_tray.available();
        facts.browserMaximised = m_sharedFlags.BrowserMaximised;
        facts.restoreFromTray = m_sharedFlags.RestoreFromTray;
        facts.state = currentState();
        const TrayRules::AfterResize after = TrayRules::afterResize(facts);
        if (after.hideToTray)
            noSysIcon(false);
        if (after.layOutMaximisedBrowser) {
            m_layout.maximiseBrowser(W, H);
            m_canvas->apply(m_layout);
        }
        if (after.clearRestoreFromTray)
            m_sharedFlags.RestoreFromTray = false;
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
    if (event->type() == QEvent::WindowStateChange)
        runResizeHandling();
}

void OrvaneMain::maximiseBrowser()
{
    m_trap.trapErrors(QStringLiteral("FormMaximise"), [this](ErrorLine &) {
        m_sharedFlags.BrowserMaximised = true;
        m_layout.maximiseBrowser(m_canvas->windowWidth(), m_canvas->windowHeight());
        m_canvas->apply(m_layout);
    });
}

void OrvaneMain::normaliseBrowser()
{
    m_trap.trapErrors(QStringLiteral("FormNormalisationResize"), [this](ErrorLine &) {
        m_layout.showTreePanes();
        m_sharedFlags.BrowserMaximised = false;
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
        m_sharedFlags.AlwaysOnTopActive = checked;
    });
}

void OrvaneMain::ShowOverTopmost(const std::function<void()> &show)
{
    if (!m_sharedFlags.AlwaysOnTopActive) {
        show();
        return;
    }
    ClearTopmost(this);
    show();
    SetTopmost(this);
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
    m_sharedFlags.ProgramEnding = true;
    for (QTimer *timer : { m_timerLoadFiles, m_newVersionTimer, m_timer1, m_trayMenuDelay })
        timer->stop();
}

void OrvaneMain::closeEvent(QCloseEvent *event)
{
    if (m_endingNow) {
        event->accept();
        return;
    }
    MainFormUnload unload(m_flags, m_messages, m_trap, *m_view);
    event->setAccepted(unload.run());
    if (!event->isAccepted() || m_endingNow)
        return;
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
    deleteTrayIcon();
    close();
}

void OrvaneMain::openFromTray()
{
    if (!m_commands->trayCommandAllowed())
        return;
    m_sharedFlags.RestoreFromTray = true;
    noSysIcon(true);
}

void OrvaneMain::exitFromTray()
{
    m_flags.TrayIconExit = true;
    deleteTrayIcon();
    close();
}

void OrvaneMain::switchUser()
{
    ShowOverTopmost([this] { m_commands->switchUser(); });
}

void OrvaneMain::switchUserFromTray()
{
    if (m_commands->trayCommandAllowed())
        m_commands->switchUser();
}

void OrvaneMain::checkFreeUpgradeFromTray()
{
    if (!m_commands->trayCommandAllowed())
        return;
    noSysIcon(true);
    m_commands->NewVersionTimer_Timer();
}
