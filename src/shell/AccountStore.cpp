/*
 * Keeps the account's names and e-mail address in setting keys and its password in the credential
 * store, whose answers arrive later in callbacks. loadAccount first moves a clear-text password
 * out of the settings. Failing that it uses a password kept in memory for this run, and otherwise
 * asks the keychain. writeAccount syncs the details, then writes the password, and only after the
 * keychain answers writes the registration marker. m_accountWrites lets a keychain read that began
 * before a write see that write and drop its answer. keepForThisRun is the shared fallback when
 * the keychain fails.
 */
#include "shell/AccountStore.h"

#include "platform/CredentialStore.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/RuntimeError.h"
#include "shell/SettingsKeys.h"

using namespace SettingsKeys;

namespace {

const QString credentialKey = QString::fromLatin1(PasswordCredentialKey);

} // namespace

AccountStore::AccountStore(SettingsStore &settings, CredentialStore &credentials,
                           MessageBox &messages, ErrorTrap &trap)
    : m_settings(settings)
    , m_credentials(credentials)
    , m_messages(messages)
    , m_trap(trap)
{
}

bool AccountStore::IsFirstRun()
{
    // Errors thrown inside are reported by the trap under "NoReg". An unreadable store throws
    // rather than reading as empty, which would look like a first run.
    return m_trap.trapErrors(QStringLiteral("NoReg"), [this](ErrorLine &) {
        if (!m_settings.readable())
            throw RuntimeError(ErrorNumbers::PathFileAccessError);
        // FirstReg is written only as the last step of writeAccount, so an empty value means no
        // write got that far.
        return FirstReg.read(m_settings).isEmpty();
    });
}

void AccountStore::readNames(UserAccount &account) const
{
    account.FirstName = FirstName.read(m_settings);
    account.LastName = LastName.read(m_settings);
}

void AccountStore::readDetails(UserAccount &account) const
{
    readNames(account);
    account.EmailAddress = EmailAddress.read(m_settings);
}

void AccountStore::loadAccount(UserAccount &account, std::function<void()> passwordMissing)
{
    readDetails(account);
    // A clear-text password comes first, and moving it also removes it from the settings. It is
    // returned whether or not the keychain later accepts it.
    if (const std::optional<QString> moved = moveClearTextPassword()) {
        account.Password = *moved;
        return;
    }
    // Set when a keychain write failed this run and cleared when one succeeds. Meanwhile it stands
    // in for the keychain.
    if (m_passwordThisRun) {
        account.Password = *m_passwordThisRun;
        return;
    }
    // The placeholder stays until the read's callback replaces it, which may be long after this
    // call returns.
    account.Password = QString::fromLatin1(PasswordPlaceholder);
    // If writeAccount runs before the keychain answers, the count changes and the stale answer is
    // dropped. For example, the read starts at 2 and a write makes it 3, so the callback returns
    // without touching `account`.
    const int writesBefore = m_accountWrites;
    const bool registered = !FirstReg.read(m_settings).isEmpty();
    m_credentials.read(credentialKey,
                       [this, &account, writesBefore, registered,
                        passwordMissing](const CredentialStore::ReadResult &stored) {
                           if (m_accountWrites != writesBefore)
                               return;
                           // A failed read calls passwordMissing only for an account that was
                           // registered when the read began. On a first run no password is
                           // expected.
                           if (stored.status == CredentialStore::Status::Ok)
                               account.Password = stored.secret;
                           else if (registered && passwordMissing)
                               passwordMissing();
                       });
}

void AccountStore::writeAccount(const UserAccount &entered, const QString &routineTag,
                                std::function<void(bool stored)> finished)
{
    const auto put = [this](const SettingKey &key, const QString &value) {
        key.write(m_settings, value);
    };
    // Details are written and synced before the keychain is touched. A failure is reported under
    // routineTag, and the call ends with finished(false) and no password written.
    const bool detailsStored = m_trap.trapErrors(routineTag, [&](ErrorLine &) {
        put(FirstName, entered.FirstName);
        put(LastName, entered.LastName);
        put(EmailAddress, entered.EmailAddress);
        requireSync();
        return true;
    });
    if (!detailsStored) {
        finished(false);
        return;
    }
    // Counted before the keychain write starts, so a load still waiting drops its answer even if
    // this write's callback comes later.
    ++m_accountWrites;
    m_credentials.write(credentialKey, entered.Password,
                        [this, password = entered.Password, routineTag, put,
                         finished](CredentialStore::Status status) {
                            // Success clears the in-memory copy so the keychain is asked again.
                            // Failure keeps this password for the run.
                            if (status == CredentialStore::Status::Ok)
                                m_passwordThisRun.reset();
                            else
                                keepForThisRun(password);
                            // FirstReg is written last, once the keychain has answered either way.
                            // Until then IsFirstRun stays true.
                            finished(m_trap.trapErrors(routineTag, [&](ErrorLine &) {
                                put(FirstReg, QString::fromLatin1(FirstRegComplete));
                                requireSync();
                                return true;
                            }));
                        });
}

void AccountStore::requireSync()
{
    // A failed sync becomes a thrown path-access error, so callers inside a trap report it like
    // any other write failure.
    if (!m_settings.sync())
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
}

// An older version kept the password in clear text in the settings store. It moves to the
// keychain; the clear copy goes in any case. Gives the password when there was one.
std::optional<QString> AccountStore::moveClearTextPassword()
{
    if (!Password.storedIn(m_settings))
        return std::nullopt;
    const QString clear = Password.read(m_settings);
    // The clear copy is removed and synced before the keychain write is tried, so it is gone
    // whatever the keychain answers.
    Password.removeFrom(m_settings);
    requireSync();
    m_credentials.write(credentialKey, clear, [this, clear](CredentialStore::Status status) {
        if (status != CredentialStore::Status::Ok)
            keepForThisRun(clear);
    });
    return clear;
}

void AccountStore::keepForThisRun(const QString &password)
{
    m_passwordThisRun = password;
    // The warning shows at most once per AccountStore. Later failures only replace the kept
    // password.
    if (m_toldNoKeychain)
        return;
    m_toldNoKeychain = true;
    m_messages.show(QStringLiteral("Orvane could not reach the system keychain, so your password "
                                   "cannot be stored safely.\n\nIt is kept for this session only; "
                                   "you will be asked for it again the next time Orvane starts."),
                    QString(), MessageBox::Buttons::Ok, MessageBox::Icon::Warning);
}
