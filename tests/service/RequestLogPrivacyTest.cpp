/*
 * Checks that the request log keeps secrets out of reach. The log file must be owner-only, even
 * after its mode was widened and the service restarted. Page tokens, PDF tokens and grant cookies
 * may appear only as their first RequestLog::SecretDigits characters. A table of inputs drives
 * TokenShortener::shortenTokens directly, covering plain, uppercase, escaped, twice-escaped and
 * semicolon forms of the e parameter, and names that merely end in e. The fixture tests send real
 * requests, some as raw bytes over a socket, then search the log for each whole secret and for its
 * prefix.
 */
#include "RequestLog.h"
#include "ServiceFixture.h"
#include "TokenShortener.h"

#include <QFile>
#include <QJsonDocument>
#include <sys/stat.h>

namespace {

using RequestLogPrivacy = ServiceFixture;

// Gives the owner, group and other permission bits of the file, or 0 when stat fails, so a missing
// log fails the comparison with 0600 instead of stopping the run.
unsigned permissionsOf(const QString &path)
{
    struct stat status
    {
    };
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST_F(RequestLogPrivacy, OnlyTheOwnerReadsTheLogAndTokensAndGrantsAppearShortened)
{
    const QString log = m_folder.filePath(QStringLiteral("requests.log"));
    // SetUp has already started the service, so the log exists here and must be owner read/write
    // only from the start.
    EXPECT_EQ(permissionsOf(log), 0600u);
    // Widening the mode to 0644 and then restarting checks that the service narrows a log it
    // finds, not only one it creates.
    ASSERT_EQ(chmod(QFile::encodeName(log).constData(), 0644), 0);
    restart(defaultOptions());
    EXPECT_EQ(permissionsOf(log), 0600u) << "a log left readable by others is closed to them";

    // Puts all three kinds of secret in the log: the page token in the redirect query, the PDF
    // token in the access check, and the grant cookie sent with the PDF fetch.
    const std::string pageToken = this->pageToken(DemoEmail, DemoPassword);
    ASSERT_EQ(get("/monitor/StockServicePage_Redirect.asp?e=" + pageToken)->status, 200);
    const std::string pdfPath = recentReportFolder() + "morning.PDF";
    const std::string pdfToken = this->pdfToken(DemoEmail, DemoPassword, baseUrl() + pdfPath);
    const auto check = get("/monitor/DB_PDFcheckaccess.asp?e=" + pdfToken);
    ASSERT_TRUE(check);
    const std::string grant = cookieSetBy(check);
    ASSERT_EQ(client().Get(pdfPath.c_str(), { { "Cookie", grant } })->status, 200);

    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    // Only the part after the first '=' is secret; for a cookie "g=abc" the search is for "abc".
    const std::string grantValue = grant.substr(grant.find('=') + 1);
    for (const std::string &secret : { pageToken, pdfToken, grantValue }) {
        // A secret must be absent whole yet present as its prefix, which shows the entry was
        // written and shortened rather than dropped.
        EXPECT_EQ(text.find(secret), std::string::npos);
        EXPECT_NE(text.find(secret.substr(0, RequestLog::SecretDigits)), std::string::npos);
    }
}

// One input to shortenTokens and the text it must become when tokens keep four characters.
struct TokenCase
{
    const char *text;
    const char *shortened;
};

// Tokens of ten characters, kept to their first four.
const TokenCase tokenCases[] = {
    { "e=0123456789", "e=0123" },
    { "/r.asp?e=0123456789", "/r.asp?e=0123" },
    { "/r.asp?E=0123456789&x=1", "/r.asp?E=0123&x=1" },
    { "x=1;e=0123456789;y=2", "x=1;e=0123;y=2" },
    { "/r.asp;e=0123456789", "/r.asp;e=0123" },
    { "http://host/r.asp?a=1&e=0123456789#top", "http://host/r.asp?a=1&e=0123#top" },
    { "%65=0123456789&%45%3D0123456789", "%65=0123&%45%3D0123" },
    { "to=http%3A%2F%2Fh%2Fr.asp%3Fe%3D0123456789%26x%3D1",
      "to=http%3A%2F%2Fh%2Fr.asp%3Fe%3D0123%26x%3D1" },
    { "first e=0123456789, then E=abcdefghij", "first e=0123, then E=abcd" },
    { "\"e=0123456789\"", "\"e=0123\"" },
    // Escaped twice or more, as an address within an address within a query.
    { "next=%252Fr%253Fe%253D0123456789&x=1", "next=%252Fr%253Fe%253D0123&x=1" },
    { "%2565%25253D0123456789%2526x=1", "%2565%25253D0123%2526x=1" },
    // Other names that end in "e" keep their values.
    { "type=0123456789&name=0123456789&line=0123456789",
      "type=0123456789&name=0123456789&line=0123456789" },
    { "e.x=0123456789&ee=0123456789", "e.x=0123456789&ee=0123456789" },
    { "e=&e=12", "e=&e=12" },
};

TEST(TokenShortening, CutsTheTokenOfEveryFormAndNothingElse)
{
    // Each failure names its input, so the form that broke shows at once.
    for (const TokenCase &tokenCase : tokenCases)
        EXPECT_EQ(TokenShortener::shortenTokens(tokenCase.text, 4), tokenCase.shortened)
            << tokenCase.text;
    // A token may follow a ';' path parameter under an uppercase name, while an empty e value
    // counts as carrying none.
    EXPECT_TRUE(TokenShortener::carriesToken("/r.asp;E=x"));
    EXPECT_FALSE(TokenShortener::carriesToken("/r.asp?e=&type=x"));
}

TEST_F(RequestLogPrivacy, SecretsAppearShortenedWhereverTheRequestCarriesThem)
{
    const std::string secret = "0123456789abcdefghij";
    const std::string get = "GET /monitor/version.txt";
    // Raw bytes put the secret where a client library would alter or refuse it: twice-escaped in
    // the query, as a bare Cookie value, as an unnamed cookie between others, and inside a header
    // name.
    const std::string requests[] = {
        get + "?next=%252Fr%253Fe%253D" + secret + " HTTP/1.1\r\nHost: x\r\n\r\n",
        get + " HTTP/1.1\r\nHost: x\r\nCookie: " + secret + "\r\n\r\n",
        get + " HTTP/1.1\r\nHost: x\r\nCookie: a=1; " + secret + "; b=2\r\n\r\n",
        get + " HTTP/1.1\r\nHost: x\r\nX-From?e=" + secret + ": 1\r\n\r\n",
    };
    for (const std::string &request : requests) {
        SCOPED_TRACE(request);
        // Counting entries before and after ties the check to the single entry this request adds.
        const std::size_t logged = logEntries().size();
        // rfind from position 0 tests that the reply begins with a 200 status line.
        EXPECT_EQ(rawExchange("127.0.0.1", port(), request).received.rfind("HTTP/1.1 200 ", 0), 0u);
        const auto entries = logEntries();
        ASSERT_EQ(entries.size(), logged + 1);
        const std::string entry = QJsonDocument(entries.back()).toJson().toStdString();
        EXPECT_EQ(entry.find(secret), std::string::npos) << entry;
        EXPECT_NE(entry.find(secret.substr(0, RequestLog::SecretDigits)), std::string::npos);
    }
}

TEST_F(RequestLogPrivacy, NoWholeTokenReachesTheLogAndTokenPagesSendNoReferrer)
{
    const std::string token = pageToken(DemoEmail, DemoPassword);
    const std::string page = recentReportFolder() + "morning.asp";
    const auto opened = get(page + "?e=" + token);
    ASSERT_EQ(opened->status, 200);
    // Pages opened with a token must stop the browser from sending their address, token included,
    // as the Referer of later requests; an untokened file gets no such header.
    EXPECT_EQ(opened->get_header_value("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(get("/monitor/StockServicePage_Redirect.asp?e=" + token)
                  ->get_header_value("Referrer-Policy"),
              "no-referrer");
    EXPECT_FALSE(get("/monitor/version.txt")->has_header("Referrer-Policy"));

    // A link clicked inside the report, and the other forms a token travels in.
    const httplib::Headers fromThePage = { { "Referer", baseUrl() + page + "?e=" + token },
                                           { "X-Forwarded-For", "10.0.0.1;e=" + token } };
    // No grant cookie is sent, so the PDF is refused; the request still carries the token in its
    // Referer and X-Forwarded-For headers.
    ASSERT_EQ(client().Get(recentReportFolder() + "morning.PDF", fromThePage)->status, 403);
    // Only that an answer came matters; these targets exercise the name forms the shortener must
    // recognise.
    for (const std::string &target : { page + "?E=" + token, page + ";e=" + token,
                                       page + "?x=1;e=" + token, page + "?%65=" + token })
        ASSERT_TRUE(get(target)) << target;

    QFile file(m_folder.filePath(QStringLiteral("requests.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    EXPECT_EQ(text.find(token), std::string::npos);
    // Some request logged the token, so its prefix must be there even though the whole token is
    // not.
    EXPECT_NE(text.find(token.substr(0, RequestLog::SecretDigits)), std::string::npos);
}

} // namespace
