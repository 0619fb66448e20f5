/*
 * Finds the session's accessibility bus through the session bus, then walks it with blocking
 * method calls, each on one node named by service and path. `first` takes a reply's first argument
 * and turns error replies into an empty value, so failures end as empty names, roles or lists.
 * `programsNamed` lists the registry root's children and keeps each one whose name matches.
 */
#include "AccessibleTree.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace AccessibleTree {

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

QVariant first(const QDBusMessage &reply)
{
    // An error reply, a timeout or a reply without arguments gives an invalid QVariant, which
    // reads as an empty string.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

} // namespace

std::optional<QDBusConnection> connectToBus()
{
    // The accessibility bus has its own address, which the session bus's org.a11y.Bus service
    // hands out.
    const QString address
        = first(call(QDBusConnection::sessionBus(),
                     { QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus") },
                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")))
              .toString();
    // No address, because the service is absent or the call failed, means no bus.
    if (address.isEmpty())
        return std::nullopt;
    // QtDBus hands back the existing connection named "a11y" when one is open; the connection can
    // still be unconnected, which callers see through isConnected().
    return QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
}

QList<Node> programsNamed(const QDBusConnection &bus, const QString &name)
{
    // The registry's root object is the desktop; its children are the programs on the bus.
    const Node desktop { QStringLiteral("org.a11y.atspi.Registry"),
                         QStringLiteral("/org/a11y/atspi/accessible/root") };
    QList<Node> programs;
    for (const Node &program : childrenOf(bus, desktop)) {
        // One name query per program; every match is kept, so two programs with the same name both
        // come back.
        if (nameOf(bus, program) == name)
            programs << program;
    }
    return programs;
}

QDBusMessage call(const QDBusConnection &bus, const Node &node, const QString &interface,
                  const QString &method, const QVariantList &arguments)
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    // Blocks for up to 5000 ms; a timeout comes back as an error reply.
    return bus.call(message, QDBus::Block, 5000);
}

QString nameOf(const QDBusConnection &bus, const Node &node)
{
    // The name is read as a property through Properties.Get, whose reply wraps the value in a
    // QDBusVariant that must be unwrapped.
    const QVariant name
        = first(call(bus, node, QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("Get"), { accessibleInterface, QStringLiteral("Name") }));
    return name.value<QDBusVariant>().variant().toString();
}

QString roleOf(const QDBusConnection &bus, const Node &node)
{
    return first(call(bus, node, accessibleInterface, QStringLiteral("GetRoleName"))).toString();
}

QList<Node> childrenOf(const QDBusConnection &bus, const Node &node)
{
    const QVariant reply
        = first(call(bus, node, accessibleInterface, QStringLiteral("GetChildren")));
    QList<Node> children;
    // GetChildren answers with an array of (service, path) structures, which arrive as a
    // QDBusArgument; any other reply, errors included, yields no children.
    if (reply.userType() != qMetaTypeId<QDBusArgument>())
        return children;
    const QDBusArgument argument = reply.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Node child;
        QDBusObjectPath path;
        argument.beginStructure();
        // Each structure holds a bus name and an object path, in that order.
        argument >> child.service >> path;
        argument.endStructure();
        child.path = path.path();
        children << child;
    }
    argument.endArray();
    return children;
}

} // namespace AccessibleTree
