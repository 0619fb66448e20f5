#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// The accessibility bus (AT-SPI) as the test tools walk it: the programs on it, and for each
// object its name, role and children.
namespace AccessibleTree {

struct Node
{
    QString service;
    QString path;
};

// The accessibility bus of this session; nothing when the session has none.
std::optional<QDBusConnection> connectToBus();
// The programs on the bus whose accessible name (their application name) is `name`.
QList<Node> programsNamed(const QDBusConnection &bus, const QString &name);

QDBusMessage call(const QDBusConnection &bus, const Node &node, const QString &interface,
                  const QString &method, const QVariantList &arguments = {});
QString nameOf(const QDBusConnection &bus, const Node &node);
QString roleOf(const QDBusConnection &bus, const Node &node);
QList<Node> childrenOf(const QDBusConnection &bus, const Node &node);

} // namespace AccessibleTree
