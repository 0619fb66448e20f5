#include "platform/qt/QtSettingsStore.h"

#include "platform/ProgramIdentity.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>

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

bool isUtf8(const QByteArray &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = decoder(text);
    return !decoder.hasError();
}

// An INI file may hold values written in Latin-1 by an earlier program or by hand. QSettings
// reads such a byte as a replacement character and writes that back at the next save of any
// value, losing the letter. Lines that are no UTF-8 are read as Latin-1 instead, so that their
// values stay the text they were.
void keepLatin1Values(QSettings &settings)
{
    QFile file(settings.fileName());
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    if (isUtf8(content))
        return;
    QTemporaryFile converted;
    if (!converted.open())
        return;
    for (const QByteArray &line : content.split('\n'))
        converted.write((isUtf8(line) ? line : QString::fromLatin1(line).toUtf8()) + '\n');
    converted.close();
    const QSettings asMeant(converted.fileName(), QSettings::IniFormat);
    for (const QString &key : asMeant.allKeys()) {
        const QVariant meant = asMeant.value(key);
        if (settings.value(key) != meant)
            settings.setValue(key, meant);
    }
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope,
                 QString::fromLatin1(ProgramIdentity::OrganisationName),
                 QString::fromLatin1(ProgramIdentity::ProgramName))
    , m_readable(loadedWithoutError(m_settings))
{
    if (m_readable)
        keepLatin1Values(m_settings);
}

QtSettingsStore::QtSettingsStore(const QString &iniFile)
    : m_settings(iniFile, QSettings::IniFormat)
    , m_readable(loadedWithoutError(m_settings))
{
    if (m_readable)
        keepLatin1Values(m_settings);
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
