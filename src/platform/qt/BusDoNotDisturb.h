#pragma once

#include "platform/DoNotDisturb.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

class QDBusVariant;

// "Do not disturb" where desktops publish it on the session bus: the notification service's
// "Inhibited" property (Plasma), followed through its PropertiesChanged signal, and GNOME's
// "show-banners" setting read through the settings portal, followed through its SettingChanged
// signal. Either one holding is enough; what does not answer says nothing.
class BusDoNotDisturb : public QObject, public DoNotDisturb
{
    Q_OBJECT

public:
    BusDoNotDisturb();

    bool active() const override { return m_inhibited || m_bannersOff; }

private Q_SLOTS:
    void notificationPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                       const QStringList &invalidated);
    void portalSettingChanged(const QString &nameSpace, const QString &key,
                              const QDBusVariant &value);

private:
    void readInhibited();
    void readShowBanners();

    QDBusConnection m_bus;
    QDBusServiceWatcher m_notificationService;
    bool m_inhibited = false;
    bool m_bannersOff = false;
};
