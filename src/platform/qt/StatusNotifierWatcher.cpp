/*
 * Asks the session bus about the StatusNotifier watcher with blocking calls: registered checks the
 * service name with the bus daemon, and hostRegistered reads the watcher's host property only once
 * that holds.
 */
#include "platform/qt/StatusNotifierWatcher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

namespace StatusNotifierWatcher {

bool registered()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a connected session bus there is no daemon to ask, so the answer is false.
    const QDBusConnectionInterface *daemon = bus.isConnected() ? bus.interface() : nullptr;
    return daemon && daemon->isServiceRegistered(watcherService).value();
}

bool hostRegistered()
{
    if (!registered())
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
    // An error reply or a reply without arguments counts as no host.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

} // namespace StatusNotifierWatcher
