/*
 * Wraps an OpenSSL Ed25519 private key, which the class owns and frees through a custom deleter.
 * fromKeyFile reads a PEM key and refuses any other key type; foreign makes a fresh key.
 * signatureBase64 signs a message in one pass and returns the signature in base64, or an empty
 * array on failure.
 */
#include "OfferSigner.h"

#include <QFile>
#include <openssl/evp.h>
#include <openssl/pem.h>

void OfferSigner::Free::operator()(evp_pkey_st *key) const
{
    EVP_PKEY_free(key);
}

OfferSigner::OfferSigner(evp_pkey_st *key)
    : m_key(key)
{
}

OfferSigner::~OfferSigner() = default;

std::unique_ptr<OfferSigner> OfferSigner::fromKeyFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the update signing key %1: %2")
                    .arg(path, file.errorString());
        return nullptr;
    }
    const QByteArray pem = file.readAll();
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    // The memory BIO reads straight from pem, which outlives it here.
    EVP_PKEY *key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    // Any other key type, such as RSA, is freed and refused with an error.
    if (!key || EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(key);
        error = QStringLiteral("%1 holds no Ed25519 private key").arg(path);
        return nullptr;
    }
    return std::unique_ptr<OfferSigner>(new OfferSigner(key));
}

std::unique_ptr<OfferSigner> OfferSigner::foreign()
{
    return std::unique_ptr<OfferSigner>(
        new OfferSigner(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")));
}

QByteArray OfferSigner::signatureBase64(const QByteArray &message) const
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // An Ed25519 signature is always 64 bytes.
    unsigned char signature[64];
    std::size_t length = sizeof signature;
    // Ed25519 takes no separate digest, so the digest argument is null and the whole message is
    // signed in one call instead of in update steps.
    const bool signed_ = context
        && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key.get()) == 1
        && EVP_DigestSign(context, signature, &length,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          std::size_t(message.size()))
            == 1;
    EVP_MD_CTX_free(context);
    // A failure gives an empty array; the caller gets no error text.
    if (!signed_)
        return {};
    return QByteArray(reinterpret_cast<const char *>(signature), int(length)).toBase64();
}
