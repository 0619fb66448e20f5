/*
 * Checks MenuCommands, which opens pages either in the outside browser through the launcher or in
 * the reading pane of the main view. The fixture hands it the view's kept-on-top query and
 * minimise action as callbacks. Failures go through the shell's error trap under a tag for each
 * command.
 */
#include "dialogs/MenuCommands.h"

#include "RecordingMainFormView.h"
#include "ShellFixture.h"

#include <gtest/gtest.h>

namespace {

struct MenuFixture : ShellFixture
{
    RecordingMainFormView view;
    // view is declared before commands, so it already exists when the lambdas that reach into it
    // are stored.
    MenuCommands commands { ServiceAddresses(state.serviceBaseUrl),
                            LocalPaths(state.applicationFolder),
                            view.readingPane,
                            [this] { return view.keptOnTop(); },
                            [this] { view.minimise(); },
                            fake.launcher,
                            trap };
};

TEST(MenuCommands, HomeFromTheFileMenuMinimisesAWindowKeptOnTop)
{
    // The home page always goes to the outside launcher and never to the reading pane. From the
    // File menu the window is minimised only when it is kept on top.
    for (const bool onTop : { false, true }) {
        MenuFixture f;
        f.view.onTop = onTop;
        f.commands.openHomePage();
        EXPECT_EQ(f.view.state == MainFormView::WindowState::Minimised, onTop) << onTop;
        ASSERT_EQ(f.fake.launcher.opened.size(), 1);
        EXPECT_EQ(f.fake.launcher.opened[0], QUrl(QStringLiteral("http://127.0.0.1:8750")));
        EXPECT_TRUE(f.view.calls.filter(QStringLiteral("navigate")).isEmpty());
    }
}

TEST(MenuCommands, HomeFromTheTrayNeverMinimises)
{
    MenuFixture f;
    f.view.onTop = true;
    // The tray path ignores kept-on-top and leaves the window state Normal.
    f.commands.openHomePageFromTray();
    EXPECT_EQ(f.view.state, MainFormView::WindowState::Normal);
    ASSERT_EQ(f.fake.launcher.opened.size(), 1);
    EXPECT_EQ(f.fake.launcher.opened[0], QUrl(QStringLiteral("http://127.0.0.1:8750")));
}

TEST(MenuCommands, ABrowserThatCannotStartIsReportedUnderTheCommandsTag)
{
    // A pointer-to-member table, so that each command's failure is checked on a fresh fixture.
    const struct
    {
        void (MenuCommands::*command)();
        const char *tag;
    } cases[] = {
        { &MenuCommands::openHomePage, "MaravelWebsite_Click" },
        { &MenuCommands::openHomePageFromTray, "MaravelWebsite_PopUpClick" },
    };
    for (const auto &c : cases) {
        MenuFixture f;
        f.fake.launcher.succeed = false;
        (f.commands.*c.command)();
        // When the launcher fails, the error window opens once and the error is recorded under the
        // command's own tag and the number 53.
        EXPECT_EQ(f.errorWindow.opened, 1);
        EXPECT_EQ(f.state.lastError.LastErrorRoutine, QLatin1String(c.tag));
        EXPECT_EQ(f.state.lastError.LastErrorNumber, 53);
    }
}

TEST(MenuCommands, RequiredDisclaimersAndTheStatusStripOpenTheSamePage)
{
    MenuFixture f;
    f.commands.openPage(PageCommand::RequiredDisclaimers);
    f.commands.openPage(PageCommand::StatusStripClick);
    const QString page = QStringLiteral("navigate http://127.0.0.1:8750/pop_up/Disclaimers.asp");
    // Both commands open the same page in the reading pane, in the order they were called.
    EXPECT_EQ(f.view.calls, QStringList({ page, page }));
}

TEST(MenuCommands, HelpTopicsIsTheLocalPageWhateverTheConnection)
{
    MenuFixture f;
    // Help topics opens the local help file in the reading pane even with the connection reported
    // as down.
    f.fake.connection.connected = false;
    f.commands.openPage(PageCommand::HelpTopics);
    EXPECT_EQ(f.view.calls,
              QStringList({ QStringLiteral("navigate /opt/orvane/local/help.html") }));
}

} // namespace
