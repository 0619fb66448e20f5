#pragma once

#include "catalogue/ServiceAddresses.h"
#include "dialogs/AccountDialogOpener.h"

#include <QObject>
#include <QPointer>
#include <functional>

struct UserAccount;
class AccountStore;
class ErrorTrap;
class MessageBox;
class QWidget;
class UserSettings;

// Opens the account dialogs over the main window: the first-run choice and the account settings.
class AccountDialogs : public QObject, public AccountDialogOpener
{
    Q_OBJECT

public:
    using Navigate = std::function<void(const QString &address)>;

    // `account` is the program's account, which the dialogs show and a save replaces;
    // `newAccountRequested` is set by the first-run choice.
    AccountDialogs(UserAccount &account, bool &newAccountRequested, ServiceAddresses service,
                   AccountStore &store, MessageBox &messages, ErrorTrap &trap,
                   Navigate navigateMainBrowser, QWidget *owner);

    void showBeforeRegisterModal() override;
    void showUserSettings() override;

private:
    UserAccount &m_account;
    bool &m_newAccountRequested;
    const ServiceAddresses m_service;
    AccountStore &m_store;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
    Navigate m_navigate;
    QWidget *m_owner;
    QPointer<UserSettings> m_userSettings;
};
