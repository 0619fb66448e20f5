// The main window on the desktops it meets: an embedding tray or a StatusNotifier host or no tray
// at all, and a window system that reports a minimised window (X11) or never does (Wayland).
#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "app/ui/ProgramWindows.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Host = TrayIcon::Host;

struct Desktop
{
    Host host = Host::Embedding;
    bool wayland = false;
    bool runInTray = true;
    bool startMinimised = false;
};

struct DesktopMain : ShellFixture
{
    explicit DesktopMain(const Desktop &desktop)
    {
        status.attachView(nullptr);
        fake.tray.trayHost = desktop.host;
        if (desktop.wayland)
            fake.windowSystem.wayland();
        fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("FirstReg"),
                            QStringLiteral("Complete"));
        const auto option = [this](const char *key, bool on) {
            fake.settings.write(QStringLiteral("Options"), QString::fromLatin1(key),
                                on ? QStringLiteral("1") : QStringLiteral("0"));
        };
        option("RunInTaskbarMinimized", desktop.runInTray);
        option("MinimizeOnStartUp", desktop.startMinimised);
        option("FullScreenOnStartUp", !desktop.startMinimised);
        windows = std::make_unique<ProgramWindows>(state, fake.bundle, status, trap, accounts,
                                                   browser, new QWidget);
        windows->load();
    }

    OrvaneMain &window() { return windows->mainWindow(); }
    QAction *action(const char *name) { return window().findChild<QAction *>(name); }
    QMenu *trayMenu() { return window().findChild<QMenu *>("mnuOP"); }
    bool shownMaximised() { return window().isVisible() && window().isMaximized(); }
    WindowLife::Place place() { return window().life().place; }

    RecordingBrowser browser;
    std::unique_ptr<ProgramWindows> windows;
};

// The tray shows the tray menu by itself: a StatusNotifier host reads it, an embedding tray opens
// it on a right press, so the window opens it itself only for a left press that does not become
// a double-click.
TEST(Desktops, TheTrayHoldsTheTrayMenuAndTheWindowOpensItOnlyOnALeftPress)
{
    DesktopMain f({});
    EXPECT_EQ(f.fake.tray.menu, f.trayMenu());
    EXPECT_EQ(f.trayMenu()->actions().first(), f.action("mnuCTRL"));
    auto *menuDelay = f.window().findChild<QTimer *>("trayMenuDelay");

    f.fake.tray.act(TrayIcon::MouseAction::RightPress);
    EXPECT_FALSE(menuDelay->isActive());
    EXPECT_FALSE(f.trayMenu()->isVisible());
    f.fake.tray.act(TrayIcon::MouseAction::LeftPress);
    EXPECT_TRUE(menuDelay->isActive());
}

// A StatusNotifier host's activation does what "Open Orvane" does, the update's message
// included; the host's own menu opens nothing of the window's.
TEST(Desktops, AStatusNotifierActivationOpensAsOpenOrvaneDoes)
{
    DesktopMain f({ Host::StatusNotifier });
    f.action("mnuExit")->trigger();
    ASSERT_FALSE(f.window().isVisible());

    f.fake.tray.act(TrayIcon::MouseAction::RightPress);
    EXPECT_FALSE(f.trayMenu()->isVisible());
    f.state.flags.UpdateInProgress = true;
    f.fake.tray.act(TrayIcon::MouseAction::LeftPress);
    EXPECT_FALSE(f.window().isVisible());
    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Software Update"));

    f.state.flags.UpdateInProgress = false;
    f.fake.tray.act(TrayIcon::MouseAction::LeftPress);
    EXPECT_TRUE(f.shownMaximised());
}

// Close, and the start-up preference, on every desktop: with a tray the window goes there, also
// where the window system never reports it minimised, and comes back maximised, again and again;
// without one it is minimised, and the tray's "Open" or a later start brings it back.
TEST(Desktops, CloseAndTheStartUpPreferenceHideOrMinimiseOnEveryDesktop)
{
    enum class Ask { Close, StartMinimised };
    const struct
    {
        const char *name;
        Desktop desktop;
        Ask ask;
        bool hidden;
    } cases[] = {
        { "X11EmbeddingClose", { Host::Embedding, false }, Ask::Close, true },
        { "X11StatusNotifierClose", { Host::StatusNotifier, false }, Ask::Close, true },
        { "X11NoTrayClose", { Host::None, false }, Ask::Close, false },
        { "WaylandStatusNotifierClose", { Host::StatusNotifier, true }, Ask::Close, true },
        { "WaylandNoTrayClose", { Host::None, true }, Ask::Close, false },
        { "WaylandTaskbarPreferenceClose",
          { Host::StatusNotifier, true, false },
          Ask::Close,
          false },
        { "WaylandStatusNotifierStart",
          { Host::StatusNotifier, true, true, true },
          Ask::StartMinimised,
          true },
        { "WaylandNoTrayStart", { Host::None, true, true, true }, Ask::StartMinimised, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DesktopMain f(c.desktop);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            if (c.ask == Ask::Close || round > 0)
                f.action("mnuExit")->trigger();
            EXPECT_TRUE(f.fake.messages.shown.isEmpty());
            EXPECT_EQ(f.window().isHidden(), c.hidden);
            EXPECT_EQ(f.place(), c.hidden ? WindowLife::Place::InTray : WindowLife::Place::InTaskbar);
            EXPECT_EQ(f.browser.released, c.hidden);

            if (c.hidden)
                f.action("mnuCTRL")->trigger();
            else
                f.window().comeForward();
            EXPECT_TRUE(f.shownMaximised());
            EXPECT_FALSE(f.window().isMinimized());
        }
    }
}

TEST(Desktops, AlwaysOnTopSaysWhereTheWindowSystemCannotKeepAWindowAbove)
{
    DesktopMain x11({});
    EXPECT_TRUE(x11.action("AlwaysOnTop")->isEnabled());
    EXPECT_EQ(x11.action("AlwaysOnTop")->toolTip(), QStringLiteral("Always on Top"));

    DesktopMain wayland({ Host::StatusNotifier, true });
    QAction *onTop = wayland.action("AlwaysOnTop");
    EXPECT_FALSE(onTop->isEnabled());
    EXPECT_FALSE(onTop->isChecked());
    EXPECT_EQ(onTop->toolTip(),
              QStringLiteral("Your desktop does not let a window stay above the others."));
    EXPECT_TRUE(qobject_cast<QMenu *>(onTop->parent())->toolTipsVisible());
}

} // namespace
