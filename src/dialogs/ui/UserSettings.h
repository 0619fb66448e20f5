#pragma once

#include "dialogs/ui/AccountDialog.h"

#include <functional>

class ErrorTrap;
class QLineEdit;

// Changes the stored account at any time; a window of its own that is destroyed when it closes.
class UserSettings : public AccountDialog
{
    Q_OBJECT

public:
    // `openLostPassword` shows the service's lost-password page in the main window.
    UserSettings(const UserAccount &account, AccountSaver saver, ErrorTrap &trap,
                 std::function<void()> openLostPassword, QWidget *owner);

private:
    void userSettingsFormLoad(const UserAccount &account);
    void userSaveSettings();
    void lostPasswordClick();

    ErrorTrap &m_trap;
    std::function<void()> m_openLostPassword;
    QLineEdit *m_txtFirstName;
    QLineEdit *m_txtLastName;
    QLineEdit *m_txtEmail;
    QLineEdit *m_txtPassword;
};
