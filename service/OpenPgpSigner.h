#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Signs text with an OpenPGP secret key through gpg, in a keyring of its own that lives only for
// the call: nothing is added to the user's keyring and no agent is left running.
class OpenPgpSigner
{
public:
    // keyFile: an ASCII-armoured secret key without a passphrase, as
    // `gpg --armor --export-secret-keys` writes it.
    explicit OpenPgpSigner(QString keyFile);

    // The text signed inline ("-----BEGIN PGP SIGNED MESSAGE-----"), as apt reads an
    // InRelease file; nothing, with error set, when gpg cannot take the key or sign.
    std::optional<QByteArray> clearSign(const QByteArray &text, QString &error) const;

private:
    QString m_keyFile;
};
