/*
 * Tests the error-report endpoint, which takes four query fields from a GET and answers with a
 * thank-you page. Each accepted report is written as a JSON file under the state folder's
 * error-reports directory, with its fields in query order, and is also added to the request log.
 * The tests check that odd characters and very long values survive the trip exactly. They also
 * check that incomplete, repeated or badly escaped fields are refused with 400 and leave no report
 * behind, and that '+' and '%2B' decode differently.
 */
#include "ServiceFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

using ErrorReportSink = ServiceFixture;

// QUrl::toPercentEncoding leaves only letters, digits and "-._~" as they are, so "a&b+c" becomes
// "a%26b%2Bc" and no character of the text can be read as a separator.
std::string percentEncoded(const std::string &text)
{
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

TEST_F(ErrorReportSink, KeepsEveryFieldExactlyInItsFileAndInTheLog)
{
    const std::string subject = "ATTENTION! Orvane Error Found: ReadInRecentMenu";
    // Backslashes, '&', '#', '%', '+', an already-escaped "%25", CR LF, '=' and '?' each break a
    // naive decoder in their own way, and the escaped non-ASCII bytes must come back unchanged.
    std::string message = "Orvane Error Report<br>Path: C:\\PDF & more #1 100% + 50%25<br>"
                          "Name: J\xC3\xB6rg \xE2\x82\xAC \xE6\x97\xA5\r\nline two\nline=three?";
    // Past the 8 KiB that common servers take in a request line, past 64 KiB once encoded.
    message += std::string(30000, '&');
    const std::string user = "j\xC3\xB6rg+test@example.com";
    const std::string target = "/Fenwray/cs/senderror.aspx?errorSubject=" + percentEncoded(subject)
        + "&errorMsg=" + percentEncoded(message) + "&mailFormat=HTML&user=" + percentEncoded(user);
    // Each '&' encodes to the three bytes "%26", so the padding alone gives 30000 × 3 = 90000
    // bytes, more than 65536; this guard keeps the test covering the long-line case.
    ASSERT_GT(target.size(), 64u * 1024u);

    // get returns an httplib::Result, so the first check only tells that a response arrived at
    // all.
    const auto result = get(target);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    EXPECT_NE(result->body.find("Thank you"), std::string::npos);

    const QDir reports(statePath(QStringLiteral("error-reports")));
    const QStringList files = reports.entryList(QDir::Files);
    // Exactly one file: one request must make one report, with no partial or duplicate writes.
    ASSERT_EQ(files.size(), 1);
    QFile file(reports.filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Unparsable JSON gives an empty object here, so a broken file fails the size check rather
    // than crashing the test.
    const QJsonArray fields = QJsonDocument::fromJson(file.readAll())
                                  .object()
                                  .value(QStringLiteral("fields"))
                                  .toArray();
    ASSERT_EQ(fields.size(), 4);
    // Compared index by index, so the stored array must keep the query's order as well as its
    // names and values.
    const std::pair<const char *, std::string> expected[] = { { "errorSubject", subject },
                                                              { "errorMsg", message },
                                                              { "mailFormat", "HTML" },
                                                              { "user", user } };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fields[i].toObject().value(QStringLiteral("name")).toString().toStdString(),
                  expected[i].first);
        EXPECT_EQ(fields[i].toObject().value(QStringLiteral("value")).toString().toStdString(),
                  expected[i].second)
            << expected[i].first;
    }

    const std::vector<QJsonObject> log = logEntries();
    ASSERT_EQ(log.size(), 1u);
    const QJsonObject entry = log.front();
    EXPECT_EQ(entry.value(QStringLiteral("method")).toString(), QStringLiteral("GET"));
    EXPECT_EQ(entry.value(QStringLiteral("path")).toString(),
              QStringLiteral("/Fenwray/cs/senderror.aspx"));
    // The log keeps the query raw, still percent-encoded, as everything after the first '?' of the
    // target.
    EXPECT_EQ(entry.value(QStringLiteral("query")).toString().toStdString(),
              target.substr(target.find('?') + 1));
    EXPECT_EQ(entry.value(QStringLiteral("status")).toInt(), 200);
    // The log's fields object holds decoded values, beside the raw query above.
    EXPECT_EQ(entry.value(QStringLiteral("fields"))
                  .toObject()
                  .value(QStringLiteral("errorMsg"))
                  .toString()
                  .toStdString(),
              message);
    EXPECT_TRUE(entry.value(QStringLiteral("headers")).toObject().contains(QStringLiteral("Host")));
}

TEST_F(ErrorReportSink, RefusesIncompleteOrMalformedReports)
{
    const std::string sink = "/Fenwray/cs/senderror.aspx?";
    // The refused cases are, in order: no user, user given twice, an escape with non-hex digits, a
    // '%' with nothing after it, and escapes that decode to invalid UTF-8.
    const std::string refused[] = {
        sink + "errorSubject=a&errorMsg=b&mailFormat=HTML",
        sink + "errorSubject=a&errorMsg=b&mailFormat=HTML&user=u&user=v",
        sink + "errorSubject=a&errorMsg=%zz&mailFormat=HTML&user=u",
        sink + "errorSubject=a&errorMsg=%&mailFormat=HTML&user=u",
        sink + "errorSubject=%FF%FE&errorMsg=b&mailFormat=HTML&user=u",
    };
    for (const std::string &target : refused) {
        const auto result = get(target);
        ASSERT_TRUE(result) << target;
        EXPECT_EQ(result->status, 400) << target;
    }
    // A refused report must not even create the reports directory.
    EXPECT_FALSE(QDir(statePath(QStringLiteral("error-reports"))).exists());
    // Empty values count as present, so a report with an empty message and user is taken.
    EXPECT_EQ(get(sink + "errorSubject=a&errorMsg=&mailFormat=HTML&user=")->status, 200);
    EXPECT_EQ(logEntries()
                  .back()
                  .value(QStringLiteral("fields"))
                  .toObject()
                  .value(QStringLiteral("user"))
                  .toString(),
              QString());
}

// In a query, a bare '+' decodes to a space, while "%2B" decodes to '+' and "%40" to '@'.
TEST_F(ErrorReportSink, PlusInTheQueryIsASpaceAndAnEscapedPlusIsAPlus)
{
    ASSERT_EQ(get("/Fenwray/cs/senderror.aspx?errorSubject=Error+in+Orvane&errorMsg=1%2B1+%3D+2"
                  "&mailFormat=HTML&user=a%2Bb%40example.com")
                  ->status,
              200);
    const QDir reports(statePath(QStringLiteral("error-reports")));
    // value(0) yields an empty name instead of indexing past the end when no report was written.
    QFile file(reports.filePath(reports.entryList(QDir::Files).value(0)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray fields = QJsonDocument::fromJson(file.readAll())
                                  .object()
                                  .value(QStringLiteral("fields"))
                                  .toArray();
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[0].toObject().value(QStringLiteral("value")).toString(),
              QStringLiteral("Error in Orvane"));
    EXPECT_EQ(fields[1].toObject().value(QStringLiteral("value")).toString(),
              QStringLiteral("1+1 = 2"));
    EXPECT_EQ(fields[3].toObject().value(QStringLiteral("value")).toString(),
              QStringLiteral("a+b@example.com"));
    EXPECT_EQ(logEntries()
                  .back()
                  .value(QStringLiteral("fields"))
                  .toObject()
                  .value(QStringLiteral("errorSubject"))
                  .toString(),
              QStringLiteral("Error in Orvane"));
}

} // namespace
