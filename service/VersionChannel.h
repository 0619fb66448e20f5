#pragma once

#include "OfferSigner.h"
#include "ServedFile.h"

#include <QString>

#include <mutex>
#include <optional>

// The version the service offers and its installer. The version file's one line is
// "version||installer URL||SHA-256 of the installer||signature", the signature made over the
// first three fields with the publisher's key; the installer is a small shell program that, when
// started, writes a marker file beside itself (its own name followed by ".ran").
class VersionChannel
{
public:
    // How an offer is signed: with the publisher's key, with a key of the service's own that no
    // program trusts, or not at all (the line then has three fields).
    enum class Signing { Publisher, Foreign, None };

    // installerSize, when larger than the script, pads the installer to that many bytes.
    // Without a publisher's key, offers are unsigned.
    VersionChannel(const QString &version, const QString &installerUrl, qint64 installerSize = 0,
                   std::unique_ptr<OfferSigner> publisher = nullptr);

    // Digits separated by dots, e.g. "1.10.1001".
    static bool isValidVersion(const QString &version);
    // The version with its last number raised by one.
    static QString nextVersion(const QString &version);

    QString version();
    ServedFile versionFile();
    QByteArray installer();
    // Offers a new version; false when the text is not a valid version, or when the publisher's
    // signature is asked for and the service has no publisher's key.
    bool publish(const QString &version, Signing signing = Signing::Publisher);

private:
    void build();

    std::mutex m_mutex;
    const QString m_installerUrl;
    const qint64 m_installerSize;
    const std::unique_ptr<OfferSigner> m_publisher;
    const std::unique_ptr<OfferSigner> m_foreign = OfferSigner::foreign();
    QString m_version;
    Signing m_signing;
    QByteArray m_installer;
    ServedFile m_versionFile;
};
