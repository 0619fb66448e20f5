#pragma once

#include "catalogue/ServiceAddresses.h"
#include "dialogs/AccountDialogOpener.h"

#include <QObject>
#include <QPointer>

struct UserAccount;
class AccountStore;
class Browser;
class ErrorTrap;
class MessageBox;
class QWidget;
class UserSettings;

// Opens the account dialogs over the main window: the first-run choice and the account settings.
class AccountDialogs : public QObject, public AccountDialogOpener
{
    Q_OBJECT

public:
    // `account` is the program's account, which the dialogs show and a save replaces;
    // `newAccountRequested` is set by the first-run choice. The lost-password page opens in
    // `readingPane`.
    AccountDialogs(UserAccount &account, bool &newAccountRequested, ServiceAddresses service,
                   AccountStore &store, MessageBox &messages, ErrorTrap &trap,
                   Browser &readingPane, QWidget *owner);

    void showBeforeRegisterModal() override;
    void showUserSettings() override;

private:
    UserAccount &m_account;
    bool &m_newAccountRequested;
    const ServiceAddresses m_service;
    AccountStore &m_store;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
    Browser &m_readingPane;
    QWidget *m_owner;
    QPointer<UserSettings> m_userSettings;
};
