#pragma once

namespace qv3 {

enum class HexCase { Any, LowerOnly };

// The value of one hexadecimal digit, or -1 for any other character.
constexpr int hexDigitValue(char c, HexCase letters = HexCase::Any)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (letters == HexCase::Any && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace qv3
