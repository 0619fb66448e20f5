#pragma once

#include <QString>

// The per-user store of text values, addressed by section and key. The application name is
// fixed by the implementation. Missing keys are never an error: the reader's default applies.
// A store that cannot be read or written says so through `readable` and `sync`; its callers
// turn that into a run-time error, so that nothing is lost without a word.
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
    // Makes the writes and removals so far lasting. False when the store could not be written:
    // they may be lost.
    virtual bool sync() = 0;
    // False when the store is there but could not be read: its values are unknown, not missing.
    virtual bool readable() const = 0;
};
