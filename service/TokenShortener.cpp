#include "TokenShortener.h"

#include "qv3/HexDigit.h"

#include <cctype>
#include <cstring>
#include <functional>

namespace {

// The character that a "%XX" escape at the position stands for, or -1 when there is none.
int escapedAt(const std::string &text, std::size_t position)
{
    if (position + 2 >= text.size() || text[position] != '%')
        return -1;
    const int high = qv3::hexDigitValue(text[position + 1]);
    const int low = qv3::hexDigitValue(text[position + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The length of the character at the position, plain or escaped, when it is one of these.
std::size_t characterAt(const std::string &text, std::size_t position, const char *choices)
{
    if (position >= text.size())
        return 0;
    const int escaped = escapedAt(text, position);
    if (escaped > 0 && std::strchr(choices, escaped))
        return 3;
    return text[position] != '\0' && text[position] != '%' && std::strchr(choices, text[position])
        ? 1
        : 0;
}

bool isNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'
        || c == '~';
}

// Whether a name may start at the position: at the start of the text or after a character
// that a name cannot hold, plain or escaped.
bool startsName(const std::string &text, std::size_t position)
{
    return position == 0 || !isNameCharacter(text[position - 1])
        || (position >= 3 && escapedAt(text, position - 3) >= 0);
}

const char *const ValueEnds = "&;#\"'<>, \t\r\n";

// Calls found with the start and end of each token's value.
void forEachToken(const std::string &text,
                  const std::function<void(std::size_t, std::size_t)> &found)
{
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t name = startsName(text, position) ? characterAt(text, position, "eE") : 0;
        const std::size_t equals = name ? characterAt(text, position + name, "=") : 0;
        if (!equals) {
            ++position;
            continue;
        }
        const std::size_t start = position + name + equals;
        std::size_t end = start;
        while (end < text.size() && !characterAt(text, end, ValueEnds))
            ++end;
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
