/*
 * Builds the error-report address by appending a hand-built, percent-encoded query string to the
 * encoded sink address.
 */
#include "errorreport/ErrorReportAddress.h"

namespace {

// Encodes the value as UTF-8 and leaves only unreserved characters as they are, so "a&b c" becomes
// "a%26b%20c".
QByteArray encoded(const QString &value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

QUrl BuildErrorReportUrl(const QString &sinkAddress, const QString &routineTag,
                         const QString &htmlMessage, const QString &emailAddress)
{
    const QString subject = QStringLiteral("ATTENTION! Orvane Error Found: ") + routineTag;
    const QByteArray address = QUrl(sinkAddress).toEncoded() + "?errorSubject=" + encoded(subject)
        + "&errorMsg=" + encoded(htmlMessage) + "&mailFormat=HTML&user=" + encoded(emailAddress);
    // With StrictMode, a malformed address gives an invalid QUrl instead of a repaired one.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}
