#include "shell/AccountStore.h"

#include "platform/CredentialStore.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "shell/ErrorTrap.h"
#include "shell/SettingsKeys.h"

using namespace SettingsKeys;

namespace {

QString readKey(const SettingsStore &settings, const SettingKey &key)
{
    return settings.read(key.sectionName(), key.keyName(), key.defaultText());
}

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
    return m_trap.trapErrors(QStringLiteral("NoReg"), [this](ErrorLine &) {
        return readKey(m_settings, FirstReg).isEmpty();
    });
}

void AccountStore::readNames(UserAccount &account) const
{
    account.FirstName = readKey(m_settings, FirstName);
    account.LastName = readKey(m_settings, LastName);
}

UserAccount AccountStore::readAccount()
{
    UserAccount account;
    readNames(account);
    account.EmailAddress = readKey(m_settings, EmailAddress);
    account.Password = readPassword();
    return account;
}

void AccountStore::writeAccount(const UserAccount &entered)
{
    const auto put = [this](const SettingKey &key, const QString &value) {
        m_settings.write(key.sectionName(), key.keyName(), value);
    };
    put(FirstName, entered.FirstName);
    put(LastName, entered.LastName);
    put(EmailAddress, entered.EmailAddress);
    if (m_credentials.write(credentialKey, entered.Password) == CredentialStore::Status::Ok)
        m_passwordThisRun.reset();
    else
        keepForThisRun(entered.Password);
    put(FirstReg, QString::fromLatin1(FirstRegComplete));
}

QString AccountStore::readPassword()
{
    moveClearTextPassword();
    if (m_passwordThisRun)
        return *m_passwordThisRun;
    const CredentialStore::ReadResult stored = m_credentials.read(credentialKey);
    if (stored.status == CredentialStore::Status::Ok)
        return stored.secret;
    return QString::fromLatin1(PasswordPlaceholder);
}

// An older version kept the password in clear text in the settings store. It moves to the
// keychain; the clear copy goes in any case.
void AccountStore::moveClearTextPassword()
{
    if (!m_settings.contains(Password.sectionName(), Password.keyName()))
        return;
    const QString clear = readKey(m_settings, Password);
    m_settings.remove(Password.sectionName(), Password.keyName());
    if (m_credentials.write(credentialKey, clear) != CredentialStore::Status::Ok)
        keepForThisRun(clear);
}

void AccountStore::keepForThisRun(const QString &password)
{
    m_passwordThisRun = password;
    if (m_toldNoKeychain)
        return;
    m_toldNoKeychain = true;
    m_messages.show(QStringLiteral("Orvane could not reach the system keychain, so your password "
                                   "cannot be stored safely.\n\nIt is kept for this session only; "
                                   "you will be asked for it again the next time Orvane starts."),
                    QString(), MessageBox::Buttons::Ok, MessageBox::Icon::Warning);
}
