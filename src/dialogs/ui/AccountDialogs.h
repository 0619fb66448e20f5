#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

struct AppState;
class AccountStore;
class ErrorTrap;
class MessageBox;
class QWidget;
class UserSettings;

// Opens the account dialogs for the main window: the first-run choice and the account settings.
class AccountDialogs : public QObject
{
    Q_OBJECT

public:
    using Navigate = std::function<void(const QString &address)>;

    AccountDialogs(AppState &state, AccountStore &store, MessageBox &messages, ErrorTrap &trap,
                   Navigate navigateMainBrowser, QWidget *owner);

    // BeforeRegister, modal over the owner; returns once it (and a Register it opened) closed.
    void showBeforeRegisterModal();
    // UserSettings without waiting; when it is already open it only comes forward.
    void showUserSettings();

private:
    AppState &m_state;
    AccountStore &m_store;
    MessageBox &m_messages;
    ErrorTrap &m_trap;
    Navigate m_navigate;
    QWidget *m_owner;
    QPointer<UserSettings> m_userSettings;
};
