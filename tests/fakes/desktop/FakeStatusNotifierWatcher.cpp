/*
 * Implements a StatusNotifier watcher that records each registered item as a "service/path" string
 * in m_items, and a host-control object that always acts on the last of them over the same bus.
 * Each registration emits StatusNotifierItemRegistered. The constructor connects that signal to a
 * service watcher on the item's bus name, so when that name leaves the bus, forgetItemsOf drops
 * every item under it. The control reads the item's Menu property, calls AboutToShow and
 * GetLayout, parses the reply into MenuEntry trees, and sends Event or item method calls. Most
 * steps print a line on stdout.
 */
#include "FakeStatusNotifierWatcher.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDateTime>
#include <QTextStream>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

void say(const QString &line)
{
    QTextStream(stdout) << line << Qt::endl;
}

// One entry of an exported menu, as GetLayout gives it: (ia{sv}av).
struct MenuEntry
{
    int id = 0;
    QVariantMap properties;
    QList<MenuEntry> children;
};

// Parses recursively: each child in the av array is a variant that holds a nested (ia{sv}av)
// structure, which is read with this same operator.
const QDBusArgument &operator>>(const QDBusArgument &argument, MenuEntry &entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        MenuEntry childEntry;
        // A nested structure inside a variant arrives still marshalled as a QDBusArgument, so it
        // is unwrapped before recursing one level down.
        child.variant().value<QDBusArgument>() >> childEntry;
        entry.children << childEntry;
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QString labelOf(const MenuEntry &entry)
{
    // A separator yields "-". Every underscore is removed from a label, so "_Open" becomes "Open",
    // and a test matches the caption without its mnemonic.
    if (entry.properties.value(QStringLiteral("type")).toString() == QLatin1String("separator"))
        return QStringLiteral("-");
    return entry.properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('_'));
}

bool visible(const MenuEntry &entry)
{
    // An entry without a "visible" property counts as visible.
    return entry.properties.value(QStringLiteral("visible"), true).toBool();
}

} // namespace

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(QDBusConnection bus, bool withHost,
                                                     QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_withHost(withHost)
{
    // The service watcher is parented to this object and reports only names that leave the bus.
    auto *owners = new QDBusServiceWatcher(this);
    owners->setConnection(m_bus);
    owners->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(this, &FakeStatusNotifierWatcher::StatusNotifierItemRegistered, owners,
            [owners](const QString &item) {
                // The text before the first '/' is the bus name, e.g. ":1.42/StatusNotifierItem"
                // gives ":1.42".
                owners->addWatchedService(item.section(QLatin1Char('/'), 0, 0));
            });
    connect(owners, &QDBusServiceWatcher::serviceUnregistered, this,
            &FakeStatusNotifierWatcher::forgetItemsOf);
}

bool FakeStatusNotifierWatcher::publish()
{
    // Objects are exported before any name is claimed, so a client that finds the name also finds
    // the object. A failure returns at once and leaves the earlier registrations in place.
    if (!m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                              QDBusConnection::ExportAllContents))
        return false;
    if (m_withHost) {
        auto *control = new FakeTrayHostControl(*this);
        if (!m_bus.registerObject(QStringLiteral("/FakeTrayHost"), control,
                                  QDBusConnection::ExportAllSlots))
            return false;
    }
    if (!m_bus.registerService(watcherService))
        return false;
    if (m_withHost) {
        // The host name carries this process's id, e.g. pid 1234 gives
        // "org.kde.StatusNotifierHost-1234". The host signal is emitted only after that name is
        // held.
        const QString host = QStringLiteral("org.kde.StatusNotifierHost-%1")
                                 .arg(QCoreApplication::applicationPid());
        if (!m_bus.registerService(host))
            return false;
        Q_EMIT StatusNotifierHostRegistered();
    }
    return true;
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString &serviceOrPath)
{
    // A leading '/' means the caller passed only an object path. The caller's unique name from
    // message() is then prefixed, e.g. ":1.7" with "/Item" gives ":1.7/Item". A service name
    // instead gets "/StatusNotifierItem" appended. message() is only meaningful while handling a
    // D-Bus call.
    const bool pathOnly = serviceOrPath.startsWith(QLatin1Char('/'));
    const QString item = pathOnly ? message().service() + serviceOrPath
                                  : serviceOrPath + QStringLiteral("/StatusNotifierItem");
    // A repeated registration is ignored without a signal or a printed line.
    if (m_items.contains(item))
        return;
    m_items << item;
    say(QStringLiteral("item registered %1").arg(item));
    Q_EMIT StatusNotifierItemRegistered(item);
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierHost(const QString &service)
{
    // Only logged: IsStatusNotifierHostRegistered follows m_withHost, not this call.
    say(QStringLiteral("host registered %1").arg(service));
}

void FakeStatusNotifierWatcher::forgetItemsOf(const QString &service)
{
    // Iterates a copy because removeAll changes m_items during the loop.
    for (const QString &item : QStringList(m_items)) {
        // An item registered by a well-known name is matched by that name, so only the name that
        // vanished takes its items with it.
        if (item.section(QLatin1Char('/'), 0, 0) != service)
            continue;
        m_items.removeAll(item);
        say(QStringLiteral("item unregistered %1").arg(item));
        Q_EMIT StatusNotifierItemUnregistered(item);
    }
}

FakeTrayHostControl::FakeTrayHostControl(FakeStatusNotifierWatcher &watcher)
    : QObject(&watcher)
    , m_watcher(watcher)
{
}

namespace {

struct ItemAddress
{
    QString service;
    QString path;
};

// Only the most recent item is ever addressed. With no items the service is empty, which every
// caller treats as "no item".
ItemAddress lastItem(const QStringList &items)
{
    if (items.isEmpty())
        return {};
    const QString item = items.last();
    const int slash = item.indexOf(QLatin1Char('/'));
    // The string is split at the first '/', so ":1.7/StatusNotifierItem" gives service ":1.7" and
    // path "/StatusNotifierItem".
    return { item.left(slash), item.mid(slash) };
}

} // namespace

QString FakeTrayHostControl::MenuPath()
{
    const ItemAddress item = lastItem(m_watcher.m_items);
    if (item.service.isEmpty())
        return {};
    // A blocking Properties.Get on the item for its Menu property.
    QDBusMessage get = QDBusMessage::createMethodCall(item.service, item.path, propertiesInterface,
                                                      QStringLiteral("Get"));
    get << itemInterface << QStringLiteral("Menu");
    const QDBusMessage reply = m_watcher.m_bus.call(get);
    // An error reply or an empty reply yields an empty string, which MenuLabels rejects because it
    // does not start with '/'.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get returns the value inside a variant, so the object path is unwrapped from it.
    return reply.arguments()
        .constFirst()
        .value<QDBusVariant>()
        .variant()
        .value<QDBusObjectPath>()
        .path();
}

namespace {

// The menu's top level as a host reads it before showing it.
QList<MenuEntry> topLevel(const QDBusConnection &bus, const QString &service, const QString &path)
{
    // AboutToShow on the root id 0 comes first, as a host does before opening the menu. Its reply
    // is not checked.
    QDBusMessage aboutToShow = QDBusMessage::createMethodCall(service, path, menuInterface,
                                                              QStringLiteral("AboutToShow"));
    aboutToShow << 0;
    bus.call(aboutToShow);
    QDBusMessage layout
        = QDBusMessage::createMethodCall(service, path, menuInterface, QStringLiteral("GetLayout"));
    // Asks for the layout from root id 0 with depth 1, so only the top-level entries come back,
    // and an empty list of property names.
    layout << 0 << 1 << QStringList();
    const QDBusMessage reply = bus.call(layout);
    // The reply is (revision, layout), so the layout is argument 1. Anything shorter gives an
    // empty menu.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return {};
    MenuEntry root;
    reply.arguments().at(1).value<QDBusArgument>() >> root;
    QList<MenuEntry> shown;
    // Hidden entries are dropped so that the labels and the clicks match what a user sees.
    for (const MenuEntry &entry : root.children) {
        if (visible(entry))
            shown << entry;
    }
    return shown;
}

} // namespace

QStringList FakeTrayHostControl::MenuLabels()
{
    const QString path = MenuPath();
    // "/NO_DBUSMENU" marks an item without a menu, so it reads as an empty list, as a failed
    // lookup does.
    if (!path.startsWith(QLatin1Char('/')) || path == QLatin1String("/NO_DBUSMENU"))
        return {};
    QStringList labels;
    for (const MenuEntry &entry :
         topLevel(m_watcher.m_bus, lastItem(m_watcher.m_items).service, path))
        labels << labelOf(entry);
    return labels;
}

bool FakeTrayHostControl::ClickMenuItem(const QString &label)
{
    const QString path = MenuPath();
    const QString service = lastItem(m_watcher.m_items).service;
    for (const MenuEntry &entry : topLevel(m_watcher.m_bus, service, path)) {
        // Entries are matched by their processed label. If two entries share a label, only the
        // first is clicked.
        if (labelOf(entry) != label)
            continue;
        QDBusMessage event
            = QDBusMessage::createMethodCall(service, path, menuInterface, QStringLiteral("Event"));
        // Event arguments: entry id, event name "clicked", data as a variant holding 0, and the
        // current time in seconds as uint.
        event << entry.id << QStringLiteral("clicked")
              << QVariant::fromValue(QDBusVariant(QVariant(0)))
              << uint(QDateTime::currentSecsSinceEpoch());
        const QDBusMessage reply = m_watcher.m_bus.call(event);
        // Printed even when the call failed; only the return value reflects the reply.
        say(QStringLiteral("menu entry clicked %1").arg(label));
        return reply.type() == QDBusMessage::ReplyMessage;
    }
    return false;
}

bool FakeTrayHostControl::Activate()
{
    return callItem(QStringLiteral("Activate"));
}

bool FakeTrayHostControl::ContextMenu()
{
    return callItem(QStringLiteral("ContextMenu"));
}

bool FakeTrayHostControl::SecondaryActivate()
{
    return callItem(QStringLiteral("SecondaryActivate"));
}

bool FakeTrayHostControl::callItem(const QString &method)
{
    const ItemAddress item = lastItem(m_watcher.m_items);
    if (item.service.isEmpty())
        return false;
    QDBusMessage call
        = QDBusMessage::createMethodCall(item.service, item.path, itemInterface, method);
    // The two int arguments of the item methods are both sent as 0.
    call << 0 << 0;
    const QDBusMessage reply = m_watcher.m_bus.call(call);
    // Printed before the result is known; a failed call still logs a line.
    say(QStringLiteral("item %1").arg(method));
    return reply.type() == QDBusMessage::ReplyMessage;
}
