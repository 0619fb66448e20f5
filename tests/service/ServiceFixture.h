#pragma once

#include "DemoService.h"
#include "qv3/ComponentFactory.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <string>
#include <vector>

// A demo service of its own for each test, on 127.0.0.1 and a port the system chooses, with its
// state and request log in a temporary folder, and the built token component to make tokens.
class ServiceFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the service with these options in place of the test's defaults.
    void restart(ServiceOptions options);
    ServiceOptions defaultOptions() const;
    // Restarts the service on a data folder that holds this recent catalogue, the file last
    // changed at that time when one is given.
    void restartWithRecentCatalogue(const QByteArray &catalogue, const QDateTime &changed = {});

    // A client that sends addresses exactly as given, escapes included.
    httplib::Client client() const;
    httplib::Result get(const std::string &target) const;
    httplib::Result post(const std::string &target, const std::string &body = {},
                         const std::string &contentType
                         = "application/x-www-form-urlencoded") const;
    // A POST to an admin address, with the header that such addresses ask for.
    httplib::Result adminPost(const std::string &target) const;
    // The report PDF at the path, fetched as the program's browser fetches it: through the PDF
    // access check with the demo account's token, then with the cookie that its answer sets.
    httplib::Result pdfThroughAccessCheck(const std::string &pdfPath) const;

    // Tokens as the client makes them: the page token, and the PDF token rewritten by the table.
    std::string pageToken(const std::string &email, const std::string &password) const;
    std::string pdfToken(const std::string &email, const std::string &password,
                         const std::string &pdfAddress) const;

    // The request log, one object per line.
    std::vector<QJsonObject> logEntries() const;
    QString statePath(const QString &name) const
    {
        return m_folder.filePath(QStringLiteral("state/") + name);
    }

    std::string baseUrl() const { return m_service->baseUrl().toStdString(); }
    int port() const { return m_service->port(); }

    static const std::string DemoEmail;
    static const std::string DemoPassword;

    QTemporaryDir m_folder;
    std::unique_ptr<DemoService> m_service;
    qv3::ComponentPtr m_component;
};

// The body of a response, or a failure that names the address.
std::string bodyOf(const httplib::Result &result);

// The report folder of the most recent weekday before today ("/reports/YYYY/Mmm/MonitorDD/"),
// which holds a "morning" and a "closing" report.
std::string recentReportFolder();

// The "name=value" of the cookie that a response sets, without its attributes.
std::string cookieSetBy(const httplib::Result &result);

// One exchange over a plain TCP connection: sends the bytes and reads until the service closes
// the connection. closedByService tells whether it did.
struct RawExchange
{
    std::string received;
    bool closedByService = false;
};
// sourceAddress, when given, is the local address the connection comes from.
RawExchange rawExchange(const std::string &host, int port, const std::string &request,
                        const std::string &sourceAddress = {});
