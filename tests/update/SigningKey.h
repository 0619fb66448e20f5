#pragma once

#include <QByteArray>
#include <memory>

struct evp_pkey_st;

// An Ed25519 key pair made for one test, to sign version offers as a publisher would.
class SigningKey
{
public:
    SigningKey();
    ~SigningKey();

    // The raw public key in base64, as the program's trusted keys hold it.
    QByteArray publicKey() const;
    // The line with "||" and its signature over the whole line appended.
    QByteArray signLine(const QByteArray &line) const;
    QByteArray signatureBase64(const QByteArray &message) const;

private:
    struct Free
    {
        void operator()(evp_pkey_st *key) const;
    };
    std::unique_ptr<evp_pkey_st, Free> m_key;
};
