/*
 * Tests how the service answers requests it cannot or will not serve. Unknown addresses get a
 * plain 404 whose text must not resemble a browser's own error page, which the client could
 * mistake for a lost connection. Oversized or malformed raw requests each get a specific 4xx
 * status line, and the service keeps answering afterwards. Lines ended by a bare LF are accepted,
 * and a POST without a body is answered without waiting.
 */
#include "ServiceFixture.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>

namespace {

using RequestLimits = ServiceFixture;

// Phrases by which the client takes a page for the browser's own connection error page.
bool soundsLikeABrowserError(std::string body)
{
    // The body is taken by value, so lowercasing changes only this copy.
    std::transform(body.begin(), body.end(), body.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return body.find("page cannot be") != std::string::npos
        || body.find("cannot find server") != std::string::npos
        || body.find("cannot be displayed") != std::string::npos;
}

TEST_F(RequestLimits, UnknownAddressesGetANeutralNotFound)
{
    // Among them a path climbing out with "..", a report that does not exist even with a token, an
    // unknown month, and a suffix added to the installer's name.
    const std::string unknown[] = {
        "/nothing-here",
        "/monitor/TreeViewNext7Days.txt",
        "/monitor/../etc/passwd",
        "/reports/2004/Nov/Monitor05/a.asp?e=x",
        "/reports/2004/Xyz/Monitor05/morning.PDF",
        "/download/OrvaneUpdate.exe.bak",
    };
    for (const std::string &target : unknown) {
        const auto result = get(target);
        ASSERT_TRUE(result) << target;
        EXPECT_EQ(result->status, 404) << target;
        EXPECT_NE(result->body.find("Not found"), std::string::npos) << target;
        EXPECT_FALSE(soundsLikeABrowserError(result->body)) << target;
    }
    // A wrong method on an existing file only has to avoid browser-error wording; its status is
    // not checked.
    const auto wrongMethod = client().Delete("/monitor/TreeViewArchive.txt");
    ASSERT_TRUE(wrongMethod);
    EXPECT_FALSE(soundsLikeABrowserError(wrongMethod->body));
}

TEST_F(RequestLimits, OversizedAndMalformedRequestsGetAClear4xxAndTheServiceGoesOn)
{
    // A request line of about 1100 KiB must be refused as too long a URI.
    const std::string hugeLine = "GET /monitor/version.txt?D=" + std::string(1100 * 1024, 'x')
        + " HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string longHeaderLine = "GET /monitor/version.txt HTTP/1.1\r\nHost: x\r\nX-Long: "
        + std::string(9000, 'y') + "\r\n\r\n";
    std::string manyHeaders = "GET / HTTP/1.1\r\nHost: x\r\n";
    // Twelve header lines of about 7000 bytes each, about 84000 bytes in all, must give 431; the
    // blank line ending the head is added below.
    for (int i = 0; i < 12; ++i)
        manyHeaders += "X-Filler-" + std::to_string(i) + ": " + std::string(7000, 'y') + "\r\n";
    // A declared and sent body of 2000000 bytes must give 413.
    const std::string hugeBody = "POST /orvane/feedback.aspx HTTP/1.1\r\nHost: x\r\n"
                                 "Content-Type: text/plain\r\nContent-Length: 2000000\r\n\r\n"
        + std::string(2000000, 'z');
    const std::pair<std::string, const char *> cases[] = {
        { hugeLine, "HTTP/1.1 414 " },
        { manyHeaders + "\r\n", "HTTP/1.1 431 " },
        { longHeaderLine, "HTTP/1.1 400 " },
        { hugeBody, "HTTP/1.1 413 " },
        { "NONSENSE\r\n\r\n", "HTTP/1.1 400 " },
        { "GET /monitor/version.txt HTTP/9.9\r\nHost: x\r\n\r\n", "HTTP/1.1 400 " },
    };
    for (const auto &[request, statusLine] : cases) {
        const RawExchange exchange = rawExchange("127.0.0.1", port(), request);
        EXPECT_EQ(exchange.received.rfind(statusLine, 0), 0u)
            << statusLine << " but: " << exchange.received.substr(0, 60);
    }
    // After all these, an ordinary request must still succeed.
    EXPECT_EQ(get("/monitor/version.txt")->status, 200);
}

TEST_F(RequestLimits, LinesEndingInALineFeedAloneAreReadAsHttpAllows)
{
    const std::pair<std::string, const char *> cases[] = {
        { "GET /monitor/version.txt HTTP/1.1\nHost: x\n\n", "HTTP/1.1 200 " },
        { "GET /monitor/version.txt HTTP/1.0\r\nHost: x\n\r\n", "HTTP/1.0 200 " },
        { "POST /orvane/feedback.aspx HTTP/1.1\nHost: x\nContent-Length: 13\n\nmessage=hello",
          "HTTP/1.1 200 " },
    };
    for (const auto &[request, statusLine] : cases) {
        const RawExchange exchange = rawExchange("127.0.0.1", port(), request);
        EXPECT_EQ(exchange.received.rfind(statusLine, 0), 0u)
            << request << "\nanswered: " << exchange.received.substr(0, 60);
    }
    // Only the one feedback POST keeps a message, so exactly one file is expected.
    const QFileInfoList kept
        = QDir(statePath(QStringLiteral("messages"))).entryInfoList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile message(kept.first().filePath());
    ASSERT_TRUE(message.open(QIODevice::ReadOnly));
    EXPECT_TRUE(message.readAll().contains("\"hello\"")) << "the body begins after the empty line";
}

TEST_F(RequestLimits, BodilessPostIsAnsweredAtOnce)
{
    // No Content-Length is sent, so the service must take the body as empty and answer at once.
    const RawExchange exchange = rawExchange(
        "127.0.0.1", port(),
        "POST /admin/publish-report HTTP/1.1\r\nHost: x\r\nX-Orvane-Admin: 1\r\n\r\n");
    EXPECT_EQ(exchange.received.rfind("HTTP/1.1 200 ", 0), 0u) << exchange.received.substr(0, 80);
}

} // namespace
