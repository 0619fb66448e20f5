#pragma once

#include "shell/UserAccount.h"

#include <functional>

class AccountStore;
class MessageBox;

// Saving the account entered in the Register and UserSettings dialogs.
class AccountSaver
{
public:
    enum class PasswordRule { Optional, Required };
    using Finished = std::function<void(bool saved)>;

    // `account` is the program's account, which a save replaces; it must outlive the save.
    AccountSaver(AccountStore &store, MessageBox &messages, UserAccount &account);

    // At least one "@" and one "." anywhere in the address.
    static bool emailAcceptable(const QString &email);

    // Checks the entry; false when it was refused and nothing was stored. Otherwise stores it
    // and, once everything is stored, reads it back into the program's account; `finished` then
    // runs with true, or with false when storing failed (reported under `routineTag`). It may
    // run before this call returns.
    bool save(const UserAccount &entered, PasswordRule rule, const QString &routineTag,
              Finished finished);

private:
    AccountStore &m_store;
    MessageBox &m_messages;
    UserAccount &m_account;
};
