#pragma once

#include "dialogs/OptionsLogic.h"
#include "dialogs/PreferenceDialogOpener.h"
#include "shell/FolderHelpers.h"

#include <QObject>
#include <QPointer>

struct Preferences;
struct UserAccount;
class About;
class Clock;
class ErrorTrap;
class FolderPicker;
class LocalFiles;
class LoginStart;
class MessageBox;
class OptionsForm;
class QWidget;
class SettingsStore;
class SpecialFolders;

// Opens the Options dialog and the About box over the main window.
class PreferenceDialogs : public QObject, public PreferenceDialogOpener
{
    Q_OBJECT

public:
    struct Services
    {
        SettingsStore &settings;
        LocalFiles &files;
        LoginStart &loginStart;
        MessageBox &messages;
        SpecialFolders &specialFolders;
        Clock &clock;
        FolderPicker &folderPicker;
        ErrorTrap &trap;
    };

    // `preferences` and `account` are the program's, which the dialogs show and change;
    // `systemFolder` is where the folder helpers keep the system folder they resolve.
    PreferenceDialogs(Preferences &preferences, UserAccount &account,
                      const QString &applicationFolder, QString &systemFolder, Services services,
                      QWidget *owner);

    void showOptions() override;
    void showAbout() override;

private:
    UserAccount &m_account;
    Services m_services;
    FolderHelpers m_folders;
    OptionsLogic m_options;
    QWidget *m_owner;
    QPointer<OptionsForm> m_optionsForm;
    QPointer<About> m_about;
};
