#pragma once

#include <array>
#include <string>

namespace qv3 {

// One rewrite of a PDF token: every two-digit group becomes one capital letter.
struct DigitReplacement
{
    const char *digits;
    char letter;
};

// The ten rewrites of a PDF token, applied in this order, each to the result of the one before.
// Client and service share this table; tokens are lowercase hexadecimal, so no letter of the
// table occurs in a token before the rewrite and each rewrite can be undone exactly.
inline constexpr std::array<DigitReplacement, 10> PdfDigitTable = {{
    {"73", 'K'},
    {"18", 'R'},
    {"42", 'M'},
    {"05", 'T'},
    {"96", 'W'},
    {"31", 'H'},
    {"60", 'P'},
    {"27", 'X'},
    {"84", 'N'},
    {"59", 'Q'},
}};

// Applies the table: each group is replaced wherever it occurs, from left to right.
std::string applyPdfDigitTable(std::string token);
// The exact inverse of applyPdfDigitTable for tokens of lowercase hexadecimal digits.
std::string undoPdfDigitTable(std::string token);

} // namespace qv3
