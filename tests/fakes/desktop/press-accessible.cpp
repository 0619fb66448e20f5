// Presses a menu item or a button of a running program the way assistive technology does,
// through the accessibility bus (AT-SPI), for tests on a display that takes no input from them.
//
// Usage: press-accessible PROGRAM CONTROL
// PROGRAM is the program's accessible name (its application name), CONTROL the item's or the
// button's caption without its mnemonic. Only the program's windows, dialogs, menus and the
// panels that hold buttons are searched. The exit status is 0 once the control was pressed, 1
// when no such control was found, 2 without the bus.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QSet>
#include <QTextStream>

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

struct Node
{
    QString service;
    QString path;
};

QDBusMessage call(const QDBusConnection &bus, const Node &node, const QString &interface,
                  const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(node.service, node.path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 5000);
}

QVariant first(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

QString nameOf(const QDBusConnection &bus, const Node &node)
{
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
    if (reply.userType() != qMetaTypeId<QDBusArgument>())
        return children;
    const QDBusArgument argument = reply.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Node child;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> child.service >> path;
        argument.endStructure();
        child.path = path.path();
        children << child;
    }
    argument.endArray();
    return children;
}

bool pressable(const QString &role)
{
    return role.endsWith(QLatin1String("menu item")) || role == QLatin1String("push button");
}

// The control under `node`, depth first.
bool press(const QDBusConnection &bus, const Node &node, const QString &control)
{
    static const QSet<QString> containers {
        QStringLiteral("application"), QStringLiteral("frame"),  QStringLiteral("window"),
        QStringLiteral("dialog"),      QStringLiteral("alert"),  QStringLiteral("alert message"),
        QStringLiteral("menu bar"),    QStringLiteral("menu"),   QStringLiteral("popup menu"),
        QStringLiteral("menu item"),   QStringLiteral("filler"), QStringLiteral("panel"),
    };
    for (const Node &child : childrenOf(bus, node)) {
        const QString role = roleOf(bus, child);
        if (pressable(role) && nameOf(bus, child) == control) {
            // A press that opens a modal dialog is answered only once the dialog closes: the
            // answer is not waited for.
            QDBusMessage doAction = QDBusMessage::createMethodCall(
                child.service, child.path, QStringLiteral("org.a11y.atspi.Action"),
                QStringLiteral("DoAction"));
            doAction << 0;
            bus.call(doAction, QDBus::Block, 1000);
            return true;
        }
        if (containers.contains(role) && press(bus, child, control))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: press-accessible PROGRAM CONTROL" << Qt::endl;
        return 2;
    }
    const QString address
        = first(call(QDBusConnection::sessionBus(),
                     { QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus") },
                     QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")))
              .toString();
    if (address.isEmpty())
        return 2;
    const QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
    const Node desktop { QStringLiteral("org.a11y.atspi.Registry"),
                         QStringLiteral("/org/a11y/atspi/accessible/root") };
    for (const Node &program : childrenOf(bus, desktop)) {
        if (nameOf(bus, program) == arguments.at(1) && press(bus, program, arguments.at(2)))
            return 0;
    }
    return 1;
}
