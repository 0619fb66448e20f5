#include "dialogs/OptionsLogic.h"

#include "dialogs/DelaySteps.h"
#include "platform/Clock.h"
#include "platform/LocalFiles.h"
#include "platform/LoginStart.h"
#include "platform/SettingsStore.h"
#include "shell/ErrorNumbers.h"
#include "shell/ErrorTrap.h"
#include "shell/FolderHelpers.h"
#include "shell/NextCheckTime.h"
#include "shell/OptionsTable.h"
#include "shell/Preferences.h"
#include "shell/PreferencesStore.h"
#include "shell/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>

namespace {

void showStep(const DelaySteps::Step &step, OptionsControls &controls)
{
    controls.delaytimelabel = step.caption;
    controls.Slider1 = step.position;
    controls.choices.DelayTime = step.seconds;
}

} // namespace

bool OptionsControls::operator==(const OptionsControls &other) const
{
    return sameOptions(choices, other.choices) && delaytimelabel == other.delaytimelabel
        && Slider1 == other.Slider1 && startAtLogin == other.startAtLogin;
}

OptionsLogic::OptionsLogic(Preferences &preferences, QString applicationFolder,
                           SettingsStore &settings, LocalFiles &files, FolderHelpers &folders,
                           LoginStart &loginStart, Clock &clock, ErrorTrap &trap)
    : m_preferences(preferences)
    , m_applicationFolder(std::move(applicationFolder))
    , m_settings(settings)
    , m_files(files)
    , m_folders(folders)
    , m_loginStart(loginStart)
    , m_clock(clock)
    , m_trap(trap)
{
}

void OptionsLogic::load(OptionsControls &c)
{
    c.choices = m_preferences;
    applyOptionButtonRule(c.choices);
    // An interval that is none of the steps leaves the caption and the slider as they are.
    if (const auto step = DelaySteps::forSeconds(m_preferences.DelayTime)) {
        c.delaytimelabel = step->caption;
        c.Slider1 = step->position;
    }
    c.startAtLogin = m_loginStart.enabled();
}

void OptionsLogic::sliderChanged(int position, OptionsControls &controls)
{
    if (const auto step = DelaySteps::atPosition(position))
        showStep(*step, controls);
}

bool OptionsLogic::save(const OptionsControls &c)
{
    return m_trap.trapErrors(QStringLiteral("OptionsSaveCommand"), [&](ErrorLine &) {
        PreferencesStore(m_settings).writeChoices(c.choices);
        storeDownloadFolder(c.choices.PDFDownloadPath);
        if (!m_settings.sync())
            throw RuntimeError(ErrorNumbers::PathFileAccessError);
        reloadPreferences();
        m_preferences.NextCheckTime = nextCheckTime(m_clock.now(), m_preferences.DelayTime);
        // Last, so that a login start the desktop refuses leaves every other choice in force.
        if (!m_loginStart.setEnabled(c.startAtLogin))
            throw RuntimeError(ErrorNumbers::PathFileAccessError);
        return true;
    });
}

// A typed folder is created when nothing of its name exists; only its last level is made, so
// a mistyped parent is an error rather than a tree of new folders. The text is stored as typed;
// "\" separates folders on every system, as in the paths the program has always stored. An
// empty box stands for the documents-folder default.
void OptionsLogic::storeDownloadFolder(const QString &typed)
{
    QString stored = typed;
    if (stored.isEmpty()) {
        m_folders.ResolveArticlesFolder();
        stored = m_preferences.PDFDownloadPath;
    } else {
        const QString folder
            = QDir::cleanPath(QString(typed).replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (!m_files.exists(folder)) {
            if (!m_files.isFolder(QFileInfo(folder).path()))
                throw RuntimeError(ErrorNumbers::PathNotFound);
            if (!m_files.createFolder(folder))
                throw RuntimeError(ErrorNumbers::PathFileAccessError);
        }
    }
    SettingsKeys::PDFDownloadPath.write(m_settings, stored);
}

// The path's default is the documents-folder default, which the resolver makes sure exists.
void OptionsLogic::reloadPreferences()
{
    m_folders.ResolveArticlesFolder();
    const QString pathDefault = m_preferences.PDFDownloadPath;
    PreferencesStore(m_settings).read(m_preferences, pathDefault);
}

void OptionsLogic::reset(OptionsControls &c)
{
    m_trap.trapErrors(QStringLiteral("CMDReset_Click"), [&](ErrorLine &) {
        PreferencesStore::applyFirstRunDefaults(m_preferences, m_applicationFolder);
        m_folders.ResolveArticlesFolder();
        c.choices = m_preferences;
        c.startAtLogin = false;
        if (const auto step = DelaySteps::forSeconds(m_preferences.DelayTime))
            showStep(*step, c);
    });
}
