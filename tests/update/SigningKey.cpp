/*
 * Wraps an OpenSSL Ed25519 key generated fresh for each object and freed through the Free deleter.
 * publicKey exports the raw public half in base64.
 */
#include "SigningKey.h"

#include <openssl/evp.h>

void SigningKey::Free::operator()(evp_pkey_st *key) const
{
    EVP_PKEY_free(key);
}

SigningKey::SigningKey()
    : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"))
{
}

SigningKey::~SigningKey() = default;

QByteArray SigningKey::publicKey() const
{
    unsigned char raw[32];
    std::size_t length = sizeof raw;
    EVP_PKEY_get_raw_public_key(m_key.get(), raw, &length);
    return QByteArray(reinterpret_cast<const char *>(raw), int(length)).toBase64();
}

QByteArray SigningKey::signLine(const QByteArray &line) const
{
    return line + "||" + signatureBase64(line);
}

QByteArray SigningKey::signatureBase64(const QByteArray &message) const
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    unsigned char signature[64];
    std::size_t length = sizeof signature;
    // No digest is passed because Ed25519 signs the whole message in one EVP_DigestSign call.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key.get());
    EVP_DigestSign(context, signature, &length,
                   reinterpret_cast<const unsigned char *>(message.constData()),
                   std::size_t(message.size()));
    EVP_MD_CTX_free(context);
    return QByteArray(reinterpret_cast<const char *>(signature), int(length)).toBase64();
}
