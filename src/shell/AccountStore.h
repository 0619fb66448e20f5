#pragma once

#include "shell/UserAccount.h"

#include <functional>
#include <optional>

class CredentialStore;
class ErrorTrap;
class MessageBox;
class SettingsStore;

// The "User Settings" section and the subscriber's password. The password lives in the system
// keychain only; when no keychain can be reached it is kept in memory for this run. The keychain
// may take its time (its own prompts wait for the user), so the password arrives when it answers.
class AccountStore
{
public:
    AccountStore(SettingsStore &settings, CredentialStore &credentials, MessageBox &messages,
                 ErrorTrap &trap);

    // True while no account has been stored; a store that fails or cannot be read is reported
    // and gives false, so that nothing is written over it as on a first run.
    bool IsFirstRun();

    // The names and the e-mail address with the main window's defaults, at once; the password
    // once the keychain answers, the placeholder until then. When a registered account turns
    // out to have no password, `passwordMissing` runs. `account` must outlive the answer.
    void loadAccount(UserAccount &account, std::function<void()> passwordMissing = {});
    // Only the two names, as the splash window shows them.
    void readNames(UserAccount &account) const;
    // The names and the e-mail address, with the main window's defaults.
    void readDetails(UserAccount &account) const;
    // The five keys, in order, the password to the keychain; `finished` runs once all are
    // written (true), or once writing failed (false), which was then reported under
    // `routineTag`. A password being loaded meanwhile no longer replaces the new one.
    void writeAccount(const UserAccount &entered, const QString &routineTag,
                      std::function<void(bool stored)> finished);

private:
    void keepForThisRun(const QString &password);
    std::optional<QString> moveClearTextPassword();
    void requireSync();

    SettingsStore &m_settings;
    CredentialStore &m_credentials;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
    std::optional<QString> m_passwordThisRun;
    bool m_toldNoKeychain = false;
    int m_accountWrites = 0;
};
