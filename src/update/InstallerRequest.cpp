/*
 * Turns an offer's URL into a host, port, TLS flag and path, and builds the HTTP/1.0 GET request
 * from them. The authority serves as both the Host and Referer values.
 */
#include "update/InstallerRequest.h"

#include <QUrl>

std::optional<InstallerAddress> InstallerAddress::parse(const QString &url)
{
    const QString text = url.trimmed();
    const bool encrypted = text.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
    if (!encrypted && !text.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive))
        return std::nullopt;
    const QUrl parsed(text, QUrl::StrictMode);
    // Addresses with a user name or password are refused, as are those without a host.
    if (!parsed.isValid() || parsed.host().isEmpty() || !parsed.userInfo().isEmpty())
        return std::nullopt;
    // Without an explicit port, the scheme's default applies: 443 for https, 80 for http.
    const int port = parsed.port(encrypted ? 443 : 80);
    if (port <= 0 || port > 65535)
        return std::nullopt;
    InstallerAddress address;
    address.host = parsed.host();
    address.port = quint16(port);
    address.encrypted = encrypted;
    // Only scheme, authority and fragment are stripped, so the query stays on the path.
    address.path = QString::fromLatin1(
        parsed.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment));
    if (address.path.isEmpty())
        address.path = QStringLiteral("/");
    return address;
}

QByteArray InstallerAddress::authority() const
{
    // A host containing ':' is an IPv6 address and is bracketed, as in "[::1]".
    QByteArray text
        = host.contains(QLatin1Char(':')) ? "[" + host.toLatin1() + "]" : host.toLatin1();
    // Only a non-default port is added. For example, https on 8443 gives "host:8443", while https
    // on 443 gives "host".
    if (port != (encrypted ? 443 : 80))
        text += ':' + QByteArray::number(port);
    return text;
}

QByteArray installerRequest(const InstallerAddress &address)
{
    const QByteArray host = address.authority();
    QByteArray request;
    request += "GET " + address.path.toLatin1() + " HTTP/1.0\r\n";
    request += "Accept: *.*, */*\r\n";
    request += "User-Agent: Pelbrin Software Downloader\r\n";
    // The Referer line repeats the same authority as the Host line.
    request += "Referer: " + host + "\r\n";
    request += "Host: " + host + "\r\n";
    request += "\r\n";
    return request;
}
