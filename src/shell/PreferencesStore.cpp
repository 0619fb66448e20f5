#include "shell/PreferencesStore.h"

#include "platform/SettingsStore.h"
#include "shell/RuntimeError.h"
#include "shell/SettingsKeys.h"
#include "shell/ValueText.h"

#include <functional>

using namespace SettingsKeys;

namespace {

constexpr int pathFileAccessError = 75;

// Converts every key of "Options" that the load reads, in the store's order, each stored as soon
// as it is converted, so a key that fails to convert leaves the earlier fields filled.
void fill(Preferences &p, const std::function<QString(const SettingKey &)> &text)
{
    const auto flag = [&text](const SettingKey &key) { return ValueText::toBool(text(key)); };
    p.RunInTaskbarMinimized = flag(RunInTaskbarMinimized);
    p.MinimizeOnStartUp = flag(MinimizeOnStartUp);
    p.FullScreenOnStartUp = flag(FullScreenOnStartUp);
    p.DelayTime = ValueText::toInt32(text(DelayTime));
    p.PDFDownloadPath = text(PDFDownloadPath);
    p.ViewAsPDF = flag(ViewAsPDF);
    p.ViewAsHTML = flag(ViewAsHTML);
    p.PlayNewReportSound = flag(PlayNewReportSound);
    p.DisplayNewReportPopUp = flag(DisplayNewReportPopUp);
    p.AutomaticDownloadPDF = flag(AutomaticDownloadPDF);
}

} // namespace

PreferencesStore::PreferencesStore(SettingsStore &settings)
    : m_settings(settings)
{
}

Preferences PreferencesStore::firstRunDefaults(const QString &applicationFolder)
{
    Preferences p;
    fill(p, [&applicationFolder](const SettingKey &key) {
        return &key == &PDFDownloadPath ? pdfDownloadPathFirstRun(applicationFolder)
                                        : key.defaultText();
    });
    return p;
}

void PreferencesStore::applyFirstRunDefaults(Preferences &preferences,
                                             const QString &applicationFolder)
{
    const QString nextCheck = preferences.NextCheckTime;
    const bool upgrade = preferences.NewVersionUpgrade;
    preferences = firstRunDefaults(applicationFolder);
    preferences.NextCheckTime = nextCheck;
    preferences.NewVersionUpgrade = upgrade;
}

void PreferencesStore::writeFirstRun(const Preferences &p)
{
    const auto put = [this](const SettingKey &key, const QString &value) {
        m_settings.write(key.sectionName(), key.keyName(), value);
    };
    put(RunInTaskbarMinimized, ValueText::fromBool(p.RunInTaskbarMinimized));
    put(MinimizeOnStartUp, ValueText::fromBool(p.MinimizeOnStartUp));
    put(FullScreenOnStartUp, ValueText::fromBool(p.FullScreenOnStartUp));
    put(ViewAsPDF, ValueText::fromBool(p.ViewAsPDF));
    put(ViewAsHTML, ValueText::fromBool(p.ViewAsHTML));
    put(DelayTime, QString::number(p.DelayTime));
    put(PDFDownloadPath, p.PDFDownloadPath);
    put(PlayNewReportSound, ValueText::fromBool(p.PlayNewReportSound));
    put(DisplayNewReportPopUp, ValueText::fromBool(p.DisplayNewReportPopUp));
    put(AutomaticDownloadPDF, ValueText::fromBool(p.AutomaticDownloadPDF));
    if (!m_settings.sync())
        throw RuntimeError(pathFileAccessError);
}

void PreferencesStore::read(Preferences &p, const QString &pathDefault) const
{
    fill(p, [this, &pathDefault](const SettingKey &key) {
        const QString fallback = &key == &PDFDownloadPath ? pathDefault : key.defaultText();
        return m_settings.read(key.sectionName(), key.keyName(), fallback);
    });
}
