#include "dialogs/OptionsLogic.h"

#include "dialogs/DelaySteps.h"
#include "platform/Clock.h"
#include "platform/LocalFiles.h"
#include "platform/SettingsStore.h"
#include "shell/ErrorTrap.h"
#include "shell/FolderHelpers.h"
#include "shell/NextCheckTime.h"
#include "shell/Preferences.h"
#include "shell/PreferencesStore.h"
#include "shell/SettingsKeys.h"
#include "shell/ValueText.h"

#include <QDir>
#include <QFileInfo>

using namespace SettingsKeys;

namespace {

constexpr int pathFileAccessError = 75;
constexpr int pathNotFound = 76;

// Selecting an option button clears its partner; clearing one leaves its partner alone.
void setOption(bool &option, bool &partner, bool value)
{
    option = value;
    if (value)
        partner = false;
}

// Check boxes store "1"/"0"; the option buttons "True"/"False".
QString checkBoxText(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

void showStep(const DelaySteps::Step &step, OptionsControls &controls)
{
    controls.delaytimelabel = step.caption;
    controls.Slider1 = step.position;
    controls.TxtReportCheckDelay = QString::number(step.seconds);
}

} // namespace

OptionsLogic::OptionsLogic(Preferences &preferences, QString applicationFolder,
                           SettingsStore &settings, LocalFiles &files, FolderHelpers &folders,
                           Clock &clock, ErrorTrap &trap)
    : m_preferences(preferences)
    , m_applicationFolder(std::move(applicationFolder))
    , m_settings(settings)
    , m_files(files)
    , m_folders(folders)
    , m_clock(clock)
    , m_trap(trap)
{
}

void OptionsLogic::load(OptionsControls &c)
{
    m_trap.trapErrors(QStringLiteral("OptionsFormOnLoad"), [&](ErrorLine &) {
        const Preferences &p = m_preferences;
        c.ChkRunInTaskWhenMini = p.RunInTaskbarMinimized;
        c.ChkPlayNewReportSound = p.PlayNewReportSound;
        c.ChkDisplayPopUp = p.DisplayNewReportPopUp;
        c.ChkDownloadPDF = p.AutomaticDownloadPDF;
        setOption(c.OptRunInTaskWhenStartUp, c.OptFullScreenMode, p.MinimizeOnStartUp);
        setOption(c.OptFullScreenMode, c.OptRunInTaskWhenStartUp, p.FullScreenOnStartUp);
        setOption(c.OptViewAsHTML, c.OptViewAsPDF, p.ViewAsHTML);
        setOption(c.OptViewAsPDF, c.OptViewAsHTML, p.ViewAsPDF);
        c.TxtReportCheckDelay = QString::number(p.DelayTime);
        c.TxtDownloadPath = p.PDFDownloadPath;
        // An interval that is none of the steps leaves the caption and the slider as they are.
        if (const auto step = DelaySteps::forSeconds(p.DelayTime)) {
            c.delaytimelabel = step->caption;
            c.Slider1 = step->position;
        }
    });
}

void OptionsLogic::sliderChanged(int position, OptionsControls &controls)
{
    if (const auto step = DelaySteps::atPosition(position))
        showStep(*step, controls);
}

bool OptionsLogic::save(const OptionsControls &c)
{
    return m_trap.trapErrors(QStringLiteral("OptionsSaveCommand"), [&](ErrorLine &) {
        const auto put = [this](const SettingKey &key, const QString &value) {
            m_settings.write(key.sectionName(), key.keyName(), value);
        };
        put(RunInTaskbarMinimized, checkBoxText(c.ChkRunInTaskWhenMini));
        put(MinimizeOnStartUp, ValueText::fromBool(c.OptRunInTaskWhenStartUp));
        put(FullScreenOnStartUp, ValueText::fromBool(c.OptFullScreenMode));
        put(ViewAsPDF, ValueText::fromBool(c.OptViewAsPDF));
        put(ViewAsHTML, ValueText::fromBool(c.OptViewAsHTML));
        put(DelayTime, c.TxtReportCheckDelay);
        put(PlayNewReportSound, checkBoxText(c.ChkPlayNewReportSound));
        put(DisplayNewReportPopUp, checkBoxText(c.ChkDisplayPopUp));
        put(AutomaticDownloadPDF, checkBoxText(c.ChkDownloadPDF));
        storeDownloadFolder(c.TxtDownloadPath);
        if (!m_settings.sync())
            throw RuntimeError(pathFileAccessError);
        reloadPreferences();
        m_preferences.NextCheckTime = nextCheckTime(m_clock.now(), m_preferences.DelayTime);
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
                throw RuntimeError(pathNotFound);
            if (!m_files.createFolder(folder))
                throw RuntimeError(pathFileAccessError);
        }
    }
    m_settings.write(PDFDownloadPath.sectionName(), PDFDownloadPath.keyName(), stored);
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
    PreferencesStore::applyFirstRunDefaults(m_preferences, m_applicationFolder);
    m_folders.ResolveArticlesFolder();
    const Preferences &p = m_preferences;

    c.ChkRunInTaskWhenMini = p.RunInTaskbarMinimized;
    c.ChkPlayNewReportSound = p.PlayNewReportSound;
    c.ChkDisplayPopUp = p.DisplayNewReportPopUp;
    c.ChkDownloadPDF = p.AutomaticDownloadPDF;
    c.OptViewAsHTML = p.ViewAsHTML;
    c.OptViewAsPDF = p.ViewAsPDF;
    c.OptFullScreenMode = p.FullScreenOnStartUp;
    c.OptRunInTaskWhenStartUp = p.MinimizeOnStartUp;
    if (const auto step = DelaySteps::forSeconds(p.DelayTime))
        showStep(*step, c);
    m_folders.ResolveArticlesFolder();
    c.TxtDownloadPath = p.PDFDownloadPath;
}
