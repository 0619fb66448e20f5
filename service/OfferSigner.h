#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct evp_pkey_st;

// Signs version offers with an Ed25519 private key: the signature, in base64, is the version
// line's fourth field.
class OfferSigner
{
public:
    // The key in a PEM file, as `openssl genpkey -algorithm ed25519` writes it; nothing, with
    // error set, when the file holds no Ed25519 private key.
    static std::unique_ptr<OfferSigner> fromKeyFile(const QString &path, QString &error);
    // A key made now, which no build of the program trusts.
    static std::unique_ptr<OfferSigner> foreign();

    ~OfferSigner();

    QByteArray signatureBase64(const QByteArray &message) const;

private:
    struct Free
    {
        void operator()(evp_pkey_st *key) const;
    };
    explicit OfferSigner(evp_pkey_st *key);

    std::unique_ptr<evp_pkey_st, Free> m_key;
};
