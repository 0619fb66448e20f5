#include "dialogs/AccountSaver.h"

#include "platform/MessageBox.h"
#include "shell/AccountStore.h"

AccountSaver::AccountSaver(AccountStore &store, MessageBox &messages, UserAccount &account)
    : m_store(store)
    , m_messages(messages)
    , m_account(account)
{
}

bool AccountSaver::emailAcceptable(const QString &email)
{
    return email.contains(QLatin1Char('@')) && email.contains(QLatin1Char('.'));
}

bool AccountSaver::save(const UserAccount &entered, PasswordRule rule)
{
    if (!emailAcceptable(entered.EmailAddress)) {
        m_messages.show(QStringLiteral("Please insert a valid email address"),
                        QStringLiteral("Bad Email"));
        return false;
    }
    if (rule == PasswordRule::Required && entered.Password.isEmpty()) {
        m_messages.show(QStringLiteral("Please insert your password."),
                        QStringLiteral("No Password"));
        return false;
    }
    m_store.writeAccount(entered);
    m_account = m_store.readAccount();
    return true;
}
