/*
 * Runs a fresh demo service for each test and gives tests the means to talk to it. SetUp registers
 * the token class in a registry file inside the temporary folder, builds the component and starts
 * the service on a system-chosen port; TearDown destroys the service. Every request helper builds
 * a new non-escaping httplib client for the current port, so a restart onto a different port is
 * picked up. Tokens are made by the same component the client program uses, and the PDF helper
 * replays the access-check redirect and its cookie. Free helpers work out the recent report
 * folder, strip cookie attributes and run raw socket exchanges from a chosen source address.
 */
#include "ServiceFixture.h"

#include "AccountBook.h"
#include "qv3/PdfDigitTable.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

const std::string ServiceFixture::DemoEmail = AccountBook::DemoEmail;
const std::string ServiceFixture::DemoPassword = AccountBook::DemoPassword;

void ServiceFixture::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    const qv3::ComponentRegistry registry(
        m_folder.filePath(QStringLiteral("Components.conf")).toStdString());
    std::string error;
    // The registry must know the class and its library before createComponent can build it; the
    // reason for a failure comes back through error.
    ASSERT_TRUE(registry.registerClass(qv3::TokenClassId, QV3_LIBRARY_PATH, error)) << error;
    qv3::ComponentCreation creation = qv3::createComponent(qv3::TokenClassId, registry);
    ASSERT_TRUE(creation.component) << creation.errorDescription;
    // Kept for the whole run, so the token helpers still work after any restart.
    m_component = std::move(creation.component);
    restart(defaultOptions());
}

void ServiceFixture::TearDown()
{
    // Stops the service at teardown while the fixture's folder is still in place.
    m_service.reset();
}

ServiceOptions ServiceFixture::defaultOptions() const
{
    ServiceOptions options;
    // Port 0 lets the system pick a free port; port() reads back the one the service got.
    options.port = 0;
    options.stateFolder = m_folder.filePath(QStringLiteral("state"));
    options.logFile = m_folder.filePath(QStringLiteral("requests.log"));
    // The key paths come from build-time macros, not from the temporary folder.
    options.tokenKeyFile = QStringLiteral(QV3_KEY_PATH);
    options.updateSigningKeyFile = QStringLiteral(UPDATE_SIGNING_KEY_PATH);
    return options;
}

void ServiceFixture::restart(ServiceOptions options)
{
    // The old service is destroyed before the new one is made, so two never run at once over the
    // same log and state folder.
    m_service.reset();
    m_service = std::make_unique<DemoService>(std::move(options));
    QString error;
    // A failed ASSERT ends only this method; the calling test carries on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(m_service->start(error)) << error.toStdString();
}

void ServiceFixture::restartWithRecentCatalogue(const QByteArray &catalogue,
                                                const QDateTime &changed)
{
    const QString data = m_folder.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    QFile recent(QDir(data).filePath(QStringLiteral("TreeViewLast7Days.txt")));
    ASSERT_TRUE(recent.open(QIODevice::WriteOnly));
    recent.write(catalogue);
    recent.close();
    // A default, invalid time leaves the moment of writing as the modification time.
    if (changed.isValid()) {
        // setFileTime needs an open file, so the catalogue is reopened after its contents are
        // written.
        ASSERT_TRUE(recent.open(QIODevice::ReadWrite));
        ASSERT_TRUE(recent.setFileTime(changed, QFileDevice::FileModificationTime));
        recent.close();
    }
    ServiceOptions options = defaultOptions();
    options.dataFolder = data;
    restart(options);
}

httplib::Client ServiceFixture::client() const
{
    httplib::Client client("127.0.0.1", port());
    // Targets go out exactly as given, so escapes such as %252F reach the service unchanged.
    client.set_url_encode(false);
    client.set_read_timeout(20, 0);
    return client;
}

httplib::Result ServiceFixture::get(const std::string &target) const
{
    return client().Get(target.c_str());
}

httplib::Result ServiceFixture::post(const std::string &target, const std::string &body,
                                     const std::string &contentType) const
{
    return client().Post(target.c_str(), body, contentType.c_str());
}

httplib::Result ServiceFixture::adminPost(const std::string &target) const
{
    return client().Post(target.c_str(), { { "X-Orvane-Admin", "1" } }, std::string(),
                         "application/x-www-form-urlencoded");
}

httplib::Result ServiceFixture::pdfThroughAccessCheck(const std::string &pdfPath) const
{
    auto check = get("/monitor/DB_PDFcheckaccess.asp?e="
                     + pdfToken(DemoEmail, DemoPassword, baseUrl() + pdfPath));
    // The check must answer with a redirect; otherwise the first 200 characters of its body are
    // shown.
    EXPECT_TRUE(check && check->status == 302)
        << (check ? check->body.substr(0, 200) : "no answer");
    if (!check)
        return check;
    const std::string location = check->get_header_value("Location");
    EXPECT_EQ(location, baseUrl() + pdfPath);
    // The fetch carries only the name=value part of the cookie the check set.
    return client().Get(pdfPath.c_str(), { { "Cookie", cookieSetBy(check) } });
}

std::string ServiceFixture::pageToken(const std::string &email, const std::string &password) const
{
    return m_component->GetEncryptedString(email, password);
}

std::string ServiceFixture::pdfToken(const std::string &email, const std::string &password,
                                     const std::string &pdfAddress) const
{
    // The PDF token encrypts "email||password" against the PDF's full address, then the digit
    // table rewrites the result.
    return qv3::applyPdfDigitTable(
        m_component->GetEncryptedString(email + "||" + password, pdfAddress));
}

std::vector<QJsonObject> ServiceFixture::logEntries() const
{
    std::vector<QJsonObject> entries;
    QFile log(m_folder.filePath(QStringLiteral("requests.log")));
    if (!log.open(QIODevice::ReadOnly))
        return entries;
    // Blank lines, such as the one after the final newline, are skipped; a line that isn't a JSON
    // object yields an empty object.
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (!line.isEmpty())
            entries.push_back(QJsonDocument::fromJson(line).object());
    }
    return entries;
}

std::string bodyOf(const httplib::Result &result)
{
    EXPECT_TRUE(result) << "no answer: " << httplib::to_string(result.error());
    // Gives an empty body when no answer came, after recording the failure.
    return result ? result->body : std::string();
}

std::string recentReportFolder()
{
    // Starts at yesterday and steps back past the weekend: on a Monday, yesterday is Sunday (7),
    // then Saturday (6), then Friday (5) is kept.
    QDate day = QDate::currentDate().addDays(-1);
    while (day.dayOfWeek() > Qt::Friday)
        day = day.addDays(-1);
    // A fixed English locale keeps the month name short and English, such as "Mar", whatever the
    // system locale.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The day is zero-padded to two digits, so the 5th gives "Monitor05".
    return QStringLiteral("/reports/%1/%2/Monitor%3/")
        .arg(day.year())
        .arg(english.monthName(day.month(), QLocale::ShortFormat))
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .toStdString();
}

std::string cookieSetBy(const httplib::Result &result)
{
    const std::string cookie = result ? result->get_header_value("Set-Cookie") : std::string();
    // "g=abc; Path=/" gives "g=abc"; with no ';', npos keeps the whole value, and no header gives
    // an empty string.
    return cookie.substr(0, cookie.find(';'));
}

RawExchange rawExchange(const std::string &host, int port, const std::string &request,
                        const std::string &sourceAddress)
{
    RawExchange exchange;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (!sourceAddress.empty()) {
        sockaddr_in source {};
        source.sin_family = AF_INET;
        inet_pton(AF_INET, sourceAddress.c_str(), &source.sin_addr);
        if (bind(socket, reinterpret_cast<sockaddr *>(&source), sizeof source) != 0)
            ADD_FAILURE() << "cannot connect from " << sourceAddress;
    }
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        close(socket);
        ADD_FAILURE() << "cannot connect to " << host << ":" << port;
        return exchange;
    }
    std::size_t sent = 0;
    char buffer[65536];
    while (true) {
        // Write readiness is asked for only while bytes remain, so once the request is out the
        // loop waits only for the reply.
        pollfd descriptor { socket,
                            static_cast<short>(POLLIN | (sent < request.size() ? POLLOUT : 0)), 0 };
        // Stops after 20 seconds with no event, or on a poll error.
        if (poll(&descriptor, 1, 20000) <= 0)
            break;
        if ((descriptor.revents & POLLOUT) && sent < request.size()) {
            const ssize_t count
                = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (count > 0)
                sent += static_cast<std::size_t>(count);
        }
        // Hang-up and error events also lead to recv, whose 0 or -1 then ends the loop.
        if (descriptor.revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
            // Zero bytes read means the service closed the connection.
            if (count == 0) {
                exchange.closedByService = true;
                break;
            }
            if (count < 0)
                break;
            exchange.received.append(buffer, static_cast<std::size_t>(count));
        }
    }
    close(socket);
    return exchange;
}
