#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Where the installer is fetched from and the HTTP/1.0 request that asks for it.
struct InstallerAddress
{
    QString host;
    quint16 port = 80;
    // Fetched over TLS: the address begins "https://".
    bool encrypted = false;
    // Starts with "/".
    QString path;

    // Only "http://host[:port][/path]" and "https://host[:port][/path]" addresses; nothing for
    // any other form.
    static std::optional<InstallerAddress> parse(const QString &url);

    // The host as the "Host:" line names it: with ":port" when the port is not the scheme's own.
    QByteArray authority() const;
};

// The request's five lines, each ended by CR LF, then an empty line; one byte per character.
QByteArray installerRequest(const InstallerAddress &address);
