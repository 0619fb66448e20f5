/*
 * Google Test tables pin the behaviour of the update helpers: comparing an offered version with
 * the fixed installed version 1.10.1001, reading an offer line, formatting bytes, times, rates and
 * percentages, building an installer GET request from a parsed address, and collecting and parsing
 * an HTTP response head. Each row streams its input into the failure message, so a failing row can
 * be named. The reader tests feed the same bytes cut at different points, to show that the result
 * does not depend on how the data arrives.
 */
#include "shell/RuntimeError.h"
#include "update/DownloadTexts.h"
#include "update/InstallerRequest.h"
#include "update/ResponseHead.h"
#include "update/VersionNumber.h"
#include "update/VersionOffer.h"

#include <gtest/gtest.h>

namespace {

// One row: an offered version string, and whether it must count as newer than 1.10.1001.
struct VersionCase
{
    const char *offered;
    bool newer;
};

// Fields compare as numbers, not text: 1.9.9999 is older because 9 < 10, and 01.10.1001 equals the
// installed version. An extra field (1.10.1001.1) makes a version newer, surrounding spaces are
// accepted, and a 20-digit field still compares instead of failing.
const VersionCase versionCases[] = {
    { "1.10.1002", true },   { "1.10.1001", false },
    { "1.11.1", true },      { "2.0.0", true },
    { "1.9.9999", false },   { "1.10.1000", false },
    { "1.10.1001.1", true }, { "01.10.1001", false },
    { " 1.10.1002 ", true }, { "99999999999999999999.0", true },
};

TEST(VersionNumber, comparesFieldByFieldAsNumbers)
{
    for (const VersionCase &c : versionCases)
        EXPECT_EQ(
            VersionNumber::isNewer(QString::fromLatin1(c.offered), QStringLiteral("1.10.1001")),
            c.newer)
            << c.offered;
}

TEST(VersionNumber, aFieldThatIsNotANumberIsTypeMismatch)
{
    // The bad inputs are an empty string, an empty field, a non-numeric field, markup and a
    // negative field; each must throw rather than return.
    for (const char *bad : { "", "1..2", "1.10.x", "<html>", "1.-2" }) {
        try {
            VersionNumber::isNewer(QString::fromLatin1(bad), QStringLiteral("1.10.1001"));
            // Reached only when isNewer returned without throwing.
            ADD_FAILURE() << bad;
        } catch (const RuntimeError &error) {
            // Every bad input must raise RuntimeError carrying number 13.
            EXPECT_EQ(error.number(), 13) << bad;
        }
    }
}

TEST(VersionOffer, readsTheFirstLinesFieldsAndKeepsTheLineAsItStands)
{
    // Fields are split on "||" and only the first line is read. The line ending is dropped, but
    // the stored line keeps every field, including the fourth, which has no member of its own.
    const VersionOffer offer = VersionOffer::fromFileContent(
        "1.10.1002||http://127.0.0.1:8750/d/Setup.exe||ABCDEF||c2ln\r\nsecond||line\r\n");
    EXPECT_EQ(offer.version, QStringLiteral("1.10.1002"));
    EXPECT_EQ(offer.installerUrl, QStringLiteral("http://127.0.0.1:8750/d/Setup.exe"));
    EXPECT_EQ(offer.sha256, QStringLiteral("ABCDEF"));
    EXPECT_EQ(offer.line, QByteArray("1.10.1002||http://127.0.0.1:8750/d/Setup.exe||ABCDEF||c2ln"));
    // A line with only two fields yields an empty sha256 instead of failing.
    EXPECT_TRUE(VersionOffer::fromFileContent("1.10.1002||http://h/x\n").sha256.isEmpty());
}

TEST(DownloadTexts, byteConversion)
{
    // Below 1024 the count is shown as bytes. From 1024 it is KB with two decimals, and 1025
    // rounds down to 1.00. Exactly 1 MiB still shows as 1024.00 KB. MB values get a thousands
    // separator.
    const std::pair<qint64, const char *> cases[] = {
        { 512, "512 Bytes" },   { 1023, "1023 Bytes" },
        { 1024, "1.00 KB" },    { 1025, "1.00 KB" },
        { 1536, "1.50 KB" },    { 1048576, "1024.00 KB" },
        { 5242880, "5.00 MB" }, { 1048576LL * 1536, "1,536.00 MB" },
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(DownloadTexts::File_ByteConversion(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(DownloadTexts, convertTime)
{
    // Hours do not wrap at 24 and grow past two digits: 360005 s is 100 h, 0 min, 5 s.
    const std::pair<qint64, const char *> cases[] = {
        { 0, "00:00:00" },     { 7, "00:00:07" },     { 59, "00:00:59" },
        { 60, "00:01:00" },    { 75, "00:01:15" },    { 3725, "01:02:05" },
        { 86399, "23:59:59" }, { 86400, "24:00:00" }, { 360005, "100:00:05" },
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(DownloadTexts::ConvertTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(DownloadTexts, rateSpeedPercentAndRemaining)
{
    // Zero or negative seconds give 0 instead of dividing.
    EXPECT_EQ(DownloadTexts::rateK(5000, 0), 0);
    EXPECT_EQ(DownloadTexts::rateK(5000, -1), 0);
    // 123456 bytes over 2 s is 61728 bytes/s, which is 61.728 per 1000 and rounds to 61.73. 1 byte
    // over 10 s rounds to 0.
    EXPECT_DOUBLE_EQ(DownloadTexts::rateK(123456, 2), 61.73);
    EXPECT_DOUBLE_EQ(DownloadTexts::rateK(1, 10), 0);
    EXPECT_EQ(DownloadTexts::speedText(61.73), QStringLiteral("61.73 Kbps"));
    // The leading zero before the decimal point is dropped.
    EXPECT_EQ(DownloadTexts::speedText(0.5), QStringLiteral(".50 Kbps"));
    // Results are rounded: 1/3 gives 33 and 2/3 gives 67. A zero total gives 0.
    EXPECT_EQ(DownloadTexts::percentDone(1, 3), 33);
    EXPECT_EQ(DownloadTexts::percentDone(2, 3), 67);
    EXPECT_EQ(DownloadTexts::percentDone(5, 0), 0);
    // (102410 − 10) / 1024 = 100, and 100 / 2.0 = 50 seconds. A zero rate gives 0 instead of
    // dividing.
    EXPECT_EQ(DownloadTexts::remainingSeconds(1024 * 100 + 10, 10, 2.0), 50);
    EXPECT_EQ(DownloadTexts::remainingSeconds(100, 10, 0), 0);
}

TEST(InstallerRequest, fiveLinesAndTheExplicitPort)
{
    const auto address
        = InstallerAddress::parse(QStringLiteral("http://127.0.0.1:8750/d/Setup.exe?v=2"));
    ASSERT_TRUE(address);
    EXPECT_EQ(address->port, 8750);
    EXPECT_FALSE(address->encrypted);
    // The query stays in the request path. Referer and Host both carry host:port, and the request
    // ends with an empty line.
    EXPECT_EQ(installerRequest(*address),
              QByteArray("GET /d/Setup.exe?v=2 HTTP/1.0\r\nAccept: *.*, */*\r\n"
                         "User-Agent: Pelbrin Software Downloader\r\nReferer: 127.0.0.1:8750\r\n"
                         "Host: 127.0.0.1:8750\r\n\r\n"));
    // A missing scheme, a scheme other than http or https, or a missing host yields no address.
    for (const char *bad : { "", "ftp://example.com/x", "http://", "example.com/x" })
        EXPECT_FALSE(InstallerAddress::parse(QString::fromLatin1(bad))) << bad;
}

// The "Host:" line names the port only when it is not the scheme's own.
TEST(InstallerRequest, schemesAndTheirDefaultPorts)
{
    // authority is the host text expected in the Host line.
    const struct
    {
        const char *url;
        quint16 port;
        bool encrypted;
        // The scheme is case-insensitive. A port is kept in the authority whenever it differs from
        // its scheme's default, even when it is the other scheme's default (443 on http, 80 on
        // https). IPv6 brackets are preserved.
        const char *authority;
    } cases[] = {
        { "http://example.com", 80, false, "example.com" },
        { "http://example.com:80/x", 80, false, "example.com" },
        { "http://example.com:443/x", 443, false, "example.com:443" },
        { "HTTPS://example.com/x", 443, true, "example.com" },
        { "https://example.com:8443/x", 8443, true, "example.com:8443" },
        { "https://example.com:80/x", 80, true, "example.com:80" },
        { "http://[::1]:8080/x", 8080, false, "[::1]:8080" },
    };
    for (const auto &c : cases) {
        const auto address = InstallerAddress::parse(QString::fromLatin1(c.url));
        ASSERT_TRUE(address) << c.url;
        EXPECT_EQ(address->port, c.port) << c.url;
        EXPECT_EQ(address->encrypted, c.encrypted) << c.url;
        EXPECT_EQ(address->authority(), QByteArray(c.authority)) << c.url;
    }
    // A URL without a path gets "/".
    EXPECT_EQ(InstallerAddress::parse(QStringLiteral("https://example.com"))->path,
              QStringLiteral("/"));
}

TEST(ResponseHeadReader, aHeadSplitAtEveryByteOffsetIsCollected)
{
    const QByteArray answer = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello";
    // The cut runs from 0 to the full size inclusive, so an empty first feed, an empty second
    // feed, and every split inside the blank-line marker are all covered.
    for (qsizetype cut = 0; cut <= answer.size(); ++cut) {
        ResponseHeadReader reader;
        reader.feed(answer.left(cut));
        reader.feed(answer.mid(cut));
        ASSERT_EQ(reader.state(), ResponseHeadReader::State::Complete) << cut;
        // Bytes after the head are handed back as the start of the body.
        EXPECT_EQ(reader.bodyStart(), QByteArray("hello")) << cut;
        EXPECT_EQ(ResponseHead::parse(reader.head()).contentLength, 5) << cut;
    }
}

TEST(ResponseHeadReader, lineEndsOfEveryKindEndTheHead)
{
    // Bare LF endings, and blank lines mixing LF with CRLF, must all end the head.
    for (const char *answer : { "HTTP/1.0 200 OK\nContent-Length: 5\n\nhello",
                                "HTTP/1.0 200 OK\r\nContent-Length: 5\n\r\nhello",
                                "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\nhello" }) {
        ResponseHeadReader reader;
        reader.feed(answer);
        ASSERT_EQ(reader.state(), ResponseHeadReader::State::Complete) << answer;
        EXPECT_EQ(reader.bodyStart(), QByteArray("hello")) << answer;
        EXPECT_EQ(ResponseHead::parse(reader.head()).contentLength, 5) << answer;
    }
}

// A head whose blank line ends exactly at the cap is taken, one byte more is refused, whether it
// arrives in one piece, byte by byte, or cut anywhere.
TEST(ResponseHeadReader, theCapCountsTheSameBytesHoweverTheHeadArrives)
{
    const QByteArray start = "HTTP/1.0 200 OK\r\nX-Filler: ";
    const QByteArray end = "\r\n\r\n";
    for (const qsizetype extra : { 0, 1 }) {
        // With extra 0 the head, including its final blank line, is exactly headLimit bytes long;
        // with extra 1 it is one byte over.
        const QByteArray head = start
            + QByteArray(ResponseHeadReader::headLimit - start.size() - end.size() + extra, 'a')
            + end;
        const auto expected = extra == 0 ? ResponseHeadReader::State::Complete
                                         : ResponseHeadReader::State::TooLarge;
        // The piece sizes are the whole head, one byte, 1000 bytes, and cuts one and three bytes
        // before the end, so the split can land inside the closing CRLFCRLF.
        for (const qsizetype piece :
             { head.size(), qsizetype(1), qsizetype(1000), head.size() - 1, head.size() - 3 }) {
            ResponseHeadReader reader;
            for (qsizetype at = 0; at < head.size(); at += piece)
                reader.feed(head.mid(at, piece) + (at + piece >= head.size() ? "body" : ""));
            EXPECT_EQ(reader.state(), expected) << extra << " " << piece;
        }
    }
}

TEST(ResponseHeadReader, aHeadLongerThanTheCapIsRefused)
{
    ResponseHeadReader reader;
    reader.feed("HTTP/1.0 200 OK\r\n");
    const QByteArray filler = "X-Filler: " + QByteArray(1000, 'a') + "\r\n";
    // At most 100 filler lines of 1012 bytes are fed, with no blank line, so the head never
    // completes and the test expects the cap to be reached first. The loop stops once the reader
    // leaves Collecting.
    for (int i = 0; i < 100 && reader.state() == ResponseHeadReader::State::Collecting; ++i)
        reader.feed(filler);
    EXPECT_EQ(reader.state(), ResponseHeadReader::State::TooLarge);
}

TEST(ResponseHead, statusAndLength)
{
    struct Case
    {
        const char *head;
        int status;
        qint64 length; // -1: none
        bool problem;
    };
    // Header names match case-insensitively, and spaces after the colon are optional. A missing
    // length is allowed. A negative, overflowing, or two-token length is a problem, and so are
    // conflicting duplicates; identical duplicates are accepted. An unparsable status line is also
    // a problem.
    const Case cases[] = {
        { "HTTP/1.0 200 OK\r\nContent-Length: 12345", 200, 12345, false },
        { "HTTP/1.1 200 OK\r\ncontent-length:12345", 200, 12345, false },
        { "HTTP/1.0 200 OK\r\nCONTENT-LENGTH:   7\r\nContent-Type: x", 200, 7, false },
        { "HTTP/1.0 200 OK\r\nContent-Type: x", 200, -1, false },
        { "HTTP/1.0 404 Not Found", 404, -1, false },
        { "HTTP/1.0 302 Found\r\nLocation: /x", 302, -1, false },
        { "HTTP/1.0 200 OK\r\nContent-Length: -5", 200, -1, true },
        { "HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999", 200, -1, true },
        { "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 6", 200, -1, true },
        { "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 5", 200, 5, false },
        { "HTTP/1.0 200 OK\r\nContent-Length: 1 2", 200, -1, true },
        { "garbage", 0, -1, true },
        { "HTTP/1.0 abc OK", 0, -1, true },
    };
    for (const Case &c : cases) {
        const ResponseHead head = ResponseHead::parse(c.head);
        // A problem is reported as non-empty text. Rows that expect one skip the value checks.
        EXPECT_EQ(head.problem.isEmpty(), !c.problem) << c.head;
        if (c.problem)
            continue;
        EXPECT_EQ(head.status, c.status) << c.head;
        // value_or(-1) maps an absent length to the table's -1.
        EXPECT_EQ(head.contentLength.value_or(-1), c.length) << c.head;
    }
}

} // namespace
