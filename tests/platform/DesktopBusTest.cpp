// The platform's side of a desktop's session services, against fakes of a StatusNotifier tray and
// a notification service on a private session bus, on a headless Wayland compositor
// (on-wayland-desktop.sh). Qt settles the kind of tray once per process: every test runs in a
// process of its own.
#include "FakeSoundPlayer.h"
#include "MemorySettingsStore.h"
#include "platform/qt/BusDoNotDisturb.h"
#include "platform/qt/BusNotifications.h"
#include "platform/qt/DesktopTrayHosts.h"
#include "platform/qt/QtWindowSystem.h"
#include "platform/qt/StatusNotifierWatcher.h"
#include "platform/qt/SystemTrayIcon.h"
#include "shell/Preferences.h"
#include "sync/NewReportAlert.h"
#include "sync/PopupAndSoundNotice.h"
#include "sync/QuietAlerts.h"

#include <QAction>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// fake-desktop-services running with some of its services, until the end of the test.
class FakeDesktop
{
public:
    explicit FakeDesktop(const QStringList &services)
    {
        m_process.start(QStringLiteral(FAKE_DESKTOP_SERVICES), services);
        m_started = m_process.waitForStarted()
            && QTest::qWaitFor(
                        [this] { return m_output.append(m_process.readAll()).contains("ready\n"); },
                        10000);
    }
    ~FakeDesktop() { stop(); }

    bool started() const { return m_started; }
    // Its services leave the bus, as when the desktop's tray or notification service ends.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished();
        const bool gone = QTest::qWaitFor(
            [] {
                return !StatusNotifierWatcher::registered()
                    && !serviceRegistered("org.freedesktop.Notifications");
            },
            5000);
        EXPECT_TRUE(gone);
    }
    // What it printed: one line for each thing the program did with it.
    QByteArray output()
    {
        m_output.append(m_process.readAll());
        return m_output;
    }

    static bool serviceRegistered(const char *name)
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QString::fromLatin1(name));
    }

    // A call to one of its test interfaces, answered while the program answers its own calls
    // from it (the host reads the program's menu during a call).
    static QDBusMessage ask(const QString &service, const QString &path, const QString &method,
                            const QVariantList &arguments = {})
    {
        const QString interface = path == QLatin1String("/FakeTrayHost")
            ? QStringLiteral("org.orvane.test.FakeTrayHost")
            : path == QLatin1String("/FakeSettings")
            ? QStringLiteral("org.orvane.test.FakeSettings")
            : QStringLiteral("org.orvane.test.FakeNotifications");
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
        EXPECT_TRUE(QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000));
        return pending.reply();
    }

private:
    QProcess m_process;
    QByteArray m_output;
    bool m_started = false;
};

QVariant answer(const QDBusMessage &reply)
{
    return reply.arguments().value(0);
}

QStringList notices()
{
    return answer(FakeDesktop::ask(QStringLiteral("org.freedesktop.Notifications"),
                                   QStringLiteral("/FakeNotifications"), QStringLiteral("Notices")))
        .toStringList();
}

bool invokeDefault()
{
    return answer(FakeDesktop::ask(QStringLiteral("org.freedesktop.Notifications"),
                                   QStringLiteral("/FakeNotifications"),
                                   QStringLiteral("InvokeAction"),
                                   { 0u, QStringLiteral("default") }))
        .toBool();
}

QIcon programIcon()
{
    QPixmap picture(128, 128);
    picture.fill(Qt::darkBlue);
    return QIcon(picture);
}

TEST(StatusNotifierWatcher, TheQuestionQtAsksOfTheBus)
{
    const struct
    {
        QStringList services;
        bool watcher;
        bool host;
    } rows[] = {
        { {}, false, false },
        { { QStringLiteral("--status-notifier-watcher") }, true, false },
        { { QStringLiteral("--status-notifier-host") }, true, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.services.join(QLatin1Char(' ')).toStdString());
        FakeDesktop desktop(row.services);
        ASSERT_TRUE(desktop.started());
        EXPECT_EQ(StatusNotifierWatcher::registered(), row.watcher);
        EXPECT_EQ(StatusNotifierWatcher::hostRegistered(), row.host);
    }
}

// With a host on the bus the icon is exported with its menu, which the host reads and clicks;
// the host's clicks on the icon come as the user's presses; without the watcher there is no tray
// any more.
TEST(SystemTrayIcon, ExportsItsMenuToAStatusNotifierHost)
{
    FakeDesktop desktop({ QStringLiteral("--status-notifier-host") });
    ASSERT_TRUE(desktop.started());
    SystemTrayIcon tray(programIcon(), QStringLiteral("Maravel Market Reports"));
    EXPECT_EQ(tray.host(), TrayIcon::Host::StatusNotifier);
    QMenu menu;
    QAction *open = menu.addAction(QStringLiteral("Open Orvane"));
    menu.setDefaultAction(open);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Exit Orvane"));
    QList<TrayIcon::MouseAction> actions;
    tray.setActionHandler([&actions](TrayIcon::MouseAction action) { actions << action; });
    tray.setMenu(&menu);
    tray.add();
    ASSERT_TRUE(QTest::qWaitFor([&desktop] { return desktop.output().contains("item registered"); },
                                10000));

    const QString host = QStringLiteral("org.kde.StatusNotifierWatcher");
    const QString control = QStringLiteral("/FakeTrayHost");
    EXPECT_EQ(answer(FakeDesktop::ask(host, control, QStringLiteral("MenuLabels"))).toStringList(),
              QStringList({ "Open Orvane", "-", "Exit Orvane" }));
    QSignalSpy opened(open, &QAction::triggered);
    EXPECT_TRUE(answer(FakeDesktop::ask(host, control, QStringLiteral("ClickMenuItem"),
                                        { QStringLiteral("Open Orvane") }))
                    .toBool());
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened.count() == 1; }, 5000));
    // The host's clicks, as the user made them; the middle click means nothing to the program,
    // and the left click after it shows that it has been handled.
    for (const char *click : { "Activate", "ContextMenu", "SecondaryActivate", "Activate" })
        EXPECT_TRUE(answer(FakeDesktop::ask(host, control, QLatin1String(click))).toBool())
            << click;
    EXPECT_TRUE(QTest::qWaitFor([&actions] { return actions.size() >= 3; }, 5000));
    EXPECT_EQ(actions,
              QList<TrayIcon::MouseAction>({ TrayIcon::MouseAction::LeftPress,
                                             TrayIcon::MouseAction::RightPress,
                                             TrayIcon::MouseAction::LeftPress }));

    desktop.stop();
    EXPECT_EQ(tray.host(), TrayIcon::Host::None);
}

TEST(BusNotifications, NoneWithoutAService)
{
    BusNotifications notifications(programIcon(), QStringLiteral("example.test.Orvane"));
    EXPECT_FALSE(notifications.available());
}

// A notice as the service takes it, the click on it, and one notice in place of another while it
// is still shown.
TEST(BusNotifications, TheNoticeItsClickAndTheNextInItsPlace)
{
    FakeDesktop desktop({ QStringLiteral("--notifications") });
    ASSERT_TRUE(desktop.started());
    BusNotifications notifications(programIcon(), QStringLiteral("example.test.Orvane"));
    EXPECT_TRUE(notifications.available());
    int clicks = 0;
    int refusals = 0;
    const auto send = [&] {
        notifications.show(
            { QStringLiteral("New reports"), QStringLiteral("Equity Strategy"), QStringLiteral("Open") }, [&clicks] { ++clicks; },
            [&refusals] { ++refusals; });
    };

    send();
    ASSERT_TRUE(QTest::qWaitFor([] { return notices().size() == 1; }, 5000));
    const QStringList fields = notices().constFirst().split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 9);
    EXPECT_EQ(fields[1], QStringLiteral("0"));
    EXPECT_EQ(fields[2], QCoreApplication::applicationName());
    EXPECT_EQ(fields[3], QStringLiteral("example.test.Orvane"));
    EXPECT_EQ(fields[4], QStringLiteral("New reports"));
    EXPECT_EQ(fields[5], QStringLiteral("Equity Strategy"));
    EXPECT_EQ(fields[6], QStringLiteral("default,Open"));
    for (const char *hint :
         { "desktop-entry=example.test.Orvane", "image-data=64x64", "suppress-sound=true" })
        EXPECT_TRUE(fields[7].split(QLatin1Char(',')).contains(QLatin1String(hint))) << hint;

    EXPECT_TRUE(invokeDefault());
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 1; }, 5000));

    // Clicked, the notice is gone: the next is a new one, and the one after takes its place.
    send();
    ASSERT_TRUE(QTest::qWaitFor([] { return notices().size() == 2; }, 5000));
    EXPECT_TRUE(notices().last().startsWith(QStringLiteral("2|0|")));
    send();
    ASSERT_TRUE(QTest::qWaitFor([] { return notices().size() == 3; }, 5000));
    EXPECT_TRUE(notices().last().startsWith(QStringLiteral("2|2|")));
    EXPECT_TRUE(invokeDefault());
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 2; }, 5000));
    EXPECT_EQ(refusals, 0);
}

TEST(BusNotifications, ANoticeTheServiceRefuses)
{
    // A service that holds the name and answers every call with an error.
    QDBusConnection other
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("refusing"));
    ASSERT_TRUE(other.registerService(QStringLiteral("org.freedesktop.Notifications")));
    BusNotifications notifications(programIcon(), QStringLiteral("example.test.Orvane"));
    int refusals = 0;
    notifications.show(
        { QStringLiteral("New reports"), QStringLiteral("Equity Strategy"), QStringLiteral("Open") }, [] {},
        [&refusals] { ++refusals; });
    EXPECT_TRUE(QTest::qWaitFor([&refusals] { return refusals == 1; }, 5000));
    QDBusConnection::disconnectFromBus(QStringLiteral("refusing"));
}

TEST(QtWindowSystem, WaylandNeitherPlacesNorKeepsAboveNorReportsMinimised)
{
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    const QtWindowSystem windowSystem;
    EXPECT_FALSE(windowSystem.reportsMinimised());
    EXPECT_FALSE(windowSystem.placesWindows());
    EXPECT_FALSE(windowSystem.keepsWindowsAbove());
}

class CountingAlert : public NewReportAlert
{
public:
    void showMSNPopup() override { ++shown; }
    int shown = 0;
};

void setInhibited(bool inhibited)
{
    FakeDesktop::ask(QStringLiteral("org.freedesktop.Notifications"),
                     QStringLiteral("/FakeNotifications"), QStringLiteral("SetInhibited"),
                     { inhibited });
}

// The notification service's "Inhibited" holds the alert back, popup and sound, and so does the
// tray's pause; once lifted, the alert comes. A service that leaves takes its "do not disturb"
// along.
TEST(BusDoNotDisturb, InhibitedThenLifted)
{
    {
        BusDoNotDisturb nobody;
        EXPECT_FALSE(nobody.active());
    }
    FakeDesktop desktop({ QStringLiteral("--notifications") });
    ASSERT_TRUE(desktop.started());
    setInhibited(true);
    BusDoNotDisturb desktopSays;
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktopSays.active(); }, 5000));

    Preferences preferences;
    preferences.DisplayNewReportPopUp = true;
    preferences.PlayNewReportSound = true;
    MemorySettingsStore settings;
    QuietAlerts quiet(desktopSays, settings);
    CountingAlert popup;
    FakeSoundPlayer sound;
    PopupAndSoundNotice notice(preferences, quiet, popup, sound, QStringLiteral("Notify.wav"));
    notice.tellNewReports();
    EXPECT_EQ(popup.shown, 0);
    EXPECT_TRUE(sound.played.isEmpty());

    setInhibited(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktopSays.active(); }, 5000));
    notice.tellNewReports();
    EXPECT_EQ(popup.shown, 1);
    EXPECT_EQ(sound.played, QStringList({ "Notify.wav" }));

    quiet.togglePaused();
    notice.tellNewReports();
    EXPECT_EQ(popup.shown, 1);
    quiet.togglePaused();
    notice.tellNewReports();
    EXPECT_EQ(popup.shown, 2);

    setInhibited(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktopSays.active(); }, 5000));
    desktop.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktopSays.active(); }, 5000));
}

// GNOME's banners switched off, read through the settings portal and followed as they change.
TEST(BusDoNotDisturb, GnomeBannersThroughTheSettingsPortal)
{
    FakeDesktop desktop({ QStringLiteral("--settings-portal=no-banners") });
    ASSERT_TRUE(desktop.started());
    BusDoNotDisturb desktopSays;
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktopSays.active(); }, 5000));
    FakeDesktop::ask(QStringLiteral("org.freedesktop.portal.Desktop"),
                     QStringLiteral("/FakeSettings"), QStringLiteral("SetShowBanners"), { true });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktopSays.active(); }, 5000));
}

// A login start waits for the tray: a host that comes five seconds later ends the wait, and the
// program's icon, made only then, goes to it.
TEST(DesktopTrayHosts, AHostThatComesFiveSecondsLater)
{
    DesktopTrayHosts hosts;
    SystemTrayIcon tray(programIcon(), QStringLiteral("Maravel Market Reports"));
    EXPECT_FALSE(hosts.present());
    EXPECT_EQ(tray.host(), TrayIcon::Host::None);

    std::unique_ptr<FakeDesktop> desktop;
    QTimer::singleShot(5000, [&desktop] {
        desktop = std::make_unique<FakeDesktop>(QStringList { "--status-notifier-host" });
    });
    std::optional<bool> came;
    QElapsedTimer waited;
    waited.start();
    hosts.waitForHost(std::chrono::seconds(30), [&came](bool hostCame) { came = hostCame; });
    ASSERT_TRUE(QTest::qWaitFor([&came] { return came.has_value(); }, 40000));
    EXPECT_TRUE(*came);
    EXPECT_GE(waited.elapsed(), 5000);
    EXPECT_LT(waited.elapsed(), 10000);
    ASSERT_TRUE(desktop && desktop->started());

    EXPECT_EQ(tray.host(), TrayIcon::Host::StatusNotifier);
    tray.add();
    EXPECT_TRUE(QTest::qWaitFor(
        [&desktop] { return desktop->output().contains("item registered"); }, 10000));
}

TEST(DesktopTrayHosts, NoHostWithinTheWait)
{
    // A watcher without a host is no tray yet.
    FakeDesktop desktop({ QStringLiteral("--status-notifier-watcher") });
    ASSERT_TRUE(desktop.started());
    DesktopTrayHosts hosts;
    std::optional<bool> came;
    QElapsedTimer waited;
    waited.start();
    hosts.waitForHost(std::chrono::seconds(2), [&came](bool hostCame) { came = hostCame; });
    ASSERT_TRUE(QTest::qWaitFor([&came] { return came.has_value(); }, 10000));
    EXPECT_FALSE(*came);
    EXPECT_GE(waited.elapsed(), 2000);
}

} // namespace
