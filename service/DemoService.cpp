/*
 * Assembles the service from its options and runs it on background threads. start first runs
 * prepare, which checks the key, version and folders and creates the state objects. It then binds
 * the plain listener, fixes the base URL and binds the optional TLS listener. Only after that does
 * it build the version channel and monitor files, because the installer address needs the TLS port
 * and the routes need those two objects. Listener threads and an optional publishing thread run
 * until stop, which the destructor also calls; stop checks each part, so it also runs after a
 * failed start.
 */
#include "DemoService.h"

#include "AccessTokens.h"
#include "AccountBook.h"
#include "AccountRoutes.h"
#include "AdminRoutes.h"
#include "AptRepository.h"
#include "AptRoutes.h"
#include "Catalogue.h"
#include "ErrorReportRoutes.h"
#include "FaultInjector.h"
#include "Mailbox.h"
#include "MonitorFiles.h"
#include "MonitorRoutes.h"
#include "OfferSigner.h"
#include "PdfGrants.h"
#include "Replies.h"
#include "ReportRoutes.h"
#include "RequestLog.h"
#include "ServiceHttpServer.h"
#include "SiteRoutes.h"
#include "TokenShortener.h"
#include "VersionChannel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The largest request body the server takes: 1024 × 1024 bytes.
constexpr std::size_t MaxBodyLength = 1024 * 1024;

} // namespace

DemoService::DemoService(ServiceOptions options)
    : m_options(std::move(options))
{
}

DemoService::~DemoService()
{
    stop();
}

bool DemoService::prepare(QString &error)
{
    std::string keyError;
    // The key is checked first, before any folder, file or object is created.
    const auto key = qv3::TokenKey::readFile(m_options.tokenKeyFile.toStdString(), keyError);
    if (!key) {
        error = QString::fromStdString(keyError);
        return false;
    }
    if (!VersionChannel::isValidVersion(m_options.offeredVersion)) {
        error = QStringLiteral("the version \"%1\" is not digits separated by dots")
                    .arg(m_options.offeredVersion);
        return false;
    }
    // An empty data folder is allowed; only a named one must exist.
    if (!m_options.dataFolder.isEmpty() && !QFileInfo(m_options.dataFolder).isDir()) {
        error = QStringLiteral("the data folder %1 does not exist").arg(m_options.dataFolder);
        return false;
    }
    if (!QDir().mkpath(m_options.stateFolder)) {
        error = QStringLiteral("cannot create the state folder %1").arg(m_options.stateFolder);
        return false;
    }
    const QDir state(m_options.stateFolder);
    m_accounts = std::make_unique<AccountBook>(state.filePath(QStringLiteral("accounts.json")));
    if (!m_accounts->open(error))
        return false;
    // The log is created even with an empty file name, and only a named file must have opened.
    m_log = std::make_unique<RequestLog>(m_options.logFile);
    if (!m_options.logFile.isEmpty() && !m_log->isOpen()) {
        error = QStringLiteral("cannot write the log %1: %2")
                    .arg(m_options.logFile, m_log->errorString());
        return false;
    }
    if (!m_options.updateSigningKeyFile.isEmpty()) {
        // Optional; when given, the key later moves into the version channel, leaving
        // m_publisherKey empty.
        m_publisherKey = OfferSigner::fromKeyFile(m_options.updateSigningKeyFile, error);
        if (!m_publisherKey)
            return false;
    }
    if (!m_options.aptRepositoryFolder.isEmpty()) {
        m_aptRepository = AptRepository::fromFolder(m_options.aptRepositoryFolder,
                                                    m_options.aptSigningKeyFile, error);
        if (!m_aptRepository)
            return false;
    }
    m_tokens = std::make_unique<AccessTokens>(*key);
    m_catalogue = std::make_unique<Catalogue>();
    m_faults = std::make_unique<FaultInjector>();
    m_grants = std::make_unique<PdfGrants>();
    m_errorReports = std::make_unique<Mailbox>(state.filePath(QStringLiteral("error-reports")));
    m_messages = std::make_unique<Mailbox>(state.filePath(QStringLiteral("messages")));
    return true;
}

bool DemoService::start(QString &error)
{
    if (!prepare(error))
        return false;

    m_server = std::make_unique<ServiceHttpServer>();
    const std::string host = m_options.bindAddress.toStdString();
    // bindTo reports the bound port; zero or less means binding failed.
    m_port = m_server->bindTo(host, m_options.port);
    if (m_port <= 0) {
        error = QStringLiteral("cannot listen on %1 port %2")
                    .arg(m_options.bindAddress)
                    .arg(m_options.port);
        return false;
    }
    const bool anyAddress = m_options.bindAddress == QLatin1String("0.0.0.0")
        || m_options.bindAddress == QLatin1String("::");
    const QString host4Url = m_options.bindAddress.contains(QLatin1Char(':'))
        ? QStringLiteral("[%1]").arg(m_options.bindAddress)
        : m_options.bindAddress;
    m_baseUrl = m_options.publicUrl.isEmpty()
        ? QStringLiteral("http://%1:%2")
              .arg(anyAddress ? QStringLiteral("127.0.0.1") : host4Url)
              .arg(m_port)
        : m_options.publicUrl;

    if (!m_options.tlsCertificateFile.isEmpty() && !startTls(error))
        return false;
    // Example: with TLS port 8443 the installer is offered over https at the base URL's host on
    // port 8443, followed by the installer path.
    const QString installerBase = m_tlsServer
        ? QStringLiteral("https://%1:%2").arg(QUrl(m_baseUrl).host()).arg(m_tlsPort)
        : m_baseUrl;
    m_version = std::make_unique<VersionChannel>(
        m_options.offeredVersion, installerBase + QLatin1String(MonitorRoutes::InstallerPath),
        m_options.installerSize, std::move(m_publisherKey));
    m_files = std::make_unique<MonitorFiles>(*m_catalogue, *m_version, m_options.dataFolder);
    installHandlers();
    if (m_tlsServer) {
        // The TLS listener gets only the monitor routes, without the pre-routing, post-routing and
        // error handlers, the log or the faults of the plain listener.
        m_tlsRoutes = std::make_unique<MonitorRoutes>(*m_files, *m_version);
        m_tlsRoutes->install(*m_tlsServer);
        m_tlsServerThread = std::thread([this] { m_tlsServer->listen_after_bind(); });
        // Waits roughly five seconds at most for the TLS thread to begin listening, for the same
        // reason as the plain listener below.
        for (int waited = 0; !m_tlsServer->is_running() && waited < 5000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    m_serverThread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() can only end a server that has begun to listen.
    for (int waited = 0; !m_server->is_running() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The publisher runs only when a positive interval is configured.
    if (m_options.publishEverySeconds > 0)
        m_publisherThread = std::thread([this] { publishPeriodically(); });
    return true;
}

void DemoService::installHandlers()
{
    ServiceHttpServer &server = *m_server;
    server.set_payload_max_length(MaxBodyLength);

    server.set_pre_routing_handler(
        [this](const httplib::Request &request, httplib::Response &response) {
            // Admin paths bypass fault injection: a refusal is answered with 403 and ends routing;
            // otherwise the admin route itself answers. m_adminRoutes is created below, before the
            // server listens, so it exists when this runs.
            if (AdminRoutes::isAdminPath(request.path)) {
                const auto refusal = m_adminRoutes->refusal(request);
                if (refusal)
                    Replies::page(response, 403, Replies::statusText(403), *refusal);
                return refusal ? httplib::Server::HandlerResponse::Handled
                               : httplib::Server::HandlerResponse::Unhandled;
            }
            // Any other request may be answered outright with an injected status fault.
            return m_faults->answerWithStatusFault(request, response)
                ? httplib::Server::HandlerResponse::Handled
                : httplib::Server::HandlerResponse::Unhandled;
        });
    // The post-routing handler sees every answer just before it goes out, so a client finds
    // its request in the log as soon as it has the answer.
    server.set_post_routing_handler(
        [this](const httplib::Request &request, httplib::Response &response) {
            // A page whose address carries a token keeps it out of the Referer of its links.
            if (TokenShortener::carriesToken(request.target))
                response.set_header("Referrer-Policy", "no-referrer");
            m_faults->applyBodyFault(request, response);
            m_log->record(request, response.status);
        });
    // An error that no handler described gets a short neutral page; unknown addresses get the
    // neutral "Not found".
    server.set_error_handler(httplib::Server::HandlerWithResponse(
        [](const httplib::Request &, httplib::Response &response) {
            // A body that a handler already set is left as it is.
            if (!response.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            if (response.status == 404)
                Replies::notFound(response);
            else
                Replies::page(response, response.status, Replies::statusText(response.status),
                              QStringLiteral("The service could not answer this request."));
            return httplib::Server::HandlerResponse::Handled;
        }));
    server.set_exception_handler(
        [](const httplib::Request &, httplib::Response &response, std::exception_ptr) {
            Replies::page(response, 500, Replies::statusText(500),
                          QStringLiteral("The service failed to answer this request."));
        });
    // Refusals that the server reports, with the client address and status, go to the log as well.
    server.setRefusalObserver([this](const std::string &remoteAddress, int status) {
        m_log->recordRefusal(remoteAddress, status);
    });

    // m_baseUrl is fixed before this point, so the report and admin routes receive the final
    // address.
    m_monitorRoutes = std::make_unique<MonitorRoutes>(*m_files, *m_version);
    m_reportRoutes
        = std::make_unique<ReportRoutes>(*m_files, *m_tokens, *m_accounts, *m_grants, m_baseUrl);
    m_accountRoutes = std::make_unique<AccountRoutes>(*m_accounts);
    m_siteRoutes = std::make_unique<SiteRoutes>(*m_version, *m_messages);
    m_errorReportRoutes = std::make_unique<ErrorReportRoutes>(*m_errorReports);
    m_adminRoutes
        = std::make_unique<AdminRoutes>(*m_catalogue, *m_files, *m_version, *m_faults, m_baseUrl);
    m_monitorRoutes->install(server);
    m_reportRoutes->install(server);
    m_accountRoutes->install(server);
    m_siteRoutes->install(server);
    m_errorReportRoutes->install(server);
    m_adminRoutes->install(server);
    // The apt routes exist only when prepare built a repository from a configured folder.
    if (m_aptRepository) {
        m_aptRoutes = std::make_unique<AptRoutes>(*m_aptRepository);
        m_aptRoutes->install(server);
    }
}

// The TLS listener, bound but not yet serving: its port goes into the installer address.
bool DemoService::startTls(QString &error)
{
    m_tlsServer = std::make_unique<httplib::SSLServer>(
        QFile::encodeName(m_options.tlsCertificateFile).constData(),
        QFile::encodeName(m_options.tlsKeyFile).constData());
    if (!m_tlsServer->is_valid()) {
        error = QStringLiteral("cannot use the certificate %1 with the key %2")
                    .arg(m_options.tlsCertificateFile, m_options.tlsKeyFile);
        return false;
    }
    const std::string host = m_options.bindAddress.toStdString();
    // A TLS port of 0 takes whatever port the system assigns; with a fixed port, a failed bind
    // becomes -1.
    m_tlsPort = m_options.tlsPort == 0
        ? m_tlsServer->bind_to_any_port(host)
        : (m_tlsServer->bind_to_port(host, m_options.tlsPort) ? m_options.tlsPort : -1);
    if (m_tlsPort <= 0) {
        error = QStringLiteral("cannot listen for TLS on %1 port %2")
                    .arg(m_options.bindAddress)
                    .arg(m_options.tlsPort);
        return false;
    }
    return true;
}

void DemoService::publishPeriodically()
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    // wait_for returns true as soon as m_stopping is set, which ends the loop. Each full interval
    // publishes once, but only while the recent file is generated, and a publish that adds nothing
    // is ignored.
    while (!m_stopSignal.wait_for(lock, std::chrono::seconds(m_options.publishEverySeconds),
                                  [this] { return m_stopping; })) {
        if (m_files->isRecentGenerated())
            m_catalogue->publish();
    }
}

void DemoService::stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_stopMutex);
        // Set under the mutex so the publisher's wait cannot miss it between checking the flag and
        // sleeping.
        m_stopping = true;
    }
    m_stopSignal.notify_all();
    if (m_faults)
        m_faults->stop();
    if (m_server)
        m_server->stop();
    // Joining after stop waits for the listener thread to return; the publisher is joined last,
    // after the wake-up above.
    if (m_serverThread.joinable())
        m_serverThread.join();
    if (m_tlsServer)
        m_tlsServer->stop();
    if (m_tlsServerThread.joinable())
        m_tlsServerThread.join();
    if (m_publisherThread.joinable())
        m_publisherThread.join();
}
