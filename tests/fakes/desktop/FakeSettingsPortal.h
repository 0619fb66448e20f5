#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

// The desktop portal's settings, holding GNOME's "show-banners" notification setting, which a
// test switches through its second interface as the user would in GNOME's settings.
class FakeSettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    FakeSettingsPortal(QDBusConnection bus, bool showBanners, QObject *parent = nullptr);

    // Takes the portal's name; false when another holds it.
    bool publish();

    // The user switches the banners on or off; the portal tells of the change.
    void setShowBanners(bool shown);

public Q_SLOTS:
    // The value wrapped in a variant once more, as the portal's Read gives it.
    QDBusVariant Read(const QString &nameSpace, const QString &key);

Q_SIGNALS:
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    QDBusConnection m_bus;
    bool m_showBanners;
};
