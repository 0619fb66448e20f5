/*
 * Tests the access rules around report pages and their PDFs. Report pages and the stock page need
 * an "e" token made from a stored account's address and password. PDFs go through
 * DB_PDFcheckaccess.asp, which checks a token carrying the PDF's address and then redirects with a
 * grant cookie scoped to that one PDF path. Bad credentials give a 403 page mentioning "Access",
 * while malformed queries give 400 and foreign or unknown addresses give 400 or 404. Other cases
 * check that code-page titles reach page and PDF intact and that registered accounts open reports.
 */
#include "ServiceFixture.h"
#include "qv3/TokenCipher.h"

#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <openssl/rand.h>

namespace {

using ReportAccess = ServiceFixture;

// True only when a response arrived, its status is 403 and its body mentions "Access".
bool saysAccessDenied(const httplib::Result &result)
{
    return result && result->status == 403 && result->body.find("Access") != std::string::npos;
}

TEST_F(ReportAccess, PageTokenOfTheAccountOpensTheReportPage)
{
    const auto result
        = get(recentReportFolder() + "morning.asp?e=" + pageToken(DemoEmail, DemoPassword));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    const std::string &page = result->body;
    for (const char *part :
         { "Morning Market Brief", "MARA", "<table>", "<svg", "<polyline", "morning.PDF" })
        EXPECT_NE(page.find(part), std::string::npos) << part;
    // The word must be absent, so a 200 page that is really the denial text cannot pass.
    EXPECT_EQ(page.find("Access"), std::string::npos);
}

TEST_F(ReportAccess, RefusesPagesWithoutAGoodToken)
{
    // A key filled with random bytes, so the foreign token is well-formed but sealed with a key
    // the service does not hold.
    qv3::TokenKey::Bytes otherKey {};
    RAND_bytes(otherKey.data(), static_cast<int>(otherKey.size()));
    const std::string foreign
        = qv3::TokenCipher(qv3::TokenKey(otherKey)).encrypt(DemoEmail, DemoPassword);
    const std::string page = recentReportFolder() + "morning.asp";
    // Denied in turn: no token, an empty token, a wrong password, an unknown address, a foreign
    // key, text that is no token, a token cut short by two characters, and the stock page with a
    // wrong password.
    const std::string denied[] = {
        page,
        page + "?e=",
        page + "?e=" + pageToken(DemoEmail, "wrong"),
        page + "?e=" + pageToken("nobody@orvane.test", DemoPassword),
        page + "?e=" + foreign,
        page + "?e=not-a-token",
        page + "?e=" + pageToken(DemoEmail, DemoPassword).substr(2),
        "/monitor/StockServicePage_Redirect.asp?e=" + pageToken(DemoEmail, "wrong"),
    };
    for (const std::string &target : denied)
        EXPECT_TRUE(saysAccessDenied(get(target))) << target.substr(0, 80);

    // A bad escape or a repeated "e" is a malformed request, answered 400 rather than with the 403
    // denial.
    for (const std::string &target : { page + "?e=%zz", page + "?e=1&e=2" })
        EXPECT_EQ(get(target)->status, 400) << target;
}

TEST_F(ReportAccess, StockAnalysisPageNeedsThePageToken)
{
    const auto result
        = get("/monitor/StockServicePage_Redirect.asp?e=" + pageToken(DemoEmail, DemoPassword));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_NE(result->body.find("Stock Analysis"), std::string::npos);
}

// The PDF's text and title as PDFium reads them.
struct PdfReading
{
    QString text;
    QString title;
};

// QPdfDocument loads from a file, so the bytes are written to the path first; EXPECT rather than
// ASSERT lets the caller's own checks still report what was read.
PdfReading readPdf(const std::string &bytes, const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    QPdfDocument document;
    EXPECT_EQ(document.load(file.fileName()), QPdfDocument::Error::None) << "PDFium reads the file";
    EXPECT_EQ(document.pageCount(), 1);
    // The text comes from page 0 only, which is why a single page is expected.
    return { document.getAllText(0).text(),
             document.metaData(QPdfDocument::MetaDataField::Title).toString() };
}

TEST_F(ReportAccess, PdfAccessCheckRedirectsToThePdfWhichIsARealPdfOfTheReport)
{
    const auto pdf = pdfThroughAccessCheck(recentReportFolder() + "morning.PDF");
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->status, 200) << pdf->body.substr(0, 200);
    EXPECT_EQ(pdf->get_header_value("Content-Type"), "application/pdf");
    const PdfReading reading = readPdf(pdf->body, m_folder.filePath(QStringLiteral("morning.PDF")));
    EXPECT_TRUE(reading.text.contains(QStringLiteral("Morning Market Brief")))
        << reading.text.toStdString();
    EXPECT_TRUE(reading.text.contains(QStringLiteral("Northgate 500")));
    EXPECT_EQ(reading.title, QStringLiteral("Morning Market Brief"));
}

TEST_F(ReportAccess, PdfOpensOnlyWithTheGrantCookieForItsOwnAddress)
{
    const std::string morning = recentReportFolder() + "morning.PDF";
    const std::string closing = recentReportFolder() + "closing.PDF";
    const auto check = get("/monitor/DB_PDFcheckaccess.asp?e="
                           + pdfToken(DemoEmail, DemoPassword, baseUrl() + morning));
    ASSERT_TRUE(check);
    ASSERT_EQ(check->status, 302);
    // The grant must be scoped to this PDF's path, expire, and be hidden from scripts.
    const std::string setCookie = check->get_header_value("Set-Cookie");
    for (const std::string &attribute :
         { "; Path=" + morning, std::string("; Max-Age="), std::string("; HttpOnly") })
        EXPECT_NE(setCookie.find(attribute), std::string::npos) << setCookie;
    const std::string grant = cookieSetBy(check);

    // Refused: no cookie, the right name with a made-up value, the grant's text under a longer
    // cookie name, and morning's grant sent for closing.
    const std::pair<std::string, httplib::Headers> refused[] = {
        { morning, {} },
        { morning, { { "Cookie", "OrvanePdfGrant=" + std::string(32, '0') } } },
        { morning, { { "Cookie", "Other" + grant } } },
        { closing, { { "Cookie", grant } } },
    };
    for (const auto &[path, headers] : refused)
        EXPECT_TRUE(saysAccessDenied(client().Get(path.c_str(), headers))) << path;
    EXPECT_EQ(client().Get(morning.c_str(), { { "Cookie", "theme=dark; " + grant } })->status, 200)
        << "the grant is found among other cookies";

    // Opening a report page also sets the grant for its own PDF.
    const auto page
        = get(recentReportFolder() + "closing.asp?e=" + pageToken(DemoEmail, DemoPassword));
    ASSERT_TRUE(page);
    EXPECT_EQ(client().Get(closing.c_str(), { { "Cookie", cookieSetBy(page) } })->status, 200)
        << "the report page's link to its PDF works";
}

TEST_F(ReportAccess, PdfAccessCheckRefusesBadTokensAndForeignOrUnknownAddresses)
{
    const std::string pdfAddress = baseUrl() + recentReportFolder() + "morning.PDF";
    const std::string check = "/monitor/DB_PDFcheckaccess.asp?e=";
    // Each of a wrong password, a page token with no PDF address, and a missing token gives the
    // denial page.
    EXPECT_TRUE(saysAccessDenied(get(check + pdfToken(DemoEmail, "wrong", pdfAddress))));
    EXPECT_TRUE(saysAccessDenied(get(check + pageToken(DemoEmail, DemoPassword))))
        << "a page token carries no PDF address";
    EXPECT_TRUE(saysAccessDenied(get(check)));

    // A PDF address on another host is refused with 400 and neither redirects nor hands out a
    // grant.
    const auto elsewhere
        = get(check
              + pdfToken(DemoEmail, DemoPassword,
                         "http://elsewhere.example" + recentReportFolder() + "morning.PDF"));
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 400);
    EXPECT_FALSE(elsewhere->has_header("Location"));
    EXPECT_FALSE(elsewhere->has_header("Set-Cookie"));
    // Only PDFs known in the catalogue are served: an unknown PDF and an .asp address both give
    // 404.
    EXPECT_EQ(
        get(check
            + pdfToken(DemoEmail, DemoPassword, baseUrl() + recentReportFolder() + "none.PDF"))
            ->status,
        404);
    EXPECT_EQ(
        get(check
            + pdfToken(DemoEmail, DemoPassword, baseUrl() + recentReportFolder() + "morning.asp"))
            ->status,
        404);
}

// Host is set to a foreign name to show that neither the address check nor the Location header is
// built from it.
TEST_F(ReportAccess, PdfAccessCheckRedirectsToThePublicAddressWhateverTheHostHeaderSays)
{
    const std::string path = recentReportFolder() + "morning.PDF";
    const httplib::Headers spoofed { { "Host", "elsewhere.example" } };
    const std::string check = "/monitor/DB_PDFcheckaccess.asp?e=";

    const auto foreign = client().Get(
        (check + pdfToken(DemoEmail, DemoPassword, "http://elsewhere.example" + path)).c_str(),
        spoofed);
    ASSERT_TRUE(foreign);
    EXPECT_EQ(foreign->status, 400);
    EXPECT_FALSE(foreign->has_header("Location"));

    const auto own = client().Get(
        (check + pdfToken(DemoEmail, DemoPassword, baseUrl() + path)).c_str(), spoofed);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->status, 302);
    // The redirect goes to the service's own base URL plus the PDF path.
    EXPECT_EQ(own->get_header_value("Location"), baseUrl() + path);
}

TEST_F(ReportAccess, TitlesInTheCataloguesCodePageReachPageAndPdfIntact)
{
    ASSERT_NO_FATAL_FAILURE(restartWithRecentCatalogue("STOCK_ANALYSIS||a.asp,\x80 1.2bn: \x91"
                                                       "Euro\x92 \x93Outlook\x94 \x96 Caf\xE9||\r\n"
                                                       "2004/11/05||a.asp||\r\n"));
    // The same title in UTF-8, split where a following 'E' would likewise be read into a hex
    // escape.
    const QString title
        = QString::fromUtf8("\xE2\x82\xAC 1.2bn: \xE2\x80\x98"
                            "Euro\xE2\x80\x99 "
                            "\xE2\x80\x9COutlook\xE2\x80\x9D \xE2\x80\x93 Caf\xC3\xA9");

    const auto page
        = get("/reports/2004/Nov/Monitor05/a.asp?e=" + pageToken(DemoEmail, DemoPassword));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->status, 200);
    // The title must appear exactly inside the heading, neither escaped nor re-encoded.
    EXPECT_NE(page->body.find("<h1>" + title.toStdString() + "</h1>"), std::string::npos)
        << page->body.substr(0, 2000);

    // The PDF shares the report's base name, a.PDF for a.asp.
    const auto pdf = pdfThroughAccessCheck("/reports/2004/Nov/Monitor05/a.PDF");
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->status, 200);
    const PdfReading reading = readPdf(pdf->body, m_folder.filePath(QStringLiteral("a.PDF")));
    EXPECT_TRUE(reading.text.contains(title)) << reading.text.toStdString();
    EXPECT_EQ(reading.title, title);
}

TEST_F(ReportAccess, RegistrationFormCreatesAnAccountThatOpensReports)
{
    // The form posts back to register1.asp; the account itself is then made through register.aspx.
    const auto form = get("/orvane/register1.asp");
    ASSERT_TRUE(form);
    EXPECT_NE(form->body.find("<form method=\"post\" action=\"/orvane/register1.asp\""),
              std::string::npos);

    const std::string fields
        = "firstName=Ada&lastName=Byron&email=Ada%40Example.org&password=p%40ss+word";
    EXPECT_EQ(post("/orvane/register.aspx", fields)->status, 200);
    // The same fields again give 409, as the address is already taken.
    EXPECT_EQ(post("/orvane/register.aspx", fields)->status, 409);
    EXPECT_EQ(post("/orvane/register.aspx", "email=no-at-sign&password=x")->status, 400);

    // The same address with outer spaces and a different case, and the password decoded from
    // "p%40ss+word".
    const auto page = get(recentReportFolder()
                          + "morning.asp?e=" + pageToken(" ada@example.org ", "p@ss word"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200) << "addresses match whatever their case and spaces";

    QFile accounts(statePath(QStringLiteral("accounts.json")));
    ASSERT_TRUE(accounts.open(QIODevice::ReadOnly));
    const QByteArray stored = accounts.readAll();
    // Passwords are stored as "pbkdf2-sha256$" strings, with neither plain password anywhere in
    // the file.
    EXPECT_TRUE(stored.contains("pbkdf2-sha256$"));
    EXPECT_FALSE(stored.contains("p@ss word"));
    EXPECT_FALSE(stored.contains(DemoPassword.c_str()));
}

} // namespace
