/*
 * Parses the shared key from 64 hex digits. A key file is read whole, its trailing line breaks are
 * removed, and the rest must be exactly those digits.
 */
#include "qv3/TokenKey.h"

#include "qv3/HexDigit.h"

#include <fstream>
#include <sstream>

namespace qv3 {

std::optional<TokenKey> TokenKey::fromHex(const std::string &text)
{
    if (text.size() != 2 * Size)
        return std::nullopt;
    Bytes bytes {};
    for (std::size_t i = 0; i < Size; ++i) {
        const int high = hexDigitValue(text[2 * i]);
        const int low = hexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For example, the digits "a3" give 10 * 16 + 3 = 163.
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return TokenKey(bytes);
}

std::optional<TokenKey> TokenKey::readFile(const std::filesystem::path &path, std::string &error)
{
    // Read in binary so no line-ending translation happens before the trailing breaks are
    // stripped.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the key file " + path.u8string();
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    // Strips any run of trailing '\n' and '\r', so "\r\n" endings and a final blank line both
    // pass. Any other whitespace makes the key invalid.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    auto key = fromHex(text);
    if (!key)
        error = "the key file " + path.u8string() + " does not hold 64 hexadecimal digits";
    return key;
}

} // namespace qv3
