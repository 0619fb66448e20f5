#pragma once

#include "qv3/TokenCipher.h"

#include <optional>
#include <string>

// Reads back the tokens the client makes with the token component: a page token carries the
// e-mail address and the password; a PDF token, rewritten by the PDF digit table, carries the
// e-mail address and password joined by "||" and the PDF's full address.
class AccessTokens
{
public:
    explicit AccessTokens(const qv3::TokenKey &key);

    struct Credentials
    {
        std::string email;
        std::string password;
    };
    struct PdfAccess
    {
        Credentials credentials;
        std::string pdfAddress;
    };

    std::optional<Credentials> readPageToken(const std::string &token) const;
    std::optional<PdfAccess> readPdfToken(const std::string &token) const;

private:
    qv3::TokenCipher m_cipher;
};
