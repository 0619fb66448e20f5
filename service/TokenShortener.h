#pragma once

#include <cstddef>
#include <string>

// Finds access tokens wherever a text may carry them: a parameter named "e" (either case) with
// "=" after it, starting the text or following any character that cannot be part of a longer
// name, such as "?", "&", ";", "/" or a space. Its value runs to the next "&", ";", "#", quote,
// angle bracket, comma or white space. Each of these characters may be percent-escaped, once
// or more. So "/r.asp?e=T", "x=1&E=T", "/r.asp;e=T", "http://host/r.asp%3Fe%3DT" and
// "next=%252Fr%253Fe%253DT" all carry the token T.
class TokenShortener
{
public:
    // The text with every token's value cut to its first keep characters.
    static std::string shortenTokens(const std::string &text, std::size_t keep);
    // Whether the text carries a token with a value.
    static bool carriesToken(const std::string &text);
};
