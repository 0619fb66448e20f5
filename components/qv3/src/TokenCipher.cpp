/*
 * Turns two texts into a token and back with AES-256-GCM under the shared key. A token is
 * lowercase hex of a 12-byte nonce, the ciphertext and a 16-byte tag. The plaintext is the two
 * texts joined by one NUL, and a fixed label is authenticated as associated data with every token.
 * decrypt yields nothing for any token that fails the length, hex, authentication or separator
 * checks.
 */
#include "qv3/TokenCipher.h"

#include "qv3/HexDigit.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace qv3 {

namespace {

// Each token gets a fresh random nonce of this size, and the GCM nonce length is set to it before
// the key and nonce are given.
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
// Binds every token to this form, so a later form can never be mistaken for it.
constexpr unsigned char AssociatedData[] = {'Q', 'V', '3', '-', 't', 'o', 'k', 'e', 'n', '-', '1'};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext()
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::runtime_error("the cipher could not be set up");
    return context;
}

// For example, the bytes {0x0a, 0xff} give "0aff".
std::string toHex(const std::vector<unsigned char> &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

// Only the lowercase digits that encrypt writes are taken.
bool fromHex(std::string_view text, std::vector<unsigned char> &bytes)
{
    if (text.size() % 2 != 0)
        return false;
    // On a bad digit the vector holds a partial result, but the caller drops it on false.
    bytes.resize(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexDigitValue(text[2 * i], HexCase::LowerOnly);
        const int low = hexDigitValue(text[2 * i + 1], HexCase::LowerOnly);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

} // namespace

std::string TokenCipher::encrypt(const std::string &first, const std::string &second) const
{
    // NUL is the separator, so a text holding one could not be split back into the same two texts.
    if (first.find('\0') != std::string::npos || second.find('\0') != std::string::npos)
        throw std::invalid_argument("a token text must not hold a NUL character");
    std::string plain = first;
    plain += '\0';
    plain += second;

    // GCM ciphertext is as long as the plaintext. For "a" and "b" the plaintext is 3 bytes, so the
    // output is 12 + 3 + 16 = 31 bytes, or 62 hex digits.
    std::vector<unsigned char> out(NonceSize + plain.size() + TagSize);
    if (RAND_bytes(out.data(), NonceSize) != 1)
        throw std::runtime_error("the system's random source failed");

    CipherContext context = newContext();
    int length = 0;
    // The steps must run in this order: choose the cipher, set the nonce length, then give the key
    // and nonce (the first bytes of out). The update with no output buffer feeds the associated
    // data. Final must run before the tag can be read, and the tag is written right after the
    // ciphertext.
    const bool ok
        = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
        && EVP_EncryptInit_ex(context.get(), nullptr, nullptr, m_key.bytes().data(), out.data())
            == 1
        && EVP_EncryptUpdate(context.get(), nullptr, &length, AssociatedData,
                             sizeof AssociatedData)
            == 1
        && EVP_EncryptUpdate(context.get(), out.data() + NonceSize, &length,
                             reinterpret_cast<const unsigned char *>(plain.data()),
                             static_cast<int>(plain.size()))
            == 1
        && EVP_EncryptFinal_ex(context.get(), out.data() + NonceSize + length, &length) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize,
                               out.data() + NonceSize + plain.size())
            == 1;
    if (!ok)
        throw std::runtime_error("the token could not be encrypted");
    return toHex(out);
}

std::optional<TokenTexts> TokenCipher::decrypt(std::string_view token) const
{
    std::vector<unsigned char> bytes;
    // The length cap applies before any hex decoding. The 28-byte minimum rejects any token
    // shorter than 56 digits.
    if (token.size() > MaxTokenLength || !fromHex(token, bytes)
        || bytes.size() < NonceSize + TagSize)
        return std::nullopt;

    const std::size_t cipherSize = bytes.size() - NonceSize - TagSize;
    // The extra byte keeps the buffer non-empty even when cipherSize is zero.
    std::vector<unsigned char> plain(cipherSize + 1);
    unsigned char *tag = bytes.data() + NonceSize + cipherSize;

    CipherContext context = newContext();
    int length = 0;
    int finalLength = 0;
    // The expected tag is set before the final call, and that call fails when the tag does not
    // match, so nothing from a forged or altered token is used.
    const bool ok
        = EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr, m_key.bytes().data(), bytes.data())
            == 1
        && EVP_DecryptUpdate(context.get(), nullptr, &length, AssociatedData,
                             sizeof AssociatedData)
            == 1
        && EVP_DecryptUpdate(context.get(), plain.data(), &length, bytes.data() + NonceSize,
                             static_cast<int>(cipherSize))
            == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag) == 1
        && EVP_DecryptFinal_ex(context.get(), plain.data() + length, &finalLength) == 1;
    if (!ok)
        return std::nullopt;

    const std::string text(reinterpret_cast<const char *>(plain.data()), cipherSize);
    const std::size_t separator = text.find('\0');
    // Exactly one NUL is required, which matches encrypt's refusal of NULs inside either text.
    if (separator == std::string::npos || text.find('\0', separator + 1) != std::string::npos)
        return std::nullopt;
    return TokenTexts {text.substr(0, separator), text.substr(separator + 1)};
}

} // namespace qv3
