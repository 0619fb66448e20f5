#include "platform/qt/QtSettingsStore.h"

namespace {

QString path(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Maravel LLC"),
                 QStringLiteral("Orvane"))
{
}

QtSettingsStore::QtSettingsStore(const QString &iniFile)
    : m_settings(iniFile, QSettings::IniFormat)
{
}

QString QtSettingsStore::read(const QString &section, const QString &key,
                              const QString &defaultValue) const
{
    const QVariant value = m_settings.value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    // An INI file edited by hand turns a value with commas into a list; give it back as written.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void QtSettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    m_settings.setValue(path(section, key), value);
    m_settings.sync();
}

bool QtSettingsStore::contains(const QString &section, const QString &key) const
{
    return m_settings.contains(path(section, key));
}

void QtSettingsStore::remove(const QString &section, const QString &key)
{
    m_settings.remove(path(section, key));
    m_settings.sync();
}
