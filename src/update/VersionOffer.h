#pragma once

#include <QByteArray>
#include <QString>

// The first line of the service's version file, as kept in "V.DMF": the offered version, the
// installer's address and, when the service gives it, the installer's SHA-256 in hexadecimal,
// separated by "||".
struct VersionOffer
{
    QString version;
    QString installerUrl;
    // Empty when the line names no digest.
    QString sha256;

    static VersionOffer fromFileContent(const QByteArray &content);
};
