/*
 * Keeps references to the program's account and services and opens the account dialogs from them.
 * The first-run choice runs modally and may chain into a modal Register. The settings window is
 * modeless, and at most one visible copy exists, tracked through a QPointer.
 */
#include "dialogs/ui/AccountDialogs.h"

#include "dialogs/AccountSaver.h"
#include "dialogs/ui/BeforeRegister.h"
#include "dialogs/ui/Register.h"
#include "dialogs/ui/UserSettings.h"
#include "platform/Browser.h"

AccountDialogs::AccountDialogs(UserAccount &account, bool &newAccountRequested,
                               ServiceAddresses service, AccountStore &store, MessageBox &messages,
                               ErrorTrap &trap, Browser &readingPane, QWidget *owner)
    : m_account(account)
    , m_newAccountRequested(newAccountRequested)
    , m_service(std::move(service))
    , m_store(store)
    , m_messages(messages)
    , m_trap(trap)
    , m_readingPane(readingPane)
    , m_owner(owner)
{
}

void AccountDialogs::showBeforeRegisterModal()
{
    // Register is built only if BeforeRegister calls this, each time with a fresh AccountSaver
    // over the same store, messages and account.
    const auto showRegisterModal = [this] {
        Register dialog(m_account, AccountSaver(m_store, m_messages, m_account), m_trap, m_owner);
        dialog.exec();
    };
    BeforeRegister dialog(m_newAccountRequested, m_trap, showRegisterModal, m_owner);
    dialog.exec();
}

void AccountDialogs::showUserSettings()
{
    // A closed window lingers until its deferred deletion; it counts as gone.
    if (m_userSettings && m_userSettings->isVisible()) {
        m_userSettings->raise();
        m_userSettings->activateWindow();
        return;
    }
    // The pane is captured by reference, but the address is copied once, when the window opens.
    const auto openLostPassword = [&readingPane = m_readingPane,
                                   address = m_service.lostPasswordPage()] {
        readingPane.Navigate(address);
    };
    // A new window is built whenever no visible one exists; the QPointer becomes null once the
    // window is deleted.
    m_userSettings = new UserSettings(m_account, AccountSaver(m_store, m_messages, m_account),
                                      m_trap, openLostPassword, m_owner);
    m_userSettings->show();
}
