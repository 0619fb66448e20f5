/*
 * Checks the helpers that judge and compare server time stamps, and the probe that asks the
 * catalogue address for its Last-Modified header. The probe tests use a fixture of fake clock,
 * pump and request factory, and read their results back from the fakes afterwards: how long the
 * pump waited, how many requests were made, how often each was read and whether it was released.
 * Taken together, the tests fix the probe's shape: a ten-second wait per attempt, repeated reads
 * while the answer is missing or lacks GMT, a second attempt when nothing came, and empty text
 * when both fail.
 */
#include "FakeClock.h"
#include "FakeHeaderRequestFactory.h"
#include "FakePump.h"
#include "sync/ServerTimeStamp.h"

#include <gtest/gtest.h>

namespace {

using namespace ServerTimeStamp;

const QString catalogue = QStringLiteral("http://127.0.0.1:8750/monitor/TreeViewLast7Days.txt");
const QString stamp = QStringLiteral("Sun, 13 Dec 2026 09:00:00 GMT");

// Members are built in declaration order, so the pump gets a built clock and the probe gets the
// built factory, pump and clock; reordering them would hand unbuilt objects to the constructors.
struct ProbeFixture
{
    FakeClock clock;
    FakePump pump{clock};
    FakeHeaderRequestFactory requests;
    TimeStampProbe probe{requests, pump, clock};
};

// Each row gives a text and the answers the stored and fresh checks must give. Only the full GMT
// stamp passes the stored check. The fresh check is looser: it takes a bare "GMT", a CET stamp or
// a stamp without weekday, but refuses empty, digits-only and date-only text.
TEST(ServerTimeStamp, StampTests)
{
    const struct
    {
        const char *text;
        bool stored;
        bool fresh;
    } rows[] = {{"Sat, 01 Jan 2000 00:00:00 GMT", true, true},
                {"20261213", false, false},
                {"", false, false},
                {"GMT", false, true},
                {"Sun, 13 Dec 2026 09:00:00 CET", false, true},
                {"13 Dec 2026 09:00:00 GMT", false, true},
                {"gmt, 09:00", false, true},
                {"Sun, 13 Dec 2026", false, false}};
    for (const auto &row : rows) {
        EXPECT_EQ(storedStampUsable(QString::fromLatin1(row.text)), row.stored) << row.text;
        EXPECT_EQ(freshStampUsable(QString::fromLatin1(row.text)), row.fresh) << row.text;
    }
    // The default stamp must itself pass the stored check, so falling back to it always leaves a
    // usable stored value.
    EXPECT_TRUE(storedStampUsable(defaultStamp()));
    EXPECT_EQ(defaultStamp(), QStringLiteral("Sat, 01 Jan 2000 00:00:00 GMT"));
}

TEST(ServerTimeStamp, ComparisonTrimsSpacesButKeepsCase)
{
    // Surrounding spaces are ignored, but case counts and a tab is not trimmed as a space is.
    EXPECT_TRUE(sameStamp(QStringLiteral("  ") + stamp + QStringLiteral(" "), stamp));
    EXPECT_FALSE(sameStamp(stamp.toLower(), stamp));
    EXPECT_FALSE(sameStamp(QStringLiteral("\t") + stamp, stamp));
    EXPECT_FALSE(sameStamp(defaultStamp(), stamp));
}

// One exchange that answers at once: a single ten-second wait (10000 ms), one request, one read,
// and the request released afterwards.
TEST(TimeStampProbe, ReadsTheHeaderAfterTenSecondsAndReleasesTheRequest)
{
    ProbeFixture f;
    f.requests.exchanges.emplace_back();
    f.requests.exchanges[0].headers.insert(QStringLiteral("Last-Modified"), stamp);

    EXPECT_EQ(f.probe.GetTimeStamp(catalogue), stamp);
    EXPECT_EQ(f.pump.waited, 10000);
    EXPECT_EQ(f.requests.created, 1u);
    const FakeHeaderExchange &exchange = f.requests.exchanges[0];
    // The request address gets a query after "?D=", and that query holds no spaces.
    EXPECT_TRUE(exchange.openedAddress.startsWith(catalogue + QStringLiteral("?D=")));
    EXPECT_FALSE(exchange.openedAddress.contains(QLatin1Char(' ')));
    EXPECT_EQ(exchange.reads, 1);
    EXPECT_TRUE(exchange.released);
}

// The header name in capitals is still found. A value without GMT is read again and again, 26
// reads in all, and is then returned as it stands.
TEST(TimeStampProbe, AValueWithoutGmtIsReadTwentySixTimes)
{
    ProbeFixture f;
    f.requests.exchanges.emplace_back();
    f.requests.exchanges[0].headers.insert(QStringLiteral("LAST-MODIFIED"),
                                           QStringLiteral("Sun, 13 Dec 2026 10:00:00 CET"));
    EXPECT_EQ(f.probe.GetTimeStamp(catalogue), QStringLiteral("Sun, 13 Dec 2026 10:00:00 CET"));
    EXPECT_EQ(f.requests.exchanges[0].reads, 26);
    EXPECT_EQ(f.requests.created, 1u);
}

TEST(TimeStampProbe, ALateAnswerIsPickedUpByTheRepeatedReads)
{
    ProbeFixture f;
    f.requests.exchanges.emplace_back();
    // The first three reads find nothing, so the answer arrives on the fourth read and the
    // repeated reads stop there.
    f.requests.exchanges[0].readsBeforeResponse = 3;
    f.requests.exchanges[0].headers.insert(QStringLiteral("Last-Modified"), stamp);
    EXPECT_EQ(f.probe.GetTimeStamp(catalogue), stamp);
    EXPECT_EQ(f.requests.exchanges[0].reads, 4);
}

// With no header at all, the first attempt spends its 26 reads and the second attempt reads once.
// Two waits of 10000 ms make 20000, and the second request is released too.
TEST(TimeStampProbe, NoHeaderTakesTwoAttemptsAndGivesEmptyText)
{
    ProbeFixture f;
    EXPECT_EQ(f.probe.GetTimeStamp(catalogue), QString());
    EXPECT_EQ(f.requests.created, 2u);
    EXPECT_EQ(f.pump.waited, 20000);
    EXPECT_EQ(f.requests.exchanges[0].reads, 26);
    EXPECT_EQ(f.requests.exchanges[1].reads, 1);
    EXPECT_TRUE(f.requests.exchanges[1].released);

    // An empty first exchange with a header on the second shows that the second attempt's answer
    // is returned.
    ProbeFixture second;
    second.requests.exchanges.resize(2);
    second.requests.exchanges[1].headers.insert(QStringLiteral("Last-Modified"), stamp);
    EXPECT_EQ(second.probe.GetTimeStamp(catalogue), stamp);
}

// When no request object can be made, both attempts still wait, 2 × 10000 ms, and the result is
// empty.
TEST(TimeStampProbe, NoRequestObjectStillWaitsAndGivesEmptyText)
{
    ProbeFixture f;
    f.requests.failCreate = true;
    EXPECT_EQ(f.probe.GetTimeStamp(catalogue), QString());
    EXPECT_EQ(f.pump.waited, 20000);
}

// The wait is measured on a monotonic clock: near midnight it lasts its ten seconds like any
// other.
TEST(TimeStampProbe, NearMidnightTheWaitStillLastsTenSeconds)
{
    // The clock starts five seconds before midnight. The header appears only during the wait, so a
    // read made before the wait would find nothing; the probe must read after it.
    ProbeFixture f;
    f.clock.current = QDateTime(QDate(2026, 12, 13), QTime(23, 59, 55));
    bool answeredBeforeWait = false;
    f.requests.exchanges.emplace_back();
    f.pump.duringWait = [&] {
        answeredBeforeWait = f.requests.exchanges[0].reads > 0;
        f.requests.exchanges[0].headers.insert(QStringLiteral("Last-Modified"), stamp);
    };
    EXPECT_EQ(f.probe.GetTimeStamp(catalogue), stamp);
    EXPECT_FALSE(answeredBeforeWait);
    EXPECT_EQ(f.pump.waited, 10000);
}

} // namespace
