#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The first line of the service's version file, as kept in "V.DMF": the offered version, the
// installer's address, the installer's SHA-256 in hexadecimal and the publisher's signature
// over those three, separated by "||".
struct VersionOffer
{
    QString version;
    QString installerUrl;
    QString sha256;
    // The line as it stands, without its line end: what the signature is checked against.
    QByteArray line;

    static VersionOffer fromFileContent(const QByteArray &content);

    // Whether the publisher signed this offer with the private half of one of the keys.
    bool isSignedBy(const QList<QByteArray> &trustedKeys) const;
};
