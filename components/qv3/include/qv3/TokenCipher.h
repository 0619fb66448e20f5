#pragma once

#include "qv3/TokenKey.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv3 {

// The two texts a token carries.
struct TokenTexts
{
    std::string first;
    std::string second;
};

// AES-256-GCM over the two texts joined by a NUL character, which neither text may hold.
// A token is the lowercase hexadecimal of a fresh 96-bit nonce, the ciphertext and the
// 128-bit tag.
class TokenCipher
{
public:
    explicit TokenCipher(const TokenKey &key) : m_key(key) { }

    // Throws std::invalid_argument when a text holds a NUL character, std::runtime_error when
    // the system's random source or the cipher fails.
    std::string encrypt(const std::string &first, const std::string &second) const;
    // Nothing unless the token was made with this key and is intact.
    std::optional<TokenTexts> decrypt(std::string_view token) const;

    // Longest token decrypt looks at: tokens carry two short texts.
    static constexpr std::size_t MaxTokenLength = 16384;

private:
    TokenKey m_key;
};

} // namespace qv3
