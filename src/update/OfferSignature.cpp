/*
 * Checks an offer line's Ed25519 signature against a list of trusted public keys using OpenSSL.
 * Base64 decoding aborts on any bad character. The message signed is the line up to its third
 * "||"; the rest must be one base64 signature of exactly 64 bytes. The first key that verifies is
 * enough.
 */
#include "update/OfferSignature.h"

#include <memory>
#include <openssl/evp.h>
#include <optional>

namespace {

constexpr qsizetype keySize = 32;
constexpr qsizetype signatureSize = 64;

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct ContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

// An invalid base64 character rejects the value instead of being skipped.
std::optional<QByteArray> strictBase64(const QByteArray &text)
{
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded;
}

bool verifiesWith(const QByteArray &message, const QByteArray &signature, const QByteArray &keyText)
{
    // A key that is not valid base64 or not 32 bytes is skipped, and the next trusted key is
    // tried.
    const std::optional<QByteArray> raw = strictBase64(keyText.trimmed());
    if (!raw || raw->size() != keySize)
        return false;
    const std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(raw->constData()),
        std::size_t(raw->size())));
    const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    // Ed25519 takes no separate digest, so the digest type is null and verification is one call
    // over the whole message.
    if (!key || !context
        || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char *>(signature.constData()),
                            std::size_t(signature.size()),
                            reinterpret_cast<const unsigned char *>(message.constData()),
                            std::size_t(message.size()))
        == 1;
}

} // namespace

bool OfferSignature::verifies(const QByteArray &line, const QList<QByteArray> &trustedKeys)
{
    qsizetype thirdSeparator = -1;
    // Each search starts just past the last separator. For "a||b||c||SIG", the separators are
    // found at 1, 4 and 7, so the message is "a||b||c" and the field is "SIG".
    for (int i = 0; i < 3; ++i) {
        thirdSeparator = line.indexOf("||", thirdSeparator < 0 ? 0 : thirdSeparator + 2);
        if (thirdSeparator < 0)
            return false;
    }
    const QByteArray signatureField = line.mid(thirdSeparator + 2);
    // A fifth field makes the line invalid.
    if (signatureField.contains("||"))
        return false;
    const std::optional<QByteArray> signature = strictBase64(signatureField.trimmed());
    if (!signature || signature->size() != signatureSize)
        return false;
    const QByteArray message = line.left(thirdSeparator);
    // Each trusted key is tried in turn.
    for (const QByteArray &key : trustedKeys) {
        if (verifiesWith(message, *signature, key))
            return true;
    }
    return false;
}
