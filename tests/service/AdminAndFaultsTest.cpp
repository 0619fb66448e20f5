/*
 * Tests of the service's admin routes and its fault injection: which client addresses count as
 * loopback, that admin posts are refused from another machine's address, without the admin header
 * or from a foreign origin, and that armed faults answer with a status, a cut-short body or a slow
 * drip. Each test drives the service that the shared fixture starts, partly through its HTTP
 * client and partly through raw socket exchanges that show the exact bytes sent back. A fault is
 * armed by one admin post and then read back through ordinary GETs.
 */
#include "AdminRoutes.h"
#include "ServiceFixture.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace {

using AdminAndFaults = ServiceFixture;

// An IPv4 address of this machine other than loopback, or empty.
std::string outsideAddress()
{
    // A failing getifaddrs gives an empty string, which the caller takes as "no outside address"
    // and skips.
    ifaddrs *interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return {};
    std::string found;
    // The loop stops at the first match, because the condition also asks that nothing has been
    // found yet.
    for (ifaddrs *i = interfaces; i && found.empty(); i = i->ifa_next) {
        // An interface may have no address at all, so it is checked for null first; only up,
        // non-loopback IPv4 interfaces qualify.
        if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET && (i->ifa_flags & IFF_UP)
            && !(i->ifa_flags & IFF_LOOPBACK)) {
            char text[INET_ADDRSTRLEN] = {};
            // The cast to sockaddr_in holds because the family was checked to be AF_INET;
            // INET_ADDRSTRLEN fits any dotted IPv4 text.
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(i->ifa_addr)->sin_addr, text,
                      sizeof text);
            found = text;
        }
    }
    // The list is freed on every path that got it, whether or not an address was found.
    freeifaddrs(interfaces);
    return found;
}

TEST(AdminAddresses, AnswerOnlyLoopbackClients)
{
    const std::pair<const char *, bool> cases[] = {
        { "127.0.0.1", true },        { "127.8.9.10", true }, { "::1", true },
        { "::ffff:127.0.0.1", true }, { "192.0.2.2", false }, { "10.0.0.1", false },
        { "::ffff:10.0.0.1", false }, { "fe80::1", false },   { "1.127.0.0", false },
        { "::ffff:1.2.3.4", false },  { "", false },
    };
    for (const auto &[address, loopback] : cases)
        EXPECT_EQ(AdminRoutes::isLoopbackAddress(address), loopback) << address;
}

TEST_F(AdminAndFaults, RefusesAdminAddressesToClientsOfOtherMachines)
{
    const std::string outside = outsideAddress();
    if (outside.empty())
        GTEST_SKIP() << "this machine has no address besides loopback";
    ServiceOptions options = defaultOptions();
    // Binding every interface lets a connection to the outside address reach the service at all,
    // so a refusal shows up as a 403 rather than a failed connection.
    options.bindAddress = QStringLiteral("0.0.0.0");
    restart(options);
    // The recent file is read first so the test can show that the refused post published nothing.
    const std::string before = bodyOf(get("/monitor/TreeViewLast7Days.txt"));

    // Connecting to this machine's own outside address means the service sees a peer address that
    // is not loopback.
    const RawExchange refused = rawExchange(outside, port(),
                                            "POST /admin/publish-report HTTP/1.1\r\nHost: "
                                            "x\r\nX-Orvane-Admin: 1\r\nContent-Length: 0\r\n\r\n");
    // rfind with position 0 only matches at the start, so this is a prefix test on the status
    // line.
    EXPECT_EQ(refused.received.rfind("HTTP/1.1 403 ", 0), 0u) << refused.received.substr(0, 60);
    EXPECT_EQ(bodyOf(get("/monitor/TreeViewLast7Days.txt")), before) << "nothing was published";
    EXPECT_EQ(rawExchange(outside, port(), "GET /monitor/version.txt HTTP/1.0\r\n\r\n")
                  .received.rfind("HTTP/1.0 200 ", 0),
              0u)
        << "other addresses answer everyone";
    // The same post over loopback succeeds, so the 403 came from the address and not from the
    // route.
    EXPECT_EQ(adminPost("/admin/publish-report")->status, 200);
}

TEST_F(AdminAndFaults, RefusesPostsWithoutTheAdminHeaderOrFromAnotherSite)
{
    // If any refused post had armed this fault, the version file would answer 500 afterwards.
    const std::string arm = "/admin/fault?path=/monitor/version.txt&mode=500";
    struct Case
    {
        const char *what;
        httplib::Headers headers;
    };
    const Case refused[] = {
        { "no header", {} },
        { "a form of another site", { { "Origin", "http://elsewhere.example" } } },
        { "the header from another site",
          { { "X-Orvane-Admin", "1" }, { "Origin", "http://elsewhere.example" } } },
        { "the header from an opaque origin", { { "X-Orvane-Admin", "1" }, { "Origin", "null" } } },
        { "the header from a look-alike origin",
          { { "X-Orvane-Admin", "1" }, { "Origin", baseUrl() + ".elsewhere.example" } } },
        { "another header value", { { "X-Orvane-Admin", "0" } } },
    };
    for (const Case &c : refused) {
        const auto result = client().Post(arm.c_str(), c.headers, std::string(), "text/plain");
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, 403) << c.what;
    }
    EXPECT_EQ(get("/monitor/version.txt")->status, 200) << "no fault was armed";

    // times=1 limits the fault that this accepted post arms to a single answer.
    const auto own = client().Post((arm + "&times=1").c_str(),
                                   { { "X-Orvane-Admin", "1" }, { "Origin", baseUrl() } },
                                   std::string(), "text/plain");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->status, 200) << "the service's own origin may";
}

TEST_F(AdminAndFaults, StatusFaultsAnswerTheArmedNumberOfTimes)
{
    // times=2 gives exactly two 500 answers and then the real file again.
    ASSERT_EQ(adminPost("/admin/fault?path=/monitor/version.txt&mode=500&times=2")->status, 200);
    // Without times the fault stays armed until a mode=off post clears it.
    ASSERT_EQ(adminPost("/admin/fault?path=/monitor/TreeViewArchive.txt&mode=404")->status, 200);
    EXPECT_EQ(get("/monitor/version.txt")->status, 500);
    EXPECT_EQ(get("/monitor/version.txt")->status, 500);
    EXPECT_EQ(get("/monitor/version.txt")->status, 200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(get("/monitor/TreeViewArchive.txt")->status, 404) << "armed until cleared";
    ASSERT_EQ(adminPost("/admin/fault?path=/monitor/TreeViewArchive.txt&mode=off")->status, 200);
    EXPECT_EQ(get("/monitor/TreeViewArchive.txt")->status, 200);

    // Refused as bad requests: an unknown mode, a missing path, a fault on the fault route itself,
    // and a drip with a zero interval.
    for (const char *bad : { "/admin/fault?path=/x&mode=slow", "/admin/fault?mode=404",
                             "/admin/fault?path=/admin/fault&mode=404",
                             "/admin/fault?path=/x&mode=drip&interval_ms=0" })
        EXPECT_EQ(adminPost(bad)->status, 400) << bad;
}

TEST_F(AdminAndFaults, DroppedBodyEndsShortOfItsLengthAndADripArrivesWhole)
{
    const std::string archive = bodyOf(get("/monitor/TreeViewArchive.txt"));
    ASSERT_EQ(adminPost("/admin/fault?path=/monitor/TreeViewArchive.txt&mode=drop&times=1")->status,
              200);
    // An HTTP/1.0 request lets the connection close, so received holds only what arrived before
    // the drop.
    const RawExchange dropped
        = rawExchange("127.0.0.1", port(), "GET /monitor/TreeViewArchive.txt HTTP/1.0\r\n\r\n");
    const std::size_t headEnd = dropped.received.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos);
    // The header still promises the full length, which makes the body provably short.
    EXPECT_NE(dropped.received.find("Content-Length: " + std::to_string(archive.size())),
              std::string::npos);
    // The 4 skips the blank line's CR LF CR LF; for a 1000-byte archive, 500 bytes arrive.
    EXPECT_EQ(dropped.received.size() - headEnd - 4, archive.size() / 2);

    // A drip sends the body in pieces 10 ms apart, and the client must still put the whole file
    // back together.
    ASSERT_EQ(
        adminPost("/admin/fault?path=/monitor/TreeViewArchive.txt&mode=drip&times=1&interval_ms=10")
            ->status,
        200);
    EXPECT_EQ(bodyOf(get("/monitor/TreeViewArchive.txt")), archive);
}

} // namespace
