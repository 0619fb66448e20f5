#pragma once

// Opens the account dialogs for the running program.
class AccountDialogOpener
{
public:
    virtual ~AccountDialogOpener() = default;

    // BeforeRegister, modal; returns once it (and a Register it opened) has closed.
    virtual void showBeforeRegisterModal() = 0;
    // UserSettings without waiting; when it is already open it only comes forward.
    virtual void showUserSettings() = 0;
};
