#pragma once

#include "dialogs/AccountSaver.h"

#include <QDialog>

// A dialog that saves the account. While a save waits for the keychain the dialog keeps
// answering, but it cannot be closed (Escape, its close box or a button that closes it), so no
// handler ever runs on a dialog that has gone; it closes itself once the save has succeeded.
class AccountDialog : public QDialog
{
    Q_OBJECT

public:
    void reject() override;

protected:
    AccountDialog(AccountSaver saver, QWidget *owner);

    // Saves the entry under the handler's routine tag.
    void saveEntry(const UserAccount &entered, AccountSaver::PasswordRule rule,
                   const QString &routineTag);
    bool saving() const { return m_saving; }

    void closeEvent(QCloseEvent *event) override;

private:
    void saveFinished(bool saved);

    AccountSaver m_saver;
    bool m_saving = false;
};
