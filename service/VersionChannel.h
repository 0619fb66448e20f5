#pragma once

#include "ServedFile.h"

#include <QString>

#include <mutex>
#include <optional>

// The version the service offers and its installer. The version file's one line is
// "version||installer URL||SHA-256 of the installer"; the installer is a small shell program
// that, when started, writes a marker file beside itself (its own name followed by ".ran").
class VersionChannel
{
public:
    // installerSize, when larger than the script, pads the installer to that many bytes.
    VersionChannel(const QString &version, const QString &installerUrl, qint64 installerSize = 0);

    // Digits separated by dots, e.g. "1.10.1001".
    static bool isValidVersion(const QString &version);
    // The version with its last number raised by one.
    static QString nextVersion(const QString &version);

    QString version();
    ServedFile versionFile();
    QByteArray installer();
    // Offers a new version; false when the text is not a valid version.
    bool publish(const QString &version);

private:
    void build();

    std::mutex m_mutex;
    const QString m_installerUrl;
    const qint64 m_installerSize;
    QString m_version;
    QByteArray m_installer;
    ServedFile m_versionFile;
};
