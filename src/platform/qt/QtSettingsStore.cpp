#include "platform/qt/QtSettingsStore.h"

#include "platform/ProgramIdentity.h"

namespace {

QString path(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// QSettings loads lazily; a first look tells whether the store could be read at all.
bool loadedWithoutError(QSettings &settings)
{
    settings.childGroups();
    return settings.status() == QSettings::NoError;
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope,
                 QString::fromLatin1(ProgramIdentity::OrganisationName),
                 QString::fromLatin1(ProgramIdentity::ProgramName))
    , m_readable(loadedWithoutError(m_settings))
{
}

QtSettingsStore::QtSettingsStore(const QString &iniFile)
    : m_settings(iniFile, QSettings::IniFormat)
    , m_readable(loadedWithoutError(m_settings))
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
}

bool QtSettingsStore::contains(const QString &section, const QString &key) const
{
    return m_settings.contains(path(section, key));
}

void QtSettingsStore::remove(const QString &section, const QString &key)
{
    m_settings.remove(path(section, key));
}

bool QtSettingsStore::sync()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

bool QtSettingsStore::readable() const
{
    return m_readable;
}
