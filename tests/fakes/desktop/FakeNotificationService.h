#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A desktop notification service on the session bus. It takes every notice, records it, and
// invokes a notice's action or closes it when a test asks through its second interface, as a
// user's click on the notice would.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    // The desktop's "do not disturb", as Plasma's service publishes it.
    Q_PROPERTY(bool Inhibited READ Inhibited)

public:
    explicit FakeNotificationService(QDBusConnection bus, QObject *parent = nullptr);

    // Takes the service's name; false when another holds it.
    bool publish();

    bool Inhibited() const { return m_inhibited; }

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout);
    void CloseNotification(uint id);
    QStringList GetCapabilities();
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);

private:
    friend class FakeNotificationControl;

    struct Notice
    {
        uint id = 0;
        uint replacesId = 0;
        QString appName;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        bool open = true;
    };

    static QString describe(const Notice &notice);

    QDBusConnection m_bus;
    QList<Notice> m_notices;
    uint m_lastId = 0;
    bool m_inhibited = false;
};

// What a test asks of the notification service: the notices so far, and a user's click.
class FakeNotificationControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvane.test.FakeNotifications")

public:
    explicit FakeNotificationControl(FakeNotificationService &service);

public Q_SLOTS:
    // One line per notice taken, oldest first:
    // id|replaces id|app name|app icon|summary|body|actions|hints|open or closed
    QStringList Notices();
    // Invokes the action with this key on the notice (0: the last notice still open), as a click
    // would; the notice then closes. False when there is no such notice or action.
    bool InvokeAction(uint id, const QString &key);
    // The notice expires (reason 1) or the user dismisses it (reason 2).
    bool Close(uint id, uint reason);
    // The user switches "do not disturb" on or off; the service tells of the change.
    void SetInhibited(bool inhibited);

private:
    FakeNotificationService::Notice *find(uint id);

    FakeNotificationService &m_service;
};
