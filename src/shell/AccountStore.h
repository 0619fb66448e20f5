#pragma once

#include "shell/UserAccount.h"

#include <optional>

class CredentialStore;
class ErrorTrap;
class MessageBox;
class SettingsStore;

// The "User Settings" section and the subscriber's password. The password lives in the system
// keychain only; when no keychain can be reached it is kept in memory for this run.
class AccountStore
{
public:
    AccountStore(SettingsStore &settings, CredentialStore &credentials, MessageBox &messages,
                 ErrorTrap &trap);

    // True while no account has been stored; a failing store is reported and gives false.
    bool IsFirstRun();

    // The four account values with the main window's defaults.
    UserAccount readAccount();
    // Only the two names, as the splash window shows them.
    void readNames(UserAccount &account) const;
    // The five keys, in order; the password goes to the keychain.
    void writeAccount(const UserAccount &entered);

private:
    QString readPassword();
    void keepForThisRun(const QString &password);
    void moveClearTextPassword();

    SettingsStore &m_settings;
    CredentialStore &m_credentials;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
    std::optional<QString> m_passwordThisRun;
    bool m_toldNoKeychain = false;
};
