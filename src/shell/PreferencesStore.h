#pragma once

#include "shell/Preferences.h"

class SettingsStore;

// Reading and writing the "Options" section, every key through the options table.
class PreferencesStore
{
public:
    explicit PreferencesStore(SettingsStore &settings);

    // The values a first run starts with: the defaults of the key table.
    static Preferences firstRunDefaults(const QString &applicationFolder);
    // Puts those values into `preferences`, all but the next check's time and the pending
    // upgrade, which are the program's own rather than the user's choices.
    static void applyFirstRunDefaults(Preferences &preferences, const QString &applicationFolder);

    // Writes the first-run values, Booleans as "True"/"False", in the table's order; fails when
    // the store cannot keep them.
    void writeFirstRun(const Preferences &preferences);
    // Writes the Options dialog's choices in the table's order, each in the dialog's form, all
    // but the download folder, which the dialog checks and writes itself.
    void writeChoices(const Preferences &choices);

    // Reads every key in the table's order, each converted and stored as soon as it is read,
    // so a key that fails to convert leaves the earlier fields filled.
    void read(Preferences &preferences, const QString &pathDefault) const;

private:
    SettingsStore &m_settings;
};
