#pragma once

#include <string>

namespace qv3 {

// The class identifier under which the token component is registered and created.
inline constexpr const char *TokenClassId = "QV3.Token";

// The token component's one interface. An object is created for one call through
// qv3::createComponent and released after it.
class TokenComponent
{
public:
    virtual ~TokenComponent() = default;

    // Encrypts the two texts (UTF-8) into one token of lowercase hexadecimal digits that the
    // service can read back. Throws std::invalid_argument when a text holds a NUL character.
    virtual std::string GetEncryptedString(const std::string &first, const std::string &second) = 0;
};

} // namespace qv3
