// Stand-ins for a desktop's session services, for the tests: a StatusNotifier watcher (with a
// host, or without one as when the tray is gone) and a notification service, on the session bus.
// Each line it prints records what the program did with them.
//
// Usage: fake-desktop-services [--status-notifier-watcher] [--status-notifier-host]
//                              [--notifications] [--settings-portal=banners|no-banners]
#include "FakeNotificationService.h"
#include "FakeSettingsPortal.h"
#include "FakeStatusNotifierWatcher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    const QCommandLineOption watcher(QStringLiteral("status-notifier-watcher"));
    const QCommandLineOption host(QStringLiteral("status-notifier-host"));
    const QCommandLineOption notifications(QStringLiteral("notifications"));
    const QCommandLineOption portal(QStringLiteral("settings-portal"),
                                    QStringLiteral("GNOME's notification banners"),
                                    QStringLiteral("banners|no-banners"));
    options.addOptions({ watcher, host, notifications, portal });
    options.process(app);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QTextStream(stderr) << "no session bus" << Qt::endl;
        return 1;
    }
    if (options.isSet(watcher) || options.isSet(host)) {
        auto *tray = new FakeStatusNotifierWatcher(bus, options.isSet(host), &app);
        if (!tray->publish()) {
            QTextStream(stderr) << "the StatusNotifier watcher's name is taken" << Qt::endl;
            return 1;
        }
    }
    if (options.isSet(notifications)) {
        auto *service = new FakeNotificationService(bus, &app);
        if (!service->publish()) {
            QTextStream(stderr) << "the notification service's name is taken" << Qt::endl;
            return 1;
        }
    }
    if (options.isSet(portal)) {
        auto *settings
            = new FakeSettingsPortal(bus, options.value(portal) == QLatin1String("banners"), &app);
        if (!settings->publish()) {
            QTextStream(stderr) << "the settings portal's name is taken" << Qt::endl;
            return 1;
        }
    }
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}
