/*
 * Checks an entered account before storing it: the address must pass a loose test and, when
 * required, a password must be present. Each refusal shows a message box and stores nothing. An
 * accepted entry goes to the account store, whose answer refreshes the program's account.
 */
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
    // Only the presence of the two characters is tested, so "@." passes and "name@host" fails.
    return email.contains(QLatin1Char('@')) && email.contains(QLatin1Char('.'));
}

bool AccountSaver::save(const UserAccount &entered, PasswordRule rule, const QString &routineTag,
                        Finished finished)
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
    // The answer may come after the dialog has gone; it refers to nothing of the saver's.
    m_store.writeAccount(entered, routineTag,
                         [&store = m_store, &account = m_account, password = entered.Password,
                          finished = std::move(finished)](bool stored) {
                             // After a successful store, the account is read back and the typed
                             // password is set again. The password is captured by value, so the
                             // callback does not depend on `entered` still existing.
                             if (stored) {
                                 store.readDetails(account);
                                 account.Password = password;
                             }
                             finished(stored);
                         });
    return true;
}
