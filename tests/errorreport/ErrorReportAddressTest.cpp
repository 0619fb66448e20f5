/*
 * Tests that BuildErrorReportUrl places the subject, message, mail format and user as four query
 * fields on the error sink address. The values are percent-encoded so that a server splitting at
 * "&" and "=" and then decoding gets each value back exactly. decodedFields plays that server. The
 * tests compare the exact encoded bytes, the decoded field list, and the case of an empty email.
 */
#include "errorreport/ErrorReportAddress.h"

#include "catalogue/ServiceAddresses.h"

#include <QList>
#include <QPair>
#include <gtest/gtest.h>

namespace {

using Fields = QList<QPair<QString, QString>>;

// The error sink address derived from a local base; every test builds its address on it.
const QString sink = ServiceAddresses(QStringLiteral("http://127.0.0.1:8750")).errorReportSink();

// The query's fields as a web server reads them: split at "&" and "=", then percent-decoded.
Fields decodedFields(const QUrl &address)
{
    Fields fields;
    // FullyEncoded keeps escaped "&" and "=" as %26 and %3D, so the raw split only cuts at real
    // separators and decoding comes after it.
    const QList<QByteArray> pairs = address.query(QUrl::FullyEncoded).toLatin1().split('&');
    for (const QByteArray &pair : pairs) {
        const qsizetype equals = pair.indexOf('=');
        fields.append({ QString::fromLatin1(pair.left(equals)),
                        QUrl::fromPercentEncoding(pair.mid(equals + 1)) });
    }
    return fields;
}

TEST(BuildErrorReportUrl, PutsTheFourFieldsInOrderOnTheErrorSink)
{
    const QUrl address = BuildErrorReportUrl(sink, QStringLiteral("ReadIn7DayMenu"),
                                             QStringLiteral("<font face=arial>a<br>b</font>"),
                                             QStringLiteral("jane@example.com"));

    // The exact bytes fix the field order and show that "!", space, ":", "<", "=", "/" and "@" all
    // leave as percent escapes.
    EXPECT_EQ(address.toEncoded(),
              QByteArray("http://127.0.0.1:8750/Fenwray/cs/senderror.aspx"
                         "?errorSubject=ATTENTION%21%20Orvane%20Error%20Found%3A%20ReadIn7DayMenu"
                         "&errorMsg=%3Cfont%20face%3Darial%3Ea%3Cbr%3Eb%3C%2Ffont%3E"
                         "&mailFormat=HTML&user=jane%40example.com"));
}

TEST(BuildErrorReportUrl, CarriesEveryCharacterOfTheValuesIntact)
{
    // The message mixes "&", "#", "%", "+", "=", non-Latin text and a lone CR and a lone LF, each
    // of which a careless query would cut or change.
    const QString message = QStringLiteral("<font face=arial>Path: C:\\A & B #2 100% a+b=c"
                                           "<br>Größe: 日本 ; / ? lone\rcr lone\nlf</font>");
    const QString email = QStringLiteral("jörg+reports@example.com");
    const QUrl address
        = BuildErrorReportUrl(sink, QStringLiteral("Tag&with#odd=chars"), message, email);

    const Fields expected = {
        { QStringLiteral("errorSubject"),
          QStringLiteral("ATTENTION! Orvane Error Found: Tag&with#odd=chars") },
        { QStringLiteral("errorMsg"), message },
        { QStringLiteral("mailFormat"), QStringLiteral("HTML") },
        { QStringLiteral("user"), email },
    };
    EXPECT_EQ(decodedFields(address), expected);
    // An unescaped "#" would begin a fragment, so a null fragment shows that the whole query
    // reached the server.
    EXPECT_TRUE(address.fragment().isNull()) << "a \"#\" cut the address short";
    const QByteArray query = address.query(QUrl::FullyEncoded).toLatin1();
    // Form decoders commonly read "+" as a space, so a raw "+" or space in the query could come
    // back altered.
    EXPECT_FALSE(query.contains('+') || query.contains(' '))
        << "a server could read these as spaces: " << query.constData();
}

TEST(BuildErrorReportUrl, AnEmptyAddressLeavesTheUserFieldEmpty)
{
    const QUrl address
        = BuildErrorReportUrl(sink, QStringLiteral("Tag"), QStringLiteral("x"), QString());
    // An empty QString still writes "user=" as the last field, with nothing after the "=".
    EXPECT_TRUE(address.toEncoded().endsWith("&mailFormat=HTML&user="));
}

} // namespace
