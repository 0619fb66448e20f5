#include "LocalHttpServer.h"
#include "platform/qt/NetworkHeaderRequestFactory.h"
#include "platform/qt/SystemProxyNetwork.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QByteArray stamp = "Sun, 13 Dec 2026 09:52:31 GMT";
constexpr qint64 catalogueSize = 64 * 1024 * 1024;

class HeaderProbe : public ::testing::Test
{
protected:
    // A catalogue far larger than the connection holds in flight.
    void serveLargeCatalogue(const QByteArray &headers)
    {
        LocalHttpServer::Answer answer = LocalHttpServer::page(200, "OK", QByteArray(), headers);
        answer.filler = catalogueSize;
        m_server.answer("/monitor/TreeViewLast7Days.txt", answer);
    }

    bool serverSawTheConnectionClosed()
    {
        return QTest::qWaitFor(
            [&] { return !m_server.exchanges().isEmpty() && m_server.exchanges().first().closed; },
            20000);
    }

    LocalHttpServer m_server;
    SystemProxyNetwork m_network;
    NetworkHeaderRequestFactory m_requests{m_network};
};

TEST_F(HeaderProbe, ReadsLastModifiedAndHangsUpBeforeTheBody)
{
    serveLargeCatalogue("Last-Modified: " + stamp + "\r\nContent-Type: text/plain\r\n");
    const std::unique_ptr<HeaderRequest> request = m_requests.create();
    request->open(m_server.url("/monitor/TreeViewLast7Days.txt?D=12/13/2026 9:52:31 AM"));
    EXPECT_EQ(request->responseHeader("LAST-MODIFIED"), QString());
    request->send();

    ASSERT_TRUE(serverSawTheConnectionClosed());
    const LocalHttpServer::Exchange &exchange = m_server.exchanges().first();
    EXPECT_EQ(exchange.target, "/monitor/TreeViewLast7Days.txt?D=12/13/2026%209:52:31%20AM");
    EXPECT_LT(exchange.delivered, exchange.answerSize / 4);
    // Read again and again while the caller waits, as the probe does.
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(request->responseHeader("LAST-MODIFIED"), QString::fromLatin1(stamp));
    EXPECT_EQ(request->responseHeader("content-type"), "text/plain");
}

TEST_F(HeaderProbe, AMissingHeaderReadsEmpty)
{
    serveLargeCatalogue("Content-Type: text/plain\r\n");
    const std::unique_ptr<HeaderRequest> request = m_requests.create();
    request->open(m_server.url("/monitor/TreeViewLast7Days.txt"));
    request->send();

    ASSERT_TRUE(serverSawTheConnectionClosed());
    EXPECT_EQ(request->responseHeader("LAST-MODIFIED"), QString());
}

TEST_F(HeaderProbe, FollowsARedirectToTheFileItself)
{
    m_server.answer("/monitor/TreeViewLast7Days.txt",
                    LocalHttpServer::page(302, "Found", QByteArray(),
                                          "Location: /mirror/TreeViewLast7Days.txt\r\n"));
    LocalHttpServer::Answer moved = LocalHttpServer::page(200, "OK", QByteArray(),
                                                          "Last-Modified: " + stamp + "\r\n");
    moved.filler = catalogueSize;
    m_server.answer("/mirror/TreeViewLast7Days.txt", moved);
    const std::unique_ptr<HeaderRequest> request = m_requests.create();
    request->open(m_server.url("/monitor/TreeViewLast7Days.txt"));
    request->send();

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_server.exchanges().size() == 2 && m_server.exchanges().last().closed; },
        20000));
    EXPECT_EQ(request->responseHeader("Last-Modified"), QString::fromLatin1(stamp));
    EXPECT_LT(m_server.exchanges().last().delivered, m_server.exchanges().last().answerSize / 4);
}

// A probe whose wait ran out releases its request; the connection must not linger.
TEST_F(HeaderProbe, ReleasingARequestStillWaitingClosesItsConnection)
{
    LocalHttpServer::Answer silent;
    silent.silent = true;
    m_server.answer("/monitor/TreeViewLast7Days.txt", silent);
    std::unique_ptr<HeaderRequest> request = m_requests.create();
    request->open(m_server.url("/monitor/TreeViewLast7Days.txt"));
    request->send();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_server.exchanges().isEmpty(); }, 20000));
    EXPECT_EQ(request->responseHeader("LAST-MODIFIED"), QString());

    request.reset();
    EXPECT_TRUE(serverSawTheConnectionClosed());
}

} // namespace
