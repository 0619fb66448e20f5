#pragma once

#include "Catalogue.h"
#include "FaultInjector.h"
#include "MonitorFiles.h"
#include "VersionChannel.h"

#include <QUrl>
#include <httplib.h>
#include <optional>

// The admin addresses, answered only to clients on this machine that send the header
// "X-Orvane-Admin: 1" and no Origin but the service's own (POST; answers are JSON). A web page
// of another site cannot send that header without the service's consent, which it never gives.
//   /admin/publish-report                  adds the next report to today's recent catalogue
//   /admin/publish-version[?version=V][&signature=S]
//                                          offers V, or the next version, with its installer,
//                                          signed by S: publisher (the default), foreign (a key
//                                          no program trusts) or none
//   /admin/fault?path=P&mode=M[&times=N][&interval_ms=I]
//                                          arms a fault on P: 404, 500, drop, drip, or off
class AdminRoutes
{
public:
    AdminRoutes(Catalogue &catalogue, MonitorFiles &files, VersionChannel &version,
                FaultInjector &faults, const QString &publicUrl);
    void install(httplib::Server &server);

    static constexpr const char *AdminHeader = "X-Orvane-Admin";
    // Why the request may not use an admin address; nothing when it may.
    std::optional<QString> refusal(const httplib::Request &request) const;

    // Whether the request comes from this machine and may use the admin addresses.
    static bool isLoopbackAddress(const std::string &address);
    static bool isAdminPath(const std::string &path);

private:
    void publishReport(httplib::Response &response);
    void publishVersion(const httplib::Request &request, httplib::Response &response);
    void armFault(const httplib::Request &request, httplib::Response &response);

    Catalogue &m_catalogue;
    MonitorFiles &m_files;
    VersionChannel &m_version;
    FaultInjector &m_faults;
    const QUrl m_publicUrl;
};
