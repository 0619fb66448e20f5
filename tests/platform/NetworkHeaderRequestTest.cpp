/*
 * Tests the HeaderRequest made by NetworkHeaderRequestFactory: open an address, send, then read
 * response headers while an EventLoopPump turns the event loop. Most answers are large catalogues
 * whose server stalls after its first megabyte, so a closed connection with fewer bytes delivered
 * than the answer holds shows that the client hung up at the headers. Other tests check how the
 * request is asked for (HEAD, identity encoding, percent-encoded query), a redirect, the fallback
 * to a one-byte GET, quiet handling of a server error, and a connection closed when the request is
 * released.
 */
#include "LocalHttpServer.h"
#include "RecordedWarnings.h"
#include "platform/qt/EventLoopPump.h"
#include "platform/qt/NetworkHeaderRequestFactory.h"
#include "platform/qt/SystemProxyNetwork.h"

#include <gtest/gtest.h>

namespace {

// Read back byte for byte as a Latin-1 QString.
const QByteArray stamp = "Sun, 13 Dec 2026 09:52:31 GMT";

// A large catalogue whose server holds the rest back after the first part of the body: a client
// that hangs up at the headers closes the connection, one that waits for the body waits in vain.
LocalHttpServer::Answer largeCatalogue(const QByteArray &headers)
{
    LocalHttpServer::Answer answer = LocalHttpServer::page(200, "OK", QByteArray(), headers);
    // 64 MiB in the answer, of which only the first 1 MiB is sent before the server stalls, so
    // delivered stays below answerSize for any client that hangs up.
    answer.filler = 64 * 1024 * 1024;
    answer.cutAfter = 1024 * 1024;
    answer.stallAtCut = true;
    return answer;
}

class HeaderProbe : public ::testing::Test
{
protected:
    void serveLargeCatalogue(const QByteArray &headers)
    {
        m_server.answer("/monitor/TreeViewLast7Days.txt", largeCatalogue(headers));
    }

    // The stalled server never closes by itself, so a closed first exchange within 20 s means the
    // client closed it.
    bool serverSawTheConnectionClosed()
    {
        return m_pump.waitUntil(
            [&] { return !m_server.exchanges().isEmpty() && m_server.exchanges().first().closed; },
            20000);
    }

    EventLoopPump m_pump;
    LocalHttpServer m_server;
    SystemProxyNetwork m_network;
    NetworkHeaderRequestFactory m_requests { m_network };
};

TEST_F(HeaderProbe, ReadsLastModifiedAndHangsUpBeforeTheBody)
{
    serveLargeCatalogue("Last-Modified: " + stamp + "\r\nContent-Type: text/plain\r\n");
    const std::unique_ptr<HeaderRequest> request = m_requests.create();
    request->open(m_server.url("/monitor/TreeViewLast7Days.txt?D=12/13/2026 9:52:31 AM"));
    // Before send there is no answer, and a header reads as empty rather than failing.
    EXPECT_EQ(request->responseHeader("LAST-MODIFIED"), QString());
    request->send();

    ASSERT_TRUE(serverSawTheConnectionClosed());
    const LocalHttpServer::Exchange &exchange = m_server.exchanges().first();
    // Spaces in the query go out as %20, while slashes and colons pass unchanged.
    EXPECT_EQ(exchange.target, "/monitor/TreeViewLast7Days.txt?D=12/13/2026%209:52:31%20AM");
    // Fewer bytes were handed over than the answer holds: the client stopped before the body.
    EXPECT_LT(exchange.delivered, exchange.answerSize);
    // Read again and again while the caller waits, as the probe does.
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(request->responseHeader("LAST-MODIFIED"), QString::fromLatin1(stamp));
    // Header names match whatever their case, both in the server's spelling and in the caller's.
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
    m_server.answer("/mirror/TreeViewLast7Days.txt",
                    largeCatalogue("Last-Modified: " + stamp + "\r\n"));
    const std::unique_ptr<HeaderRequest> request = m_requests.create();
    request->open(m_server.url("/monitor/TreeViewLast7Days.txt"));
    request->send();

    // Two exchanges: the 302 and the request to the mirror, and the second must have been closed
    // by the client.
    ASSERT_TRUE(m_pump.waitUntil(
        [&] { return m_server.exchanges().size() == 2 && m_server.exchanges().last().closed; },
        20000));
    EXPECT_EQ(request->responseHeader("Last-Modified"), QString::fromLatin1(stamp));
    // The followed request is cut at its headers too, not read to the end of the body.
    EXPECT_LT(m_server.exchanges().last().delivered, m_server.exchanges().last().answerSize);
}

TEST_F(HeaderProbe, AsksWithHeadForTheHeadersAloneUncompressed)
{
    serveLargeCatalogue("Last-Modified: " + stamp + "\r\n");
    const std::unique_ptr<HeaderRequest> request = m_requests.create();
    request->open(m_server.url("/monitor/TreeViewLast7Days.txt?D=1"));
    request->send();

    ASSERT_TRUE(serverSawTheConnectionClosed());
    ASSERT_EQ(m_server.exchanges().size(), 1);
    const QByteArray asked = m_server.exchanges().first().request;
    // HEAD keeps the query string unchanged, and the request asks for the file unencoded.
    EXPECT_TRUE(asked.startsWith("HEAD /monitor/TreeViewLast7Days.txt?D=1 ")) << asked.data();
    EXPECT_TRUE(asked.contains("Accept-Encoding: identity")) << asked.data();
    EXPECT_EQ(request->responseHeader("LAST-MODIFIED"), QString::fromLatin1(stamp));
}

// Where HEAD is refused or brings no stamp, the first byte is asked for, and the answer is still
// cut at its headers.
TEST_F(HeaderProbe, FallsBackToAGetOfTheFirstByte)
{
    // A 405 refuses HEAD; a 200 with no Last-Modified brings no stamp. Each must lead to a second
    // request.
    const LocalHttpServer::Answer refused = LocalHttpServer::page(405, "Method Not Allowed", "");
    const LocalHttpServer::Answer unstamped = LocalHttpServer::page(200, "OK", "");
    for (const LocalHttpServer::Answer &head : { refused, unstamped }) {
        // A fresh server each round, so its exchanges start from none and the second one is the
        // GET.
        LocalHttpServer server;
        // This answer stands for the HEAD alone; the path without a method serves the GET that
        // follows.
        server.answer("HEAD /monitor/TreeViewLast7Days.txt", head);
        server.answer("/monitor/TreeViewLast7Days.txt",
                      largeCatalogue("Last-Modified: " + stamp + "\r\n"));
        const std::unique_ptr<HeaderRequest> request = m_requests.create();
        request->open(server.url("/monitor/TreeViewLast7Days.txt?D=2"));
        request->send();

        ASSERT_TRUE(m_pump.waitUntil(
            [&] { return server.exchanges().size() == 2 && server.exchanges().last().closed; },
            20000));
        const LocalHttpServer::Exchange &get = server.exchanges().last();
        EXPECT_TRUE(get.request.startsWith("GET /monitor/TreeViewLast7Days.txt?D=2 "));
        // bytes=0-0 asks for the first byte only, yet the answer still carries the full headers.
        EXPECT_TRUE(get.request.contains("Range: bytes=0-0")) << get.request.data();
        EXPECT_LT(get.delivered, get.answerSize);
        EXPECT_EQ(request->responseHeader("Last-Modified"), QString::fromLatin1(stamp));
    }
}

// A server in trouble answers with an error and no stamp; the request ends without a word from
// the HTTP client.
TEST_F(HeaderProbe, AServerErrorReadsAsNoStampQuietly)
{
    m_server.answer("/monitor/version.txt",
                    LocalHttpServer::page(500, "Internal Server Error",
                                          "<html><body>Internal Server Error</body></html>",
                                          "Content-Type: text/html\r\n"));
    // Gathers warnings for as long as it lives, so anything the HTTP client logs in the loop shows
    // at the end.
    const RecordedWarnings warnings;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::unique_ptr<HeaderRequest> request = m_requests.create();
        request->open(m_server.url("/monitor/version.txt"));
        request->send();
        // Each attempt makes two exchanges, a HEAD and then a GET, since a 500 brings no stamp;
        // after the third attempt (attempt 2) that is 2 × 3 = 6.
        const qsizetype asked = 2 * (attempt + 1);
        ASSERT_TRUE(m_pump.waitUntil(
            [&] {
                return m_server.exchanges().size() == asked && m_server.exchanges().last().closed;
            },
            20000));
        // Gives late messages 50 ms to be logged before the next attempt.
        m_pump.waitFor(50);
        EXPECT_EQ(request->responseHeader("Last-Modified"), QString());
    }
    EXPECT_TRUE(warnings.lines.isEmpty()) << qPrintable(warnings.lines.join('\n'));
}

// A probe whose wait ran out releases its request; the connection must not linger.
TEST_F(HeaderProbe, ReleasingARequestStillWaitingClosesItsConnection)
{
    LocalHttpServer::Answer silent;
    silent.silent = true;
    // The server takes the request and never answers, so the request stays waiting.
    m_server.answer("/monitor/TreeViewLast7Days.txt", silent);
    std::unique_ptr<HeaderRequest> request = m_requests.create();
    request->open(m_server.url("/monitor/TreeViewLast7Days.txt"));
    request->send();
    // Released only once the server holds the connection, so there is an open exchange to close.
    ASSERT_TRUE(m_pump.waitUntil([&] { return !m_server.exchanges().isEmpty(); }, 20000));
    EXPECT_EQ(request->responseHeader("LAST-MODIFIED"), QString());

    // Destroying the request must end its exchange, or the server's connection would stay open.
    request.reset();
    EXPECT_TRUE(serverSawTheConnectionClosed());
}

} // namespace
