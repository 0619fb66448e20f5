/*
 * Sends notices to the desktop's notification service over the session bus and tracks the last one
 * it accepted. Each Notify is sent asynchronously with the icon as raw RGBA image data and one
 * default action. Only when the reply's id arrives is the click handler stored; an error calls
 * refused instead. ActionInvoked and NotificationClosed, matched against that id, run the click
 * and mark the notice closed, and a notice still shown is replaced by the next.
 */
#include "platform/qt/BusNotifications.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QImage>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString defaultAction = QStringLiteral("default");

// A picture as the notification service takes it: (iiibiiay), rows of RGBA bytes.
struct NoticeImage
{
    QImage image;
};

QDBusArgument &operator<<(QDBusArgument &argument, const NoticeImage &picture)
{
    const QImage rgba = picture.image.convertToFormat(QImage::Format_RGBA8888);
    argument.beginStructure();
    // Fields in the service's order: width, height, bytes per row, has alpha, 8 bits per sample, 4
    // samples per pixel, then the pixels; a 64×64 icon gives 256 bytes per row and 16384 bytes.
    argument << rgba.width() << rgba.height() << int(rgba.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char *>(rgba.constBits()),
                           int(rgba.sizeInBytes()));
    argument.endStructure();
    return argument;
}

// Only sent, never read.
const QDBusArgument &operator>>(const QDBusArgument &argument, NoticeImage &)
{
    return argument;
}

} // namespace

// QVariant::fromValue and qDBusRegisterMetaType both need the type known to Qt's meta-type system.
Q_DECLARE_METATYPE(NoticeImage)

BusNotifications::BusNotifications(const QIcon &icon, const QString &desktopEntry)
    : m_bus(QDBusConnection::sessionBus())
    , m_icon(icon)
    , m_desktopEntry(desktopEntry)
{
    qDBusRegisterMetaType<NoticeImage>();
    m_bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    m_bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
}

// A service may also be started by the bus when a notice is sent to it.
bool BusNotifications::available() const
{
    const QDBusConnectionInterface *daemon = m_bus.isConnected() ? m_bus.interface() : nullptr;
    return daemon
        && (daemon->isServiceRegistered(service).value()
            || daemon->activatableServiceNames().value().contains(service));
}

void BusNotifications::show(const Notice &notice, std::function<void()> clicked,
                            std::function<void()> refused)
{
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), m_desktopEntry);
    hints.insert(QStringLiteral("image-data"),
                 QVariant::fromValue(NoticeImage { m_icon.pixmap(64, 64).toImage() }));
    // The program plays its own sound, or none, as its options say.
    hints.insert(QStringLiteral("suppress-sound"), true);
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));

    QDBusMessage notify
        = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
    // The replaces-id is the last notice's id while it is still shown, so the new notice takes its
    // place; 0 asks for a new one, and -1 leaves the timeout to the service.
    notify << QCoreApplication::applicationName() << (m_noticeShown ? m_noticeId : 0u)
           << m_desktopEntry << notice.summary << notice.body
           << QStringList { defaultAction, notice.defaultActionLabel } << hints << -1;
    auto *reply = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this,
            [this, clicked = std::move(clicked),
             refused = std::move(refused)](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<uint> id = *call;
                // On an error the earlier notice's id and click handler stay as they were.
                if (id.isError()) {
                    refused();
                    return;
                }
                m_noticeId = id.value();
                m_noticeShown = true;
                m_clicked = clicked;
            });
}

void BusNotifications::actionInvoked(uint id, const QString &actionKey)
{
    // Id 0 is never a notice this object was given; the id is compared even after a close, so a
    // late click still runs.
    if (id == 0 || id != m_noticeId || actionKey != defaultAction)
        return;
    m_noticeShown = false;
    if (m_clicked)
        m_clicked();
}

void BusNotifications::notificationClosed(uint id, uint)
{
    if (id == m_noticeId)
        m_noticeShown = false;
}
