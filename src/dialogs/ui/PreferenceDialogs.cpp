#include "dialogs/ui/PreferenceDialogs.h"

#include "dialogs/ui/About.h"
#include "dialogs/ui/OptionsForm.h"
#include "shell/Preferences.h"

namespace {

void bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

PreferenceDialogs::PreferenceDialogs(Preferences &preferences, UserAccount &account,
                                     const QString &applicationFolder, QString &systemFolder,
                                     Services services, QWidget *owner)
    : m_account(account)
    , m_services(services)
    , m_folders(systemFolder, preferences.PDFDownloadPath, services.files, services.messages,
                services.specialFolders, services.trap)
    , m_options(preferences, applicationFolder, services.settings, services.files, m_folders,
                services.loginStart, services.clock, services.trap)
    , m_owner(owner)
{
}

// A dialog hidden by OK is still loaded and shows again as it was left.
void PreferenceDialogs::showOptions()
{
    if (!m_optionsForm) {
        m_optionsForm
            = new OptionsForm(m_options, m_services.trap, m_services.folderPicker, m_owner);
        // A cancelled dialog lingers until its deferred deletion; the next opening loads anew.
        connect(m_optionsForm, &QDialog::finished, this, [this] { m_optionsForm.clear(); });
    }
    bringForward(m_optionsForm);
}

void PreferenceDialogs::showAbout()
{
    // A closed box lingers until its deferred deletion; it counts as gone.
    if (m_about && m_about->isVisible()) {
        bringForward(m_about);
        return;
    }
    m_about = new About(m_services.settings, m_account, m_services.trap, m_owner);
    m_about->show();
}
