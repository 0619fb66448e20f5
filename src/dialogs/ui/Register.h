#pragma once

#include "dialogs/ui/AccountDialog.h"

class ErrorTrap;
class QLineEdit;

// Logs the user in with an existing account by storing the details entered.
class Register : public AccountDialog
{
    Q_OBJECT

public:
    Register(const UserAccount &account, AccountSaver saver, ErrorTrap &trap, QWidget *owner);

private:
    void registerFormLoad(const UserAccount &account);
    void cmdRegisterClick();

    ErrorTrap &m_trap;
    QLineEdit *m_txtFirstName;
    QLineEdit *m_txtLastName;
    QLineEdit *m_txtEmail;
    QLineEdit *m_txtPassword;
};
