/*
 * Follows two session-bus sources of a do-not-disturb state and keeps each as its own flag. The
 * constructor subscribes to the notification service's property changes and the settings portal's
 * setting changes, watches who owns the notification service, and then asks both sources once.
 * Every answer and signal arrives on the event loop and only sets its flag. A source that errors
 * or never answers leaves its flag false.
 */
#include "platform/qt/BusDoNotDisturb.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString notifications = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString inhibited = QStringLiteral("Inhibited");

const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnomeNotifications = QStringLiteral("org.gnome.desktop.notifications");
const QString showBanners = QStringLiteral("show-banners");

// The portal's Read wraps the value in one variant more than its SettingChanged does.
QVariant unwrapped(QVariant value)
{
    // Loops rather than unwrapping once, so however many variant layers a value carries, the
    // innermost value comes out, such as the plain bool.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

BusDoNotDisturb::BusDoNotDisturb()
    : m_bus(QDBusConnection::sessionBus())
    , m_notificationService(notifications, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Without a session bus nothing is subscribed or read, so both flags stay false and the state
    // never reads as active.
    if (!m_bus.isConnected())
        return;
    // These string SLOT signatures must name the slots' exact argument types, or the bus
    // connection is not made and that source is never followed.
    m_bus.connect(notifications, notificationsPath, properties, QStringLiteral("PropertiesChanged"),
                  this, SLOT(notificationPropertiesChanged(QString, QVariantMap, QStringList)));
    m_bus.connect(portal, portalPath, portalSettings, QStringLiteral("SettingChanged"), this,
                  SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    // A service that comes (or goes, or is replaced) is asked afresh; one that is gone says
    // nothing any more.
    connect(&m_notificationService, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                // The old owner's value no longer holds, so the flag drops at once; the property
                // is read again only when a new owner exists.
                m_inhibited = false;
                if (!newOwner.isEmpty())
                    readInhibited();
            });
    readInhibited();
    readShowBanners();
}

// Asked without starting a service that is not running: a notification service that the bus
// would start has nothing inhibited yet.
void BusDoNotDisturb::readInhibited()
{
    QDBusMessage get = QDBusMessage::createMethodCall(notifications, notificationsPath, properties,
                                                      QStringLiteral("Get"));
    get << notifications << inhibited;
    get.setAutoStartService(false);
    auto *reply = new QDBusPendingCallWatcher(m_bus.asyncCall(get), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> value = *call;
        // Any error, a service that is not running included, counts as not inhibited.
        m_inhibited = !value.isError() && value.value().variant().toBool();
    });
}

void BusDoNotDisturb::readShowBanners()
{
    QDBusMessage read = QDBusMessage::createMethodCall(portal, portalPath, portalSettings,
                                                       QStringLiteral("Read"));
    read << gnomeNotifications << showBanners;
    auto *reply = new QDBusPendingCallWatcher(m_bus.asyncCall(read), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> value = *call;
        if (value.isError())
            return;
        const QVariant shown = unwrapped(value.value().variant());
        // Only an explicit boolean false turns banners off; a missing or non-boolean value counts
        // as banners shown, and a failed read leaves the flag as it was.
        m_bannersOff = shown.typeId() == QMetaType::Bool && !shown.toBool();
    });
}

void BusDoNotDisturb::notificationPropertiesChanged(const QString &interface,
                                                    const QVariantMap &changed,
                                                    const QStringList &invalidated)
{
    if (interface != notifications)
        return;
    // A changed value comes straight from the signal; a property only named as invalidated carries
    // no value, so it is fetched again.
    if (changed.contains(inhibited))
        m_inhibited = unwrapped(changed.value(inhibited)).toBool();
    else if (invalidated.contains(inhibited))
        readInhibited();
}

void BusDoNotDisturb::portalSettingChanged(const QString &nameSpace, const QString &key,
                                           const QDBusVariant &value)
{
    // The portal reports every setting change on this one signal, so every key but GNOME's
    // show-banners is ignored.
    if (nameSpace != gnomeNotifications || key != showBanners)
        return;
    const QVariant shown = unwrapped(value.variant());
    m_bannersOff = shown.typeId() == QMetaType::Bool && !shown.toBool();
}
