#pragma once

#include <QString>

// The subscriber's account as the program uses it in memory.
struct UserAccount
{
    QString FirstName;
    QString LastName;
    QString EmailAddress;
    QString Password;
};

// A password equal to this word (after trimming) counts as no password being stored.
inline constexpr char PasswordPlaceholder[] = "NoPasswordStored";
