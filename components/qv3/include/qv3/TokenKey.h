#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace qv3 {

// The 256-bit key shared by the component and the service. It lives in a key file of 64
// hexadecimal digits (a trailing line break is allowed), never in the sources.
class TokenKey
{
public:
    static constexpr std::size_t Size = 32;
    using Bytes = std::array<unsigned char, Size>;

    // The key file's name beside the component's library.
    static constexpr const char *FileName = "QV3.key";

    explicit TokenKey(const Bytes &bytes) : m_bytes(bytes) { }

    // Nothing when the text is not exactly 64 hexadecimal digits.
    static std::optional<TokenKey> fromHex(const std::string &text);
    // Nothing when the file cannot be read or does not hold a key; error then says why.
    static std::optional<TokenKey> readFile(const std::filesystem::path &path, std::string &error);

    const Bytes &bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

} // namespace qv3
