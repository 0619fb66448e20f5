#include "dialogs/ui/AccountDialogs.h"

#include "dialogs/AccountSaver.h"
#include "dialogs/ui/BeforeRegister.h"
#include "dialogs/ui/Register.h"
#include "dialogs/ui/UserSettings.h"
#include "shell/AppState.h"

AccountDialogs::AccountDialogs(AppState &state, AccountStore &store, MessageBox &messages,
                               ErrorTrap &trap, Navigate navigateMainBrowser, QWidget *owner)
    : m_state(state)
    , m_store(store)
    , m_messages(messages)
    , m_trap(trap)
    , m_navigate(std::move(navigateMainBrowser))
    , m_owner(owner)
{
}

void AccountDialogs::showBeforeRegisterModal()
{
    const auto showRegisterModal = [this] {
        Register dialog(m_state.account, AccountSaver(m_store, m_messages, m_state.account),
                        m_trap, m_owner);
        dialog.exec();
    };
    BeforeRegister dialog(m_state.flags.NewAccountRequested, m_trap, showRegisterModal, m_owner);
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
    const auto openLostPassword = [navigate = m_navigate, &state = m_state] {
        navigate(state.serviceBaseUrl + QStringLiteral("/orvane/LostPassword.asp"));
    };
    m_userSettings = new UserSettings(m_state.account,
                                      AccountSaver(m_store, m_messages, m_state.account), m_trap,
                                      openLostPassword, m_owner);
    m_userSettings->show();
}
