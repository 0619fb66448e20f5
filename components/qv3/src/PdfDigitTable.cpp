#include "qv3/PdfDigitTable.h"

namespace qv3 {

namespace {

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        position += to.size();
    }
}

} // namespace

std::string applyPdfDigitTable(std::string token)
{
    for (const DigitReplacement &replacement : PdfDigitTable)
        replaceAll(token, replacement.digits, std::string(1, replacement.letter));
    return token;
}

std::string undoPdfDigitTable(std::string token)
{
    // A letter can only have come from its own rewrite, so undoing the rewrites in reverse
    // order gives back the text before each one.
    for (auto it = PdfDigitTable.rbegin(); it != PdfDigitTable.rend(); ++it)
        replaceAll(token, std::string(1, it->letter), it->digits);
    return token;
}

} // namespace qv3
