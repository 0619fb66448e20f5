#pragma once

#include <QString>

// The per-user store of text values, addressed by section and key. The application name is
// fixed by the implementation. Missing keys are never an error: the reader's default applies.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &section, const QString &key,
                         const QString &defaultValue) const = 0;
    // Creates the section when needed and replaces any earlier value.
    virtual void write(const QString &section, const QString &key, const QString &value) = 0;
    virtual bool contains(const QString &section, const QString &key) const = 0;
    virtual void remove(const QString &section, const QString &key) = 0;
};
