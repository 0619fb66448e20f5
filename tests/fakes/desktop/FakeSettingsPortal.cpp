/*
 * Serves a desktop portal settings interface on the session bus that answers Read for a single
 * notification key, and lets a test flip that key through a second control object. publish exports
 * the portal object, then the control object, then claims the portal's bus name. The && chain
 * stops at the first failure, so the name is claimed only once both objects are exported. The
 * control's slot forwards to setShowBanners, which stores the flag, prints a line and emits
 * SettingChanged.
 */
#include "FakeSettingsPortal.h"

#include <QTextStream>

namespace {

const QString gnomeNotifications = QStringLiteral("org.gnome.desktop.notifications");
const QString showBanners = QStringLiteral("show-banners");

// The control interface, on an object of its own.
class FakeSettingsControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvane.test.FakeSettings")

public:
    // The control is parented to the portal, so it is deleted with it and the m_portal reference
    // never outlives its target.
    explicit FakeSettingsControl(FakeSettingsPortal &portal)
        : QObject(&portal)
        , m_portal(portal)
    {
    }

public Q_SLOTS:
    void SetShowBanners(bool shown) { m_portal.setShowBanners(shown); }

private:
    FakeSettingsPortal &m_portal;
};

} // namespace

FakeSettingsPortal::FakeSettingsPortal(QDBusConnection bus, bool showBanners, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_showBanners(showBanners)
{
}

bool FakeSettingsPortal::publish()
{
    return m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        && m_bus.registerObject(QStringLiteral("/FakeSettings"), new FakeSettingsControl(*this),
                                QDBusConnection::ExportAllSlots)
        && m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

// Only the one setting is held; the program asks for no other.
QDBusVariant FakeSettingsPortal::Read(const QString &nameSpace, const QString &key)
{
    const bool known = nameSpace == gnomeNotifications && key == showBanners;
    // Any namespace or key other than the notification one reads as false rather than failing the
    // call.
    return QDBusVariant(QVariant::fromValue(QDBusVariant(known && m_showBanners)));
}

void FakeSettingsPortal::setShowBanners(bool shown)
{
    m_showBanners = shown;
    // The value goes out before the signal is emitted, so the output records every switch even if
    // nobody listens for the signal.
    QTextStream(stdout) << "show-banners " << shown << Qt::endl;
    Q_EMIT SettingChanged(gnomeNotifications, showBanners, QDBusVariant(shown));
}

#include "FakeSettingsPortal.moc"
