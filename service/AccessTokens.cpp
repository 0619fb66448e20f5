/*
 * Reads the two kinds of tokens the service receives. Page tokens decrypt straight to credentials.
 * PDF tokens first have the digit-table rewrite undone, and they carry an address and password
 * joined by "||" in the first text, plus a second text.
 */
#include "AccessTokens.h"

#include "qv3/PdfDigitTable.h"

AccessTokens::AccessTokens(const qv3::TokenKey &key)
    : m_cipher(key)
{
}

std::optional<AccessTokens::Credentials> AccessTokens::readPageToken(const std::string &token) const
{
    const auto texts = m_cipher.decrypt(token);
    if (!texts)
        return std::nullopt;
    return Credentials {texts->first, texts->second};
}

std::optional<AccessTokens::PdfAccess> AccessTokens::readPdfToken(const std::string &token) const
{
    const auto texts = m_cipher.decrypt(qv3::undoPdfDigitTable(token));
    if (!texts)
        return std::nullopt;
    // An e-mail address holds no "||"; the password after it may.
    const std::size_t separator = texts->first.find("||");
    if (separator == std::string::npos)
        return std::nullopt;
    return PdfAccess {{texts->first.substr(0, separator), texts->first.substr(separator + 2)},
                      texts->second};
}
