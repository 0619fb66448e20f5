#include "shell/ui/OrvaneMain.h"

#include "dialogs/ui/AccountDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "shell/AppState.h"
#include "shell/ErrorTrap.h"
#include "shell/MainFormLoad.h"
#include "shell/MainFormUnload.h"
#include "shell/StatusLine.h"
#include "shell/Twips.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/StatusStrip.h"
#include "update/OldVersionCheck.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTimer *makeTimer(QObject *owner, const char *name, int interval)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

QWidget *titledPane(const QString &title, QWidget *content)
{
    auto *pane = new QWidget;
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *heading = new QLabel(title, pane);
    heading->setObjectName(QStringLiteral("paneTitle"));
    column->addWidget(heading);
    column->addWidget(content, 1);
    return pane;
}

} // namespace

OrvaneMain::OrvaneMain(AppState &state, const Platform &platform, StatusLine &status,
                       ErrorTrap &trap, AccountStore &accounts, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
    , m_platform(platform)
    , m_status(status)
    , m_trap(trap)
    , m_accounts(accounts)
    , m_statusStrip(new StatusStrip(this))
    , m_menus(new MainMenus(menuBar(), this))
    , m_accountDialogs(new AccountDialogs(
          state, accounts, platform.messages, trap,
          [this](const QString &address) { navigateMainBrowser(address); }, this))
    , m_timerLoadFiles(makeTimer(this, "TimerLoadFiles", 1))
    , m_newVersionTimer(makeTimer(this, "NewVersionTimer", 5000))
    , m_timer1(makeTimer(this, "Timer1", 30000))
{
    setObjectName(QStringLiteral("OrvaneMain"));
    setWindowTitle(QStringLiteral("Orvane Market Report and Alert Software from Maravel"));
    resize(twips(11205), twips(9600));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    buildPanes();
    connectMenus();
    m_status.attachView(m_statusStrip);

    connect(m_timerLoadFiles, &QTimer::timeout, this, &OrvaneMain::TimerLoadFiles_Timer);
    connect(m_newVersionTimer, &QTimer::timeout, this, &OrvaneMain::NewVersionTimer_Timer);
    connect(m_timer1, &QTimer::timeout, this, &OrvaneMain::Timer1_Timer);
    m_timerLoadFiles->start();
    m_timer1->start();
}

OrvaneMain::~OrvaneMain()
{
    m_status.attachView(nullptr);
}

void OrvaneMain::buildPanes()
{
    m_recent = new QTreeWidget;
    m_recent->setObjectName(QStringLiteral("TViewRecent"));
    m_archive = new QTreeWidget;
    m_archive->setObjectName(QStringLiteral("TViewArchive"));
    for (QTreeWidget *tree : {m_recent, m_archive})
        tree->setHeaderHidden(true);

    auto *trees = new QSplitter(Qt::Vertical);
    trees->addWidget(titledPane(QStringLiteral("Recent Reports"), m_recent));
    trees->addWidget(titledPane(QStringLiteral("Report Archive"), m_archive));
    trees->setStretchFactor(1, 1);

    auto *readingPane = new QWidget;
    readingPane->setObjectName(QStringLiteral("MainBrowser"));
    readingPane->setAutoFillBackground(true);
    readingPane->setPalette(QPalette(Qt::white));

    auto *panes = new QSplitter(Qt::Horizontal);
    panes->addWidget(trees);
    panes->addWidget(readingPane);
    panes->setStretchFactor(1, 1);
    panes->setSizes({twips(3585), twips(11275)});

    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(panes, 1);
    column->addWidget(m_statusStrip);
    setCentralWidget(central);
}

void OrvaneMain::connectMenus()
{
    const auto on = [this](const char *name, void (OrvaneMain::*handler)()) {
        connect(m_menus->action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    connect(m_menus->action(QStringLiteral("User")), &QAction::triggered, m_accountDialogs,
            &AccountDialogs::showUserSettings);
    on("mnuExit", &OrvaneMain::closeFromMenu);
    on("mnuQuit", &OrvaneMain::exitFromTray);
    on("mnuUser", &OrvaneMain::switchUserFromTray);
}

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

void OrvaneMain::initProgressBar()
{
    m_statusStrip->initProgressBar(QColor(0xFF, 0x79, 0x01), QColor(0x4C, 0x4C, 0x4C));
}

// The reading pane arrives with the web facilities; until then nothing is shown in it.
void OrvaneMain::navigateMainBrowser(const QString &)
{
}

// The framed panes arrive with the main window layout; until then there are no corner boxes.
void OrvaneMain::colourFrameCorners()
{
}

void OrvaneMain::showBeforeRegisterModal()
{
    m_accountDialogs->showBeforeRegisterModal();
}

// The tray icon arrives with the tray facilities; until then there is no icon to move.
void OrvaneMain::moveTrayIconBelowWindow()
{
}

// The tray icon arrives with the tray facilities; until then there is none to add.
void OrvaneMain::showProgramInTray()
{
}

void OrvaneMain::deleteTrayIcon()
{
}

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

void OrvaneMain::setWindowState(WindowState state)
{
    switch (state) {
    case WindowState::Maximised:
        QMainWindow::setWindowState(Qt::WindowMaximized);
        break;
    case WindowState::Minimised:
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

// The pane layout and the tray rules arrive with the main window layout and the tray
// facilities; until then Qt's own layouts place the panes.
void OrvaneMain::runResizeHandling()
{
}

void OrvaneMain::endProgramAtOnce()
{
    m_endingNow = true;
    for (QTimer *timer : {m_timerLoadFiles, m_newVersionTimer, m_timer1})
        timer->stop();
    QCoreApplication::exit(0);
}

void OrvaneMain::closeEvent(QCloseEvent *event)
{
    if (m_endingNow) {
        event->accept();
        return;
    }
    MainFormUnload unload(m_flags, m_platform.messages, m_trap, *this);
    event->setAccepted(unload.run());
    // Once the main window has gone, the program ends with its last window.
    if (event->isAccepted() && !m_endingNow)
        QApplication::setQuitOnLastWindowClosed(true);
}

// The first catalogue load arrives with the catalogue synchronisation; it disables its timer.
void OrvaneMain::TimerLoadFiles_Timer()
{
    m_timerLoadFiles->stop();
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
    deleteTrayIcon();
    close();
}

void OrvaneMain::exitFromTray()
{
    m_flags.TrayIconExit = true;
    deleteTrayIcon();
    close();
}

void OrvaneMain::switchUserFromTray()
{
    if (m_state.flags.UpdateInProgress) {
        m_platform.messages.show(QStringLiteral("Orvane software update in progress. You will be "
                                                "prompted once download has been completed."),
                                 QStringLiteral("Software Update"));
        return;
    }
    m_accountDialogs->showUserSettings();
}
