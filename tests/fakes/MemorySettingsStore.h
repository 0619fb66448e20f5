#pragma once

#include "platform/SettingsStore.h"

#include <QMap>
#include <QPair>
#include <QStringList>

// An in-memory settings store that remembers the order of writes; `failSync` makes every sync
// fail, as a store on a read-only disk would, and `unreadable` a store that could not be read.
class MemorySettingsStore : public SettingsStore
{
public:
    QString read(const QString &section, const QString &key,
                 const QString &defaultValue) const override
    {
        return values.value({ section, key }, defaultValue);
    }
    void write(const QString &section, const QString &key, const QString &value) override
    {
        values.insert({ section, key }, value);
        writes.append(section + QLatin1Char('/') + key);
    }
    bool contains(const QString &section, const QString &key) const override
    {
        return values.contains({ section, key });
    }
    void remove(const QString &section, const QString &key) override
    {
        values.remove({ section, key });
    }
    bool sync() override
    {
        ++syncs;
        return !failSync;
    }
    bool readable() const override { return !unreadable; }

    QMap<QPair<QString, QString>, QString> values;
    QStringList writes;
    int syncs = 0;
    bool failSync = false;
    bool unreadable = false;
};
