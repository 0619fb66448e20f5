#pragma once

#include "platform/SettingsStore.h"

#include <QMap>
#include <QPair>
#include <QStringList>

// An in-memory settings store that remembers the order of writes.
class MemorySettingsStore : public SettingsStore
{
public:
    QString read(const QString &section, const QString &key,
                 const QString &defaultValue) const override
    {
        return values.value({section, key}, defaultValue);
    }
    void write(const QString &section, const QString &key, const QString &value) override
    {
        values.insert({section, key}, value);
        writes.append(section + QLatin1Char('/') + key);
    }
    bool contains(const QString &section, const QString &key) const override
    {
        return values.contains({section, key});
    }
    void remove(const QString &section, const QString &key) override
    {
        values.remove({section, key});
    }

    QMap<QPair<QString, QString>, QString> values;
    QStringList writes;
};
