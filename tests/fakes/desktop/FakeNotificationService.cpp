/*
 * Implements the desktop notification interface over an in-memory list of notices, plus a control
 * object on a second path through which tests read the list and play a user's click, a dismissal
 * or the do-not-disturb switch. Closed notices stay in the list with `open` cleared, so it is a
 * full history. Ids come from a counter starting at 1, except that a notice replacing an open one
 * takes over its id. New notices, invoked actions and inhibition changes are each printed as a
 * line on standard output.
 */
#include "FakeNotificationService.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QTextStream>
#include <algorithm>

namespace {

void say(const QString &line)
{
    // Qt::endl flushes, so a process reading the output sees each line as soon as it happens.
    QTextStream(stdout) << line << Qt::endl;
}

// A hint as text; an image (iiibiiay) by its size.
QString hintText(const QVariant &value)
{
    // Plain hints such as urgency or category read as text; a structure arrives as a QDBusArgument
    // and is taken to be image data.
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return value.toString();
    const QDBusArgument argument = value.value<QDBusArgument>();
    int width = 0, height = 0, rowStride = 0, bitsPerSample = 0, channels = 0;
    bool alpha = false;
    QByteArray data;
    argument.beginStructure();
    argument >> width >> height >> rowStride >> alpha >> bitsPerSample >> channels >> data;
    argument.endStructure();
    // Example: 4x2 with 3 channels and a row stride of 12 needs 24 bytes; given 20, the hint reads
    // "4x2 (cut)".
    const bool whole = data.size() >= rowStride * height && rowStride >= width * channels;
    return QStringLiteral("%1x%2%3").arg(width).arg(height).arg(whole ? "" : " (cut)");
}

} // namespace

FakeNotificationService::FakeNotificationService(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

bool FakeNotificationService::publish()
{
    // The control is parented to the service, which frees it; && stops at the first failed step,
    // so a failed registration leaves the service name unclaimed.
    auto *control = new FakeNotificationControl(*this);
    return m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals
                                    | QDBusConnection::ExportAllProperties)
        && m_bus.registerObject(QStringLiteral("/FakeNotifications"), control,
                                QDBusConnection::ExportAllSlots)
        && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

uint FakeNotificationService::Notify(const QString &appName, uint replacesId,
                                     const QString &appIcon, const QString &summary,
                                     const QString &body, const QStringList &actions,
                                     const QVariantMap &hints, int)
{
    Notice notice;
    notice.replacesId = replacesId;
    notice.appName = appName;
    notice.appIcon = appIcon;
    notice.summary = summary;
    notice.body = body;
    notice.actions = actions;
    notice.hints = hints;
    // A notice that replaces one still open keeps its number.
    auto replaced = std::find_if(m_notices.begin(), m_notices.end(), [&](const Notice &shown) {
        // Example: with notice 3 open, replacing 3 gives the new notice id 3 and closes the old
        // entry; with 3 already closed, it gets the next counter value.
        return shown.id == replacesId && shown.open;
    });
    if (replacesId != 0 && replaced != m_notices.end()) {
        notice.id = replacesId;
        // The replaced entry is closed quietly, with no NotificationClosed signal.
        replaced->open = false;
    } else {
        notice.id = ++m_lastId;
    }
    // A replacement adds a second entry with the same id; only the newer one is open, which is why
    // `find` scans from the newest.
    m_notices << notice;
    say(QStringLiteral("notice %1").arg(describe(notice)));
    return notice.id;
}

void FakeNotificationService::CloseNotification(uint id)
{
    // Reason 3 is the code for a close requested through the interface; an unknown or already
    // closed id emits nothing.
    for (Notice &notice : m_notices) {
        if (notice.id == id && notice.open) {
            notice.open = false;
            Q_EMIT NotificationClosed(id, 3);
        }
    }
}

QStringList FakeNotificationService::GetCapabilities()
{
    // Clients decide from this list which features they may use.
    return { QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("icon-static"),
             QStringLiteral("sound") };
}

// The reference parameters become extra reply arguments after the returned name, as QtDBus exports
// them.
QString FakeNotificationService::GetServerInformation(QString &vendor, QString &version,
                                                      QString &specVersion)
{
    vendor = QStringLiteral("Orvane tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("fake-notifications");
}

QString FakeNotificationService::describe(const Notice &notice)
{
    QStringList hints;
    for (auto hint = notice.hints.cbegin(); hint != notice.hints.cend(); ++hint)
        hints << hint.key() + QLatin1Char('=') + hintText(hint.value());
    // Example line: "1|0|app|icon|Hi|Text|default,Open|urgency=1|open"; fields are joined without
    // escaping, so a '|' or ',' inside a field shifts the split.
    return QStringList { QString::number(notice.id),
                         QString::number(notice.replacesId),
                         notice.appName,
                         notice.appIcon,
                         notice.summary,
                         notice.body,
                         notice.actions.join(QLatin1Char(',')),
                         hints.join(QLatin1Char(',')),
                         notice.open ? QStringLiteral("open") : QStringLiteral("closed") }
        .join(QLatin1Char('|'));
}

// Parented to the service, so it lives exactly as long as the service.
FakeNotificationControl::FakeNotificationControl(FakeNotificationService &service)
    : QObject(&service)
    , m_service(service)
{
}

QStringList FakeNotificationControl::Notices()
{
    QStringList lines;
    for (const FakeNotificationService::Notice &notice : m_service.m_notices)
        lines << FakeNotificationService::describe(notice);
    return lines;
}

FakeNotificationService::Notice *FakeNotificationControl::find(uint id)
{
    // Newest first, so id 0 picks the last notice still open; closed entries, replaced ones
    // included, are skipped.
    for (auto notice = m_service.m_notices.rbegin(); notice != m_service.m_notices.rend();
         ++notice) {
        if (notice->open && (id == 0 || notice->id == id))
            return &*notice;
    }
    return nullptr;
}

bool FakeNotificationControl::InvokeAction(uint id, const QString &key)
{
    FakeNotificationService::Notice *notice = find(id);
    // Actions come as pairs of key and label.
    if (!notice || notice->actions.indexOf(key) % 2 != 0)
        return false;
    notice->open = false;
    say(QStringLiteral("action invoked %1 %2").arg(notice->id).arg(key));
    // ActionInvoked comes before NotificationClosed, with reason 2 as for a dismissal.
    Q_EMIT m_service.ActionInvoked(notice->id, key);
    Q_EMIT m_service.NotificationClosed(notice->id, 2);
    return true;
}

bool FakeNotificationControl::Close(uint id, uint reason)
{
    FakeNotificationService::Notice *notice = find(id);
    if (!notice)
        return false;
    notice->open = false;
    // The reason is passed on unchecked, so a test can send any code.
    Q_EMIT m_service.NotificationClosed(notice->id, reason);
    return true;
}

void FakeNotificationControl::SetInhibited(bool inhibited)
{
    m_service.m_inhibited = inhibited;
    say(QStringLiteral("inhibited %1").arg(inhibited));
    // A standard PropertiesChanged signal from the notifications path (interface name, changed
    // values, empty invalidated list) lets clients watching Inhibited see the new value without
    // reading it again.
    QDBusMessage changed = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
    changed << QStringLiteral("org.freedesktop.Notifications")
            << QVariantMap { { QStringLiteral("Inhibited"), inhibited } } << QStringList();
    m_service.m_bus.send(changed);
}
