#pragma once

#include "platform/SettingsStore.h"

#include <QString>

// Every key of the settings store, with its section and the default each reader passes.
// Readers take defaults from here and never repeat a literal; the store is addressed through
// the key, so no caller spells a section or a name.
struct SettingKey
{
    const char *section;
    const char *name;
    // The default when the main window's load reads the key ("" for keys it does not read).
    const char *startupDefault;

    QString sectionName() const { return QString::fromLatin1(section); }
    QString keyName() const { return QString::fromLatin1(name); }
    QString defaultText() const { return QString::fromLatin1(startupDefault); }

    QString read(const SettingsStore &settings) const { return read(settings, defaultText()); }
    QString read(const SettingsStore &settings, const QString &fallback) const
    {
        return settings.read(sectionName(), keyName(), fallback);
    }
    void write(SettingsStore &settings, const QString &value) const
    {
        settings.write(sectionName(), keyName(), value);
    }
    bool storedIn(const SettingsStore &settings) const
    {
        return settings.contains(sectionName(), keyName());
    }
    void removeFrom(SettingsStore &settings) const { settings.remove(sectionName(), keyName()); }
};

namespace SettingsKeys {

inline constexpr char Options[] = "Options";
inline constexpr char UserSettings[] = "User Settings";

inline constexpr SettingKey RunInTaskbarMinimized { Options, "RunInTaskbarMinimized", "1" };
inline constexpr SettingKey MinimizeOnStartUp { Options, "MinimizeOnStartUp", "0" };
inline constexpr SettingKey FullScreenOnStartUp { Options, "FullScreenOnStartUp", "1" };
inline constexpr SettingKey ViewAsPDF { Options, "ViewAsPDF", "0" };
inline constexpr SettingKey ViewAsHTML { Options, "ViewAsHTML", "1" };
inline constexpr SettingKey DelayTime { Options, "DelayTime", "60" };
// Its start-up default depends on the application folder: see pdfDownloadPathDefault.
inline constexpr SettingKey PDFDownloadPath { Options, "PDFDownloadPath", "" };
inline constexpr SettingKey PlayNewReportSound { Options, "PlayNewReportSound", "1" };
inline constexpr SettingKey DisplayNewReportPopUp { Options, "DisplayNewReportPopUp", "1" };
inline constexpr SettingKey AutomaticDownloadPDF { Options, "AutomaticDownloadPDF", "1" };
inline constexpr SettingKey NewVersionUpgrade { Options, "NewVersionUpgrade", "0" };
// The newer version last announced to a packaged install, whose package manager installs it.
inline constexpr SettingKey AnnouncedVersion { Options, "AnnouncedVersion", "" };
// The tray's "Pause Alerts", kept until "Resume Alerts".
inline constexpr SettingKey AlertsPaused { Options, "AlertsPaused", "False" };

inline constexpr SettingKey FirstName { UserSettings, "First Name", "" };
inline constexpr SettingKey LastName { UserSettings, "Last Name", "" };
inline constexpr SettingKey EmailAddress { UserSettings, "Email Address", "Email" };
// Only an older version kept the password here, in clear text; it now lives in the keychain.
inline constexpr SettingKey Password { UserSettings, "Password", "" };
inline constexpr SettingKey FirstReg { UserSettings, "FirstReg", "" };

// The value "FirstReg" gets once an account has been stored.
inline constexpr char FirstRegComplete[] = "Complete";

// The About box reads the account under its own defaults.
inline constexpr char AboutFirstNameDefault[] = "Unregistered";
inline constexpr char AboutLastNameDefault[] = "Person";
inline constexpr char AboutEmailDefault[] = "";

// The keychain entry that holds the subscriber's password.
inline constexpr char PasswordCredentialKey[] = "Password";

// Reading "PDFDownloadPath" at start-up and writing it on a first run name the same folder
// with different separators; both forms are kept as they have always been stored.
QString pdfDownloadPathDefault(const QString &applicationFolder);
QString pdfDownloadPathFirstRun(const QString &applicationFolder);

} // namespace SettingsKeys
