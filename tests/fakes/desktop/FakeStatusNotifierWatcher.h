#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

// A StatusNotifier watcher on the session bus, as a desktop's tray runs it, and optionally a host
// registered with it that reads the items' exported menus and presses their entries as a user
// would. Its second interface lets a test ask what the host sees and act through it.
class FakeStatusNotifierWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)

public:
    FakeStatusNotifierWatcher(QDBusConnection bus, bool withHost, QObject *parent = nullptr);

    // Takes the watcher's name (and the host's); false when another holds it.
    bool publish();

    QStringList RegisteredStatusNotifierItems() const { return m_items; }
    bool IsStatusNotifierHostRegistered() const { return m_withHost; }
    int ProtocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &serviceOrPath);
    void RegisterStatusNotifierHost(const QString &service);

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();

private:
    friend class FakeTrayHostControl;
    void forgetItemsOf(const QString &service);

    QDBusConnection m_bus;
    bool m_withHost;
    QStringList m_items;
};

// What a test asks of the host: the items, their menus, and a user's clicks on them.
class FakeTrayHostControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvane.test.FakeTrayHost")

public:
    explicit FakeTrayHostControl(FakeStatusNotifierWatcher &watcher);

public Q_SLOTS:
    // The object path of the last item's menu, as its Menu property gives it.
    QString MenuPath();
    // The labels of the last item's menu, top level, "-" for a separator, mnemonics removed.
    QStringList MenuLabels();
    // Sends the "clicked" event of the menu entry with that label; false when there is none.
    bool ClickMenuItem(const QString &label);
    // A left click on the item (Activate), a right click (ContextMenu), a middle click
    // (SecondaryActivate).
    bool Activate();
    bool ContextMenu();
    bool SecondaryActivate();

private:
    bool callItem(const QString &method);

    FakeStatusNotifierWatcher &m_watcher;
};
