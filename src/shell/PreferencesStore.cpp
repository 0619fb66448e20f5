#include "shell/PreferencesStore.h"

#include "platform/SettingsStore.h"
#include "shell/SettingsKeys.h"
#include "shell/ValueText.h"

using namespace SettingsKeys;

PreferencesStore::PreferencesStore(SettingsStore &settings)
    : m_settings(settings)
{
}

Preferences PreferencesStore::firstRunDefaults(const QString &applicationFolder)
{
    Preferences p;
    p.RunInTaskbarMinimized = true;
    p.MinimizeOnStartUp = false;
    p.FullScreenOnStartUp = true;
    p.ViewAsPDF = false;
    p.ViewAsHTML = true;
    p.DelayTime = 60;
    p.PlayNewReportSound = true;
    p.DisplayNewReportPopUp = true;
    p.AutomaticDownloadPDF = true;
    p.PDFDownloadPath = pdfDownloadPathFirstRun(applicationFolder);
    return p;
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
}

void PreferencesStore::read(Preferences &p, const QString &pathDefault) const
{
    const auto text = [this](const SettingKey &key) {
        return m_settings.read(key.sectionName(), key.keyName(), key.defaultText());
    };
    const auto flag = [&text](const SettingKey &key) { return ValueText::toBool(text(key)); };

    p.RunInTaskbarMinimized = flag(RunInTaskbarMinimized);
    p.MinimizeOnStartUp = flag(MinimizeOnStartUp);
    p.FullScreenOnStartUp = flag(FullScreenOnStartUp);
    p.DelayTime = ValueText::toInt32(text(DelayTime));
    p.PDFDownloadPath = m_settings.read(PDFDownloadPath.sectionName(), PDFDownloadPath.keyName(),
                                        pathDefault);
    p.ViewAsPDF = flag(ViewAsPDF);
    p.ViewAsHTML = flag(ViewAsHTML);
    p.PlayNewReportSound = flag(PlayNewReportSound);
    p.DisplayNewReportPopUp = flag(DisplayNewReportPopUp);
    p.AutomaticDownloadPDF = flag(AutomaticDownloadPDF);
}
