#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Where the installer is fetched from and the HTTP/1.0 request that asks for it.
struct InstallerAddress
{
    QString host;
    quint16 port = 80;
    // Starts with "/".
    QString path;

    // Only "http://host[:port][/path]" addresses; nothing for any other form.
    static std::optional<InstallerAddress> parse(const QString &url);
};

// The request's five lines, each ended by CR LF, then an empty line; one byte per character.
QByteArray installerRequest(const InstallerAddress &address);
