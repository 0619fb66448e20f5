#include "TokenShortener.h"

#include "qv3/HexDigit.h"

#include <cctype>
#include <cstring>
#include <functional>

namespace {

// A character of the text and the length of its spelling.
struct Character
{
    int value;
    std::size_t length;
};

// The value of the two hexadecimal digits at the position, or -1.
int hexPairAt(const std::string &text, std::size_t position)
{
    if (position + 1 >= text.size())
        return -1;
    const int high = qv3::hexDigitValue(text[position]);
    const int low = qv3::hexDigitValue(text[position + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The character at the position as it reads once every escape is undone: plain, "%XX", or
// escaped again and again ("%253D" is "%3D" escaped, so "=").
Character characterAt(const std::string &text, std::size_t position)
{
    if (text[position] != '%')
        return { static_cast<unsigned char>(text[position]), 1 };
    std::size_t digits = position + 1;
    while (true) {
        const int value = hexPairAt(text, digits);
        if (value < 0)
            return { '%', 1 };
        // An escaped "%" that starts another escape with the digits after it.
        if (value == '%' && hexPairAt(text, digits + 2) >= 0) {
            digits += 2;
            continue;
        }
        return { value, digits + 2 - position };
    }
}

bool isNameCharacter(int c)
{
    return (c < 128 && std::isalnum(c)) || c == '_' || c == '-' || c == '.' || c == '~';
}

bool endsValue(int c)
{
    return c > 0 && c < 128 && std::strchr("&;#\"'<>, \t\r\n", c);
}

// Calls found with the start and end of each token's value.
void forEachToken(const std::string &text,
                  const std::function<void(std::size_t, std::size_t)> &found)
{
    std::size_t position = 0;
    bool withinName = false;
    while (position < text.size()) {
        const Character name = characterAt(text, position);
        const std::size_t afterName = position + name.length;
        const Character equals
            = afterName < text.size() ? characterAt(text, afterName) : Character { -1, 0 };
        if (withinName || (name.value != 'e' && name.value != 'E') || equals.value != '=') {
            withinName = isNameCharacter(name.value);
            position = afterName;
            continue;
        }
        const std::size_t start = afterName + equals.length;
        std::size_t end = start;
        while (end < text.size() && !endsValue(characterAt(text, end).value))
            end += characterAt(text, end).length;
        found(start, end);
        position = end;
    }
}

} // namespace

std::string TokenShortener::shortenTokens(const std::string &text, std::size_t keep)
{
    std::string out;
    std::size_t copied = 0;
    forEachToken(text, [&](std::size_t start, std::size_t end) {
        out.append(text, copied, start - copied);
        out.append(text, start, std::min(keep, end - start));
        copied = end;
    });
    return out.append(text, copied, std::string::npos);
}

bool TokenShortener::carriesToken(const std::string &text)
{
    bool carries = false;
    forEachToken(text, [&](std::size_t start, std::size_t end) { carries |= end > start; });
    return carries;
}
