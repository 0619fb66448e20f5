/*
 * Answers the local admin addresses, which publish a report, offer an installer version, or arm or
 * clear a fault on another address; each replies with a compact JSON object. refusal gives the
 * reason a request may not use these addresses, judged by peer address, a marker header and the
 * Origin header. isAdminPath lets armFault keep the admin addresses out of reach of faults. The
 * handlers read their parameters from the query string, even for POST, and validate each one
 * before changing the shared Catalogue, VersionChannel or FaultInjector.
 */
#include "AdminRoutes.h"

#include "QueryFields.h"
#include "Replies.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Every admin answer, success or failure, goes out as compact JSON with the given status.
void json(httplib::Response &response, int status, const QJsonObject &object)
{
    response.status = status;
    response.set_content(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString(),
                         "application/json");
}

// A failure carries its reason under the single key "error".
void failure(httplib::Response &response, int status, const QString &reason)
{
    json(response, status, QJsonObject { { QStringLiteral("error"), reason } });
}

// A whole number within [low, high], or the fallback when the field is absent.
std::optional<int> boundedNumber(const QueryFields &fields, const char *name, int fallback, int low,
                                 int high)
{
    // Example with armFault's interval_ms: absent gives 200, "50" gives 50, and "5" or "abc" give
    // nothing, which the caller turns into a 400.
    const auto value = fields.value(name);
    if (!value)
        return fallback;
    bool ok = false;
    const int number = QString::fromStdString(*value).toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

} // namespace

AdminRoutes::AdminRoutes(Catalogue &catalogue, MonitorFiles &files, VersionChannel &version,
                         FaultInjector &faults, const QString &publicUrl)
    : m_catalogue(catalogue)
    , m_files(files)
    , m_version(version)
    , m_faults(faults)
    , m_publicUrl(publicUrl)
{
}

std::optional<QString> AdminRoutes::refusal(const httplib::Request &request) const
{
    // The checks run in order, so the first failing one names the reason: peer address, then
    // header, then Origin.
    if (!isLoopbackAddress(request.remote_addr))
        return QStringLiteral("This address answers only on the service's own machine.");
    // The header must be exactly "1"; any other value, or no header, is refused.
    if (request.get_header_value(AdminHeader) != "1")
        return QStringLiteral("This address needs the header %1: 1.")
            .arg(QLatin1String(AdminHeader));
    if (request.has_header("Origin")) {
        const QUrl origin(QString::fromStdString(request.get_header_value("Origin")),
                          QUrl::StrictMode);
        if (request.get_header_value_count("Origin") != 1 || !origin.isValid()
            || origin.scheme() != m_publicUrl.scheme()
            || origin.authority().compare(m_publicUrl.authority(), Qt::CaseInsensitive) != 0)
            return QStringLiteral("This address does not answer requests from other sites.");
    }
    return std::nullopt;
}

bool AdminRoutes::isLoopbackAddress(const std::string &address)
{
    // 127.0.0.0/8, ::1, and IPv4 loopback written as an IPv6 address.
    const std::string mapped = "::ffff:";
    const std::string v4
        = address.compare(0, mapped.size(), mapped) == 0 ? address.substr(mapped.size()) : address;
    return address == "::1" || v4.compare(0, 4, "127.") == 0;
}

bool AdminRoutes::isAdminPath(const std::string &path)
{
    // The slash test takes "/admin" and everything under "/admin/", but not "/administrator".
    return path == "/admin" || path.compare(0, 7, "/admin/") == 0;
}

void AdminRoutes::install(httplib::Server &server)
{
    server.Post(
        "/admin/publish-report",
        [this](const httplib::Request &, httplib::Response &response) { publishReport(response); });
    server.Post("/admin/publish-version",
                [this](const httplib::Request &request, httplib::Response &response) {
                    publishVersion(request, response);
                });
    server.Post("/admin/fault",
                [this](const httplib::Request &request, httplib::Response &response) {
                    armFault(request, response);
                });
}

void AdminRoutes::publishReport(httplib::Response &response)
{
    // Only a generated recent catalogue can be extended; one read from the data folder gets 409
    // before anything changes.
    if (!m_files.isRecentGenerated()) {
        failure(response, 409,
                QStringLiteral("The recent catalogue is served from the data "
                               "folder; change the file there."));
        return;
    }
    const auto publication = m_catalogue.publish();
    if (!publication) {
        failure(response, 409,
                QStringLiteral("Today's catalogue has no room for another "
                               "report."));
        return;
    }
    json(response, 200,
         QJsonObject { { QStringLiteral("date"), publication->date.toString(Qt::ISODate) },
                       { QStringLiteral("fileName"), publication->kind.fileName },
                       { QStringLiteral("title"), publication->kind.title } });
}

void AdminRoutes::publishVersion(const httplib::Request &request, httplib::Response &response)
{
    // Parameters come from the target's query string, not from a body.
    const auto fields = QueryFields::fromTarget(request.target);
    if (!fields) {
        failure(response, 400, QStringLiteral("Malformed query."));
        return;
    }
    // Without version=, the version after the current one is offered.
    const QString version = fields->value("version")
        ? QString::fromStdString(*fields->value("version"))
        : VersionChannel::nextVersion(m_version.version());
    const std::string signingName = fields->value("signature").value_or("publisher");
    // An unknown signature name maps to nothing and is refused before the version is checked.
    const std::optional<VersionChannel::Signing> signing = signingName == "publisher"
        ? std::optional(VersionChannel::Signing::Publisher)
        : signingName == "foreign" ? std::optional(VersionChannel::Signing::Foreign)
        : signingName == "none"    ? std::optional(VersionChannel::Signing::None)
                                   : std::nullopt;
    if (!signing) {
        failure(response, 400, QStringLiteral("signature is publisher, foreign or none."));
        return;
    }
    if (!VersionChannel::isValidVersion(version)) {
        failure(response, 400, QStringLiteral("A version is digits separated by dots."));
        return;
    }
    if (!m_version.publish(version, *signing)) {
        failure(response, 409,
                QStringLiteral("The service has no update signing key (--update-signing-key)."));
        return;
    }
    // The answer includes the SHA-256 of the installer now offered, as lowercase hexadecimal.
    json(response, 200,
         QJsonObject { { QStringLiteral("version"), version },
                       { QStringLiteral("signature"), QString::fromStdString(signingName) },
                       { QStringLiteral("sha256"),
                         QString::fromLatin1(QCryptographicHash::hash(m_version.installer(),
                                                                      QCryptographicHash::Sha256)
                                                 .toHex()) } });
}

void AdminRoutes::armFault(const httplib::Request &request, httplib::Response &response)
{
    const auto fields = QueryFields::fromTarget(request.target);
    const std::string path = fields ? fields->value("path").value_or("") : "";
    const std::string modeName = fields ? fields->value("mode").value_or("") : "";
    // The path must look like a served address. Admin addresses are refused so that a fault can
    // never disable the admin routes themselves.
    if (!fields || path.empty() || path[0] != '/' || isAdminPath(path)) {
        failure(response, 400, QStringLiteral("The fault needs the path of a served address."));
        return;
    }
    // "off" is handled before the mode and the numbers are parsed, so times and interval_ms are
    // ignored when clearing.
    if (modeName == "off") {
        m_faults.clear(path);
        json(response, 200,
             QJsonObject { { QStringLiteral("path"), QString::fromStdString(path) },
                           { QStringLiteral("mode"), QStringLiteral("off") } });
        return;
    }
    const auto mode = FaultInjector::modeFromName(modeName);
    // times defaults to 0, which the refusal text describes as lasting until cleared; interval_ms
    // defaults to 200.
    const auto times = boundedNumber(*fields, "times", 0, 0, 1000000);
    const auto interval = boundedNumber(*fields, "interval_ms", 200, 10, 5000);
    // Any bad value refuses the whole request, so nothing is armed in part.
    if (!mode || !times || !interval) {
        failure(response, 400,
                QStringLiteral("mode is 404, 500, drop, drip, tamper or off; times is a "
                               "count (0 until cleared); interval_ms is 10 to "
                               "5000."));
        return;
    }
    m_faults.arm(path, *mode, *times, *interval);
    json(response, 200,
         QJsonObject { { QStringLiteral("path"), QString::fromStdString(path) },
                       { QStringLiteral("mode"), QString::fromStdString(modeName) },
                       { QStringLiteral("times"), *times } });
}
