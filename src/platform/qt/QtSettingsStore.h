#pragma once

#include "platform/SettingsStore.h"

#include <QSettings>

// The settings store over QSettings: the user's registry on Windows, an INI file under the
// user's config folder elsewhere, named after the organisation and the program.
class QtSettingsStore : public SettingsStore
{
public:
    QtSettingsStore();
    // A store kept in one INI file, for a scope of its own.
    explicit QtSettingsStore(const QString &iniFile);

    QString read(const QString &section, const QString &key,
                 const QString &defaultValue) const override;
    void write(const QString &section, const QString &key, const QString &value) override;
    bool contains(const QString &section, const QString &key) const override;
    void remove(const QString &section, const QString &key) override;
    bool sync() override;
    bool readable() const override;

private:
    mutable QSettings m_settings;
    bool m_readable;
};
