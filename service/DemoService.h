#pragma once

#include "ServiceOptions.h"

#include <QString>
#include <httplib.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class AccessTokens;
class AptRepository;
class AptRoutes;
class OfferSigner;
class AccountBook;
class AccountRoutes;
class AdminRoutes;
class Catalogue;
class ErrorReportRoutes;
class FaultInjector;
class Mailbox;
class MonitorFiles;
class MonitorRoutes;
class PdfGrants;
class ReportRoutes;
class RequestLog;
class ServiceHttpServer;
class SiteRoutes;
class VersionChannel;

// The demo service: it stands in for the report service, serving on its own thread what the
// client asks of the real one, until it is stopped or destroyed.
class DemoService
{
public:
    explicit DemoService(ServiceOptions options);
    ~DemoService();
    DemoService(const DemoService &) = delete;
    DemoService &operator=(const DemoService &) = delete;

    // Reads the keys, opens the accounts and the log, makes the apt repository, binds and starts
    // serving; false, with error set, when any of that fails.
    bool start(QString &error);
    void stop();

    int port() const { return m_port; }
    // The port of the TLS listener; 0 when there is none.
    int tlsPort() const { return m_tlsPort; }
    // http://<host>:<port> as clients reach it.
    QString baseUrl() const { return m_baseUrl; }

private:
    bool prepare(QString &error);
    void installHandlers();
    bool startTls(QString &error);
    void publishPeriodically();

    ServiceOptions m_options;
    int m_port = 0;
    int m_tlsPort = 0;
    QString m_baseUrl;

    std::unique_ptr<AccessTokens> m_tokens;
    std::unique_ptr<AccountBook> m_accounts;
    std::unique_ptr<RequestLog> m_log;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<FaultInjector> m_faults;
    std::unique_ptr<PdfGrants> m_grants;
    std::unique_ptr<Mailbox> m_errorReports;
    std::unique_ptr<Mailbox> m_messages;
    std::unique_ptr<VersionChannel> m_version;
    std::unique_ptr<MonitorFiles> m_files;
    std::unique_ptr<MonitorRoutes> m_monitorRoutes;
    std::unique_ptr<ReportRoutes> m_reportRoutes;
    std::unique_ptr<AccountRoutes> m_accountRoutes;
    std::unique_ptr<SiteRoutes> m_siteRoutes;
    std::unique_ptr<ErrorReportRoutes> m_errorReportRoutes;
    std::unique_ptr<AdminRoutes> m_adminRoutes;
    std::unique_ptr<AptRepository> m_aptRepository;
    std::unique_ptr<AptRoutes> m_aptRoutes;
    std::unique_ptr<ServiceHttpServer> m_server;
    std::unique_ptr<OfferSigner> m_publisherKey;
    // Serves the installer over TLS when the options give a certificate.
    std::unique_ptr<httplib::SSLServer> m_tlsServer;
    std::unique_ptr<MonitorRoutes> m_tlsRoutes;

    std::thread m_serverThread;
    std::thread m_tlsServerThread;
    std::thread m_publisherThread;
    std::mutex m_stopMutex;
    std::condition_variable m_stopSignal;
    bool m_stopping = false;
};
