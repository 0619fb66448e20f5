/*
 * Starts the program. Command-line information requests and the web engine's environment are
 * handled before the application object exists. The configuration is then resolved, and the
 * platform services are built as locals of `main` that live until it returns. Error reporting and
 * the intro follow. When the intro succeeds, its callback starts the web engine and builds the
 * program windows. Later starts reach this instance through the local channel. After the event
 * loop ends, the windows are destroyed before the services they refer to.
 */
#include "app/AppState.h"
#include "app/ui/ProgramWindows.h"
#include "catalogue/ServiceAddresses.h"
#include "errorreport/ui/ErrorMessageLauncher.h"
#include "platform/Platform.h"
#include "platform/ProgramIdentity.h"
#include "platform/qt/ApplicationFolder.h"
#include "platform/qt/BrowserCookieJar.h"
#include "platform/qt/BusDoNotDisturb.h"
#include "platform/qt/BusNotifications.h"
#include "platform/qt/DesktopProcessLauncher.h"
#include "platform/qt/DesktopTrayHosts.h"
#include "platform/qt/DiskFiles.h"
#include "platform/qt/DpkgInstallation.h"
#include "platform/qt/EventLoopPump.h"
#include "platform/qt/HostSystemProbe.h"
#include "platform/qt/KeychainCredentialStore.h"
#include "platform/qt/LentRuntimeFolder.h"
#include "platform/qt/LocalSocketChannel.h"
#include "platform/qt/LockFileInstance.h"
#include "platform/qt/NetworkConnectionState.h"
#include "platform/qt/NetworkContactWatch.h"
#include "platform/qt/NetworkHeaderRequestFactory.h"
#include "platform/qt/NetworkHttpSender.h"
#include "platform/qt/NetworkUrlDownloader.h"
#include "platform/qt/ProcessWorkingSet.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtWindowSystem.h"
#include "platform/qt/Qv3TokenComponents.h"
#include "platform/qt/ReadingPaneBrowser.h"
#include "platform/qt/RuntimeFolder.h"
#include "platform/qt/StandardSpecialFolders.h"
#include "platform/qt/SystemClock.h"
#include "platform/qt/SystemProxyNetwork.h"
#include "platform/qt/SystemTrayIcon.h"
#include "platform/qt/WebEngineBrowser.h"
#include "platform/qt/WidgetMessageBox.h"
#include "shell/AccountStore.h"
#include "shell/AppConfig.h"
#include "shell/CommandLine.h"
#include "shell/ErrorTrap.h"
#include "shell/StatusLine.h"
#include "shell/WebEngineStartup.h"
#include "shell/ui/OrvaneApplication.h"
#include "shell/ui/OrvaneIntro.h"

#ifdef Q_OS_WIN
#include "platform/qt/RunKeyLoginStart.h"
#else
#include "platform/qt/AutostartEntry.h"
#endif

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#include <memory>

namespace {

// Gathers the configuration sources from the options, the environment, the program folder and the
// user data folder, and lets `resolveAppConfig` choose among them. Every failure is printed to
// stderr and leaves `*ok` false.
AppConfig configure(bool *ok)
{
    const CommandLine commandLine(QCoreApplication::arguments());
    // A malformed command line stops here, before any other source is read, and a default
    // configuration is returned.
    if (!commandLine.errorText().isEmpty()) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(commandLine.errorText()));
        *ok = false;
        return {};
    }
    AppConfigSources sources;
    sources.appFolderOption = commandLine.appFolder();
    sources.serviceUrlOption = commandLine.serviceUrl();
    sources.appFolderEnvironment = qEnvironmentVariable("ORVANE_APP_FOLDER");
    sources.serviceUrlEnvironment = qEnvironmentVariable("ORVANE_SERVICE_URL");
    sources.programFolder = QCoreApplication::applicationDirPath();
    sources.programFolderWritable = ApplicationFolder::isWritable(sources.programFolder);
    const QString installedData = ProgramFiles(sources.programFolder).installedDataFolder();
    // The installed data folder is offered only when it exists as a directory. Otherwise the field
    // stays empty.
    if (QFileInfo(installedData).isDir())
        sources.installedDataFolder = installedData;
    sources.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    sources.builtInServiceUrl = QStringLiteral(ORVANE_SERVICE_BASE_URL);

    QString error;
    AppConfig config = resolveAppConfig(sources, &error);
    *ok = error.isEmpty();
    if (!*ok) {
        std::fprintf(stderr, "orvane: %s\n", qPrintable(error));
        return config;
    }
    // Seeding happens only when the resolved configuration asks for it. If seeding fails, the
    // start fails even though the configuration itself resolved.
    if (config.seedApplicationFolder
        && !ApplicationFolder::seed(config.applicationFolder, config.seedSourceFolder)) {
        std::fprintf(stderr, "orvane: cannot prepare the folder %s\n",
                     qPrintable(QDir::toNativeSeparators(config.applicationFolder)));
        *ok = false;
    }
    return config;
}

// Set once by `prepareWebEngine` and read by the message handler, which compares trimmed messages
// against it.
QStringList expectedWarnings;
// The handler that was installed before, as returned by `qInstallMessageHandler`. Every message
// that is not left out goes on to it.
QtMessageHandler passOn = nullptr;

// Everything but the warnings the start-up expects goes to the terminal as before.
void leaveOutExpectedWarnings(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    // Only warnings are dropped, and only on an exact match after trimming. A debug or critical
    // message with the same text still passes.
    if (type == QtWarningMsg && expectedWarnings.contains(message.trimmed()))
        return;
    passOn(type, context, message);
}

// Hands the web engine its start-up flags, which it reads before its first page, and keeps what
// every start prints because of them off the terminal.
void prepareWebEngine()
{
    WebEngineHost host;
    // Read from the environment after `main` may already have set this variable for the
    // administrator.
    host.sandboxOff = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
#ifdef Q_OS_LINUX
    // Without a render node, OpenGL is the software rasteriser.
    host.hardwareGraphics = !qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE")
        && !QDir(QStringLiteral("/dev/dri"))
                .entryList({ QStringLiteral("renderD*") }, QDir::AllEntries | QDir::System)
                .isEmpty();
#endif
    // Values already in the environment are handed to `webEngineStartup`, and the values it
    // computes are written back below.
    host.flagsGiven = qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS");
    host.sceneBackendGiven = qEnvironmentVariable("QT_QUICK_BACKEND");
    host.xcbGlIntegrationGiven = qEnvironmentVariable("QT_XCB_GL_INTEGRATION");
    const WebEngineStartup startup = webEngineStartup(host);
    // The flags variable is always overwritten with the computed flags. The two variables below
    // are set only when the computed value is not empty, so otherwise any existing value stays.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", startup.chromiumFlags.toLocal8Bit());
    if (!startup.sceneBackend.isEmpty())
        qputenv("QT_QUICK_BACKEND", startup.sceneBackend.toLocal8Bit());
    if (!startup.xcbGlIntegration.isEmpty())
        qputenv("QT_XCB_GL_INTEGRATION", startup.xcbGlIntegration.toLocal8Bit());
    QLoggingCategory::setFilterRules(startup.loggingRules);
    expectedWarnings = startup.expectedWarnings;
    // The handler is installed last, so the expected warnings are already in place when the first
    // message arrives.
    passOn = qInstallMessageHandler(leaveOutExpectedWarnings);
}

// The web engine starts here, after the splash has shown and no other instance runs: its
// profile, cache and the cookies that downloads share with the reading pane.
void startWebEngine(SystemProxyNetwork &network)
{
    // The default profile's cache limit and cookie store apply to the pages built after this call.
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    profile->setHttpCacheMaximumSize(webEngineCacheBytes);
    // Downloads present the cookies the reading pane holds, such as the PDF access check's grant.
    network.setCookieJar(new BrowserCookieJar(*profile->cookieStore()));
}

} // namespace

int main(int argc, char **argv)
{
    // When command-line information is printed, the program ends with 0 before any Qt object is
    // made.
    if (printCommandLineInformation(argc, argv))
        return 0;
#ifdef Q_OS_UNIX
    // The embedded browser's sandbox refuses to run for the administrator.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    // Never the shared temporary folder, where another user could claim the lock first. Where the
    // session has no runtime folder, the toolkit is lent the same private one while it starts, so
    // that it does not make one in the shared folder either (and does not warn about it).
    dropRelativeBaseFolders();
    // This may be empty. In that case the lock file and the channel use the application folder
    // instead.
    const QString runtimeFolder = privateRuntimeFolder();
    // The folder is lent only while the application object is built, and given back right after
    // it.
    LentRuntimeFolder toolkitRuntimeFolder(runtimeFolder);
    // Sets environment variables that the web engine reads when it starts. It must therefore run
    // before the application object exists, as must `AA_ShareOpenGLContexts`, which Qt WebEngine
    // needs set before construction.
    prepareWebEngine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    OrvaneApplication app(argc, argv);
    toolkitRuntimeFolder.giveBack();
    // Qt builds the standard locations from the organisation and application names. These are set
    // before `configure` asks for `AppLocalDataLocation`, so the user data folder includes them.
    QCoreApplication::setOrganizationName(QString::fromLatin1(ProgramIdentity::OrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramIdentity::ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVANE_VERSION_TEXT));
    // Ties the windows to the installed menu entry, whose name and icon the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANE_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orvane.svg")));
    // Windows come and go while the main window hides in the tray; the program ends through
    // the main window alone.
    QApplication::setQuitOnLastWindowClosed(false);

    bool configured = false;
    // A configuration failure ends the program with exit code 2, after the reason has been
    // printed.
    const AppConfig config = configure(&configured);
    if (!configured)
        return 2;

    QtSettingsStore settings;
    KeychainCredentialStore credentials(QStringLiteral("Orvane"));
    WidgetMessageBox messages;
    SystemClock clock;
    EventLoopPump pump;
    const QString instanceFolder
        = runtimeFolder.isEmpty() ? config.applicationFolder : runtimeFolder;
    // The lock file and the channel share one folder, so every instance that resolves the same
    // folder finds the same lock and socket.
    LockFileInstance instance(instanceFolder + QStringLiteral("/orvane.lock"));
    LocalSocketChannel channel(instanceChannelPath(instanceFolder));
    NetworkConnectionState connection;
    DesktopProcessLauncher launcher;
    DiskFiles files;
    StandardSpecialFolders specialFolders;
    SystemTrayIcon tray(QApplication::windowIcon(), QStringLiteral("Maravel Market Reports"));
    QtWindowSystem windowSystem;
    BusNotifications notifications(QApplication::windowIcon(), QStringLiteral(ORVANE_APP_ID));
    SystemProxyNetwork network;
    NetworkUrlDownloader downloader(network);
    // A second downloader on the same network, used for the version file, with its own size limit
    // and two time limits.
    NetworkUrlDownloader versionDownloader(network, versionFileSizeLimit, std::chrono::seconds(10),
                                           std::chrono::seconds(30));
    NetworkHeaderRequestFactory headerRequests(network);
    Qv3TokenComponents tokens;
    ProcessWorkingSet workingSet;
    // The installation is judged from the executable's own path. Its `isPackaged` answer decides
    // which program the autostart entry starts.
    DpkgInstallation installation(QCoreApplication::applicationFilePath());
#ifdef Q_OS_WIN
    // On both platforms the login start passes the at-login argument, which `startedAtLogin` reads
    // back below.
    RunKeyLoginStart loginStart(
        QString::fromLatin1(ProgramIdentity::ProgramName),
        RunKeyLoginStart::command(QCoreApplication::applicationFilePath(),
                                  { CommandLine::atLoginArgument() }));
#else
    AutostartEntry loginStart(
        AutostartEntry::fileFor(QStringLiteral(ORVANE_APP_ID)),
        AutostartEntry::programFor(installation.isPackaged(),
                                   QCoreApplication::applicationFilePath(),
                                   QStringLiteral("orvane")),
        { CommandLine::atLoginArgument() });
#endif
    BusDoNotDisturb doNotDisturb;
    DesktopTrayHosts trayHosts;
    // The services are gathered by reference. Each of them is a local of `main`, so they outlive
    // the windows, which are reset before `main` returns.
    const Platform platform { settings,       credentials,  messages,      clock,
                              pump,           instance,     connection,    launcher,
                              files,          specialFolders, tray,        windowSystem,
                              notifications,  downloader,   versionDownloader, headerRequests,
                              tokens,         workingSet,   installation,  loginStart,
                              doNotDisturb,   trayHosts };

    AppState state;
    state.applicationFolder = config.applicationFolder;
    state.programFolder = QCoreApplication::applicationDirPath();
    state.serviceBaseUrl = config.serviceBaseUrl;
    // The arguments are parsed a second time here, only to learn whether the program was started
    // at login.
    state.startedAtLogin = CommandLine(QCoreApplication::arguments()).startedAtLogin();

    StatusLine status(connection, messages);
    NetworkContactWatch serviceContact(network, status);
    // The trap records errors in `state.lastError` and shows them through the status line.
    ErrorTrap trap(state.lastError, status);
    // Null until the intro's callback builds the windows. Every lambda that uses it checks for
    // null first.
    std::unique_ptr<ProgramWindows> windows;
    HostSystemProbe systemProbe(connection);
    NetworkHttpSender http(network);
    // The error window's last callback closes the main window, but only once the main window
    // exists.
    ErrorMessageLauncher errorWindow(state.account, state.preferences, state.lastError,
                                     ServiceAddresses(state.serviceBaseUrl), clock, messages,
                                     systemProbe, http, [&windows] {
                                         if (windows)
                                             windows->mainWindow().close();
                                     });
    // The trap is declared before the error window, so it outlives it. It is detached again at the
    // end so that it never holds a destroyed window.
    trap.attachWindow(&errorWindow);
    app.setUnhandledErrorHandler([&trap](const std::exception &error) {
        trap.reportException(error, 0, QStringLiteral("UnhandledError"));
    });

    AccountStore accounts(settings, credentials, messages, trap);
    // The callback runs once the intro lets the program go on. It builds everything that needs the
    // web engine.
    OrvaneIntro intro(state.account, ServiceAddresses(state.serviceBaseUrl).home(), instance,
                      channel, messages, launcher, accounts, trap, [&] {
                          // The profile's cache and the shared cookie jar are set before any page
                          // is made.
                          startWebEngine(network);
                          // The reading pane serves as both the `Browser` and the reading-pane
                          // widget, and the main window takes it over.
                          auto *mainBrowser = new ReadingPaneBrowser(
                              QStringLiteral("MainBrowser"), [&downloader, &status, &state] {
                                  auto *engine
                                      = new WebEngineBrowser(QStringLiteral("MainBrowserPage"));
                                  engine->setDocumentDownloader(&downloader);
                                  engine->setServiceContact(&status, QUrl(state.serviceBaseUrl));
                                  return engine;
                              });
                          // The windows are built only now, after the splash, and `load` then
                          // shows the main window.
                          windows = std::make_unique<ProgramWindows>(
                              state, platform, status, trap, accounts, *mainBrowser, mainBrowser);
                          windows->load();
                      });
    // When the intro declines to start, the program ends with 0 without running the event loop.
    if (!intro.start())
        return 0;
    // A later start asks for the main window; while the splash shows, it is in front already.
    channel.listen([&windows] {
        if (windows)
            windows->mainWindow().comeForward();
    });
    const int exitCode = app.exec();
    // The main window goes first, while everything it refers to is still there.
    windows.reset();
    // Detached after the windows are gone and before the error window is destroyed.
    trap.attachWindow(nullptr);
    return exitCode;
}
