#include "ServiceFixture.h"

#include "qv3/TokenCipher.h"

#include <QFile>
#include <QDate>
#include <QLocale>
#include <QPdfDocument>
#include <QPdfSelection>

#include <openssl/rand.h>

namespace {

using ReportAccess = ServiceFixture;

// The folder of the most recent weekday before today, and its morning report's title.
std::string reportFolder()
{
    QDate day = QDate::currentDate().addDays(-1);
    while (day.dayOfWeek() > Qt::Friday)
        day = day.addDays(-1);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("/reports/%1/%2/Monitor%3/")
        .arg(day.year())
        .arg(english.monthName(day.month(), QLocale::ShortFormat))
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .toStdString();
}

bool saysAccessDenied(const httplib::Result &result)
{
    return result && result->status == 403 && result->body.find("Access") != std::string::npos;
}

TEST_F(ReportAccess, PageTokenOfTheAccountOpensTheReportPage)
{
    const auto result = get(reportFolder() + "morning.asp?e=" + pageToken(DemoEmail, DemoPassword));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    const std::string &page = result->body;
    for (const char *part : {"Morning Market Brief", "MARA", "<table>", "<svg", "<polyline",
                             "morning.PDF"})
        EXPECT_NE(page.find(part), std::string::npos) << part;
    EXPECT_EQ(page.find("Access"), std::string::npos);
}

TEST_F(ReportAccess, RefusesPagesWithoutAGoodToken)
{
    qv3::TokenKey::Bytes otherKey {};
    RAND_bytes(otherKey.data(), static_cast<int>(otherKey.size()));
    const std::string foreign = qv3::TokenCipher(qv3::TokenKey(otherKey)).encrypt(DemoEmail, DemoPassword);
    const std::string page = reportFolder() + "morning.asp";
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

    for (const std::string &target : {page + "?e=%zz", page + "?e=1&e=2"})
        EXPECT_EQ(get(target)->status, 400) << target;
}

TEST_F(ReportAccess, StockAnalysisPageNeedsThePageToken)
{
    const auto result = get("/monitor/StockServicePage_Redirect.asp?e=" + pageToken(DemoEmail, DemoPassword));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_NE(result->body.find("Stock Analysis"), std::string::npos);
}

TEST_F(ReportAccess, PdfAccessCheckRedirectsToThePdfWhichIsARealPdfOfTheReport)
{
    const std::string pdfAddress = baseUrl() + reportFolder() + "morning.PDF";
    const auto check = get("/monitor/DB_PDFcheckaccess.asp?e=" + pdfToken(DemoEmail, DemoPassword, pdfAddress));
    ASSERT_TRUE(check);
    ASSERT_EQ(check->status, 302) << check->body.substr(0, 200);
    EXPECT_EQ(check->get_header_value("Location"), pdfAddress);

    const auto pdf = get(reportFolder() + "morning.PDF");
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->get_header_value("Content-Type"), "application/pdf");
    QFile file(m_folder.filePath(QStringLiteral("morning.PDF")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf->body.data(), static_cast<qint64>(pdf->body.size()));
    file.close();
    QPdfDocument document;
    ASSERT_EQ(document.load(file.fileName()), QPdfDocument::Error::None) << "PDFium reads the file";
    ASSERT_EQ(document.pageCount(), 1);
    const QString text = document.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Morning Market Brief"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Northgate 500")));
    EXPECT_EQ(document.metaData(QPdfDocument::MetaDataField::Title).toString(),
              QStringLiteral("Morning Market Brief"));
}

TEST_F(ReportAccess, PdfAccessCheckRefusesBadTokensAndForeignOrUnknownAddresses)
{
    const std::string pdfAddress = baseUrl() + reportFolder() + "morning.PDF";
    const std::string check = "/monitor/DB_PDFcheckaccess.asp?e=";
    EXPECT_TRUE(saysAccessDenied(get(check + pdfToken(DemoEmail, "wrong", pdfAddress))));
    EXPECT_TRUE(saysAccessDenied(get(check + pageToken(DemoEmail, DemoPassword))))
        << "a page token carries no PDF address";
    EXPECT_TRUE(saysAccessDenied(get(check)));

    const auto elsewhere = get(check + pdfToken(DemoEmail, DemoPassword, "http://elsewhere.example" + reportFolder() + "morning.PDF"));
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->status, 400);
    EXPECT_FALSE(elsewhere->has_header("Location"));
    EXPECT_EQ(get(check + pdfToken(DemoEmail, DemoPassword, baseUrl() + reportFolder() + "none.PDF"))->status, 404);
    EXPECT_EQ(get(check + pdfToken(DemoEmail, DemoPassword, baseUrl() + reportFolder() + "morning.asp"))->status, 404);
}

TEST_F(ReportAccess, RegistrationFormCreatesAnAccountThatOpensReports)
{
    const auto form = get("/orvane/register1.asp");
    ASSERT_TRUE(form);
    EXPECT_NE(form->body.find("<form method=\"post\" action=\"/orvane/register1.asp\""), std::string::npos);

    const std::string fields = "firstName=Ada&lastName=Byron&email=Ada%40Example.org&password=p%40ss+word";
    EXPECT_EQ(post("/orvane/register.aspx", fields)->status, 200);
    EXPECT_EQ(post("/orvane/register.aspx", fields)->status, 409);
    EXPECT_EQ(post("/orvane/register.aspx", "email=no-at-sign&password=x")->status, 400);

    const auto page = get(reportFolder() + "morning.asp?e=" + pageToken(" ada@example.org ", "p@ss word"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200) << "addresses match whatever their case and spaces";

    QFile accounts(statePath(QStringLiteral("accounts.json")));
    ASSERT_TRUE(accounts.open(QIODevice::ReadOnly));
    const QByteArray stored = accounts.readAll();
    EXPECT_TRUE(stored.contains("pbkdf2-sha256$"));
    EXPECT_FALSE(stored.contains("p@ss word"));
    EXPECT_FALSE(stored.contains(DemoPassword.c_str()));
}

} // namespace
