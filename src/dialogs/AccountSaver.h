#pragma once

#include "shell/UserAccount.h"

class AccountStore;
class MessageBox;

// Saving the account entered in the Register and UserSettings dialogs.
class AccountSaver
{
public:
    enum class PasswordRule { Optional, Required };

    AccountSaver(AccountStore &store, MessageBox &messages, UserAccount &account);

    // At least one "@" and one "." anywhere in the address.
    static bool emailAcceptable(const QString &email);

    // Checks the entry, stores it and reads it back into the program's account. False when the
    // entry was refused and the dialog stays open.
    bool save(const UserAccount &entered, PasswordRule rule);

private:
    AccountStore &m_store;
    MessageBox &m_messages;
    UserAccount &m_account;
};
