/*
 * Converts the "Options" section between stored text and Preferences by walking the options table,
 * so every operation handles the same keys in the same order. fill turns a key-to-text function
 * into field values, and storedText turns one field back into text. The public methods differ only
 * in where the text comes from and which rows and forms they write.
 */
#include "shell/PreferencesStore.h"

#include "platform/SettingsStore.h"
#include "shell/ErrorNumbers.h"
#include "shell/OptionsTable.h"
#include "shell/RuntimeError.h"
#include "shell/ValueText.h"

#include <functional>

namespace {

// Merges one lambda per field type into a single visitor for the variant.
template<typename... Visitors> struct Overloaded : Visitors...
{
    using Visitors::operator()...;
};
template<typename... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

// Converts every option in the table's order, each stored as soon as it is converted.
void fill(Preferences &p, const std::function<QString(const SettingKey &)> &text)
{
    for (const OptionRow &row : OptionsTable) {
        const QString value = text(*row.key);
        std::visit(Overloaded {
                       [&](bool Preferences::*field) { p.*field = ValueText::toBool(value); },
                       [&](qint32 Preferences::*field) { p.*field = ValueText::toInt32(value); },
                       [&](QString Preferences::*field) { p.*field = value; },
                   },
                   row.field);
    }
}

// The stored text of one option; `dialog` picks the Options dialog's forms of the flags.
QString storedText(const OptionRow &row, const Preferences &p, bool dialog)
{
    return std::visit(Overloaded {
                          [&](bool Preferences::*field) {
                              // Only check-box flags written from the dialog take "1"/"0"; option
                              // buttons and every first-run flag use the Boolean text form.
                              if (dialog && row.dialogForm == OptionForm::CheckBox)
                                  return QString::fromLatin1(p.*field ? "1" : "0");
                              return ValueText::fromBool(p.*field);
                          },
                          [&](qint32 Preferences::*field) { return QString::number(p.*field); },
                          [&](QString Preferences::*field) { return p.*field; },
                      },
                      row.field);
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
        // Keys are matched by address, which works because each table row points at the one inline
        // key object. The download path's own default is empty, so it is replaced by the first-run
        // folder.
        return &key == &SettingsKeys::PDFDownloadPath
            ? SettingsKeys::pdfDownloadPathFirstRun(applicationFolder)
            : key.defaultText();
    });
    return p;
}

void PreferencesStore::applyFirstRunDefaults(Preferences &preferences,
                                             const QString &applicationFolder)
{
    // These two are saved first because assigning the defaults would reset them to empty and
    // false.
    const QString nextCheck = preferences.NextCheckTime;
    const bool upgrade = preferences.NewVersionUpgrade;
    preferences = firstRunDefaults(applicationFolder);
    preferences.NextCheckTime = nextCheck;
    preferences.NewVersionUpgrade = upgrade;
}

void PreferencesStore::writeFirstRun(const Preferences &p)
{
    for (const OptionRow &row : OptionsTable)
        row.key->write(m_settings, storedText(row, p, false));
    // Only the first-run write is flushed and checked; a store that cannot save raises error 75.
    if (!m_settings.sync())
        throw RuntimeError(ErrorNumbers::PathFileAccessError);
}

void PreferencesStore::writeChoices(const Preferences &choices)
{
    for (const OptionRow &row : OptionsTable) {
        if (row.dialogForm != OptionForm::Folder)
            row.key->write(m_settings, storedText(row, choices, true));
    }
}

void PreferencesStore::read(Preferences &p, const QString &pathDefault) const
{
    fill(p, [this, &pathDefault](const SettingKey &key) {
        // The download path falls back to the caller's folder rather than its empty key default.
        return key.read(m_settings,
                        &key == &SettingsKeys::PDFDownloadPath ? pathDefault : key.defaultText());
    });
}
