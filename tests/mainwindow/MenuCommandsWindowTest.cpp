/*
 * Triggers the main window's menu commands and checks where each one ends up. Help pages go to the
 * recording reading pane, home commands go to the fake launcher, and Options and About open
 * top-level windows. Each test builds its own fixture, so recorded navigations and opened windows
 * belong to that test alone. The fixture's destructor closes every other top-level window so that
 * nothing carries over.
 */
#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "app/ui/ProgramWindows.h"
#include "mainwindow/StatusStrip.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds ProgramWindows without calling load(), so the main window exists but the start-up
// sequence never runs; menu actions can still be triggered directly.
struct WindowFixture : ShellFixture
{
    WindowFixture()
    {
        status.attachView(nullptr);
        windows = std::make_unique<ProgramWindows>(state, fake.bundle, status, trap, accounts,
                                                   browser, new QWidget);
    }

    // Closes every top-level window the test opened except the main window, such as Options and
    // About. It then delivers pending DeferredDelete events so that widgets deleted later on close
    // are destroyed before the next fixture looks through the top-level list.
    ~WindowFixture()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &main())
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    OrvaneMain &main() { return windows->mainWindow(); }
    void trigger(const char *name) { main().findChild<QAction *>(name)->trigger(); }

    // Returns the first visible top-level widget with that object name, or nullptr. Hidden widgets
    // with the same name are skipped, so an instance that was closed earlier does not count as
    // shown.
    QWidget *shownWindow(const char *name)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return window;
        }
        return nullptr;
    }

    RecordingBrowser browser;
    std::unique_ptr<ProgramWindows> windows;
};

TEST(MenuCommandsWindow, EveryHelpPageReachesTheReadingPane)
{
    const struct
    {
        const char *action;
        const char *address;
    } rows[] = {
        { "UsingOrvane", "/opt/orvane/local/help.html" },
        { "OrvaneRegister", "http://127.0.0.1:8750/orvane/register.aspx" },
        { "RetrieveLostPassword", "http://127.0.0.1:8750/orvane/forgotpw.aspx" },
        { "EmailSupport", "http://127.0.0.1:8750/orvane/enquiry.aspx?cat=Orvane" },
        { "EmailDevelopers", "http://127.0.0.1:8750/orvane/enquiry.aspx?cat=Technical" },
        { "LeaveFeedback", "http://127.0.0.1:8750/orvane/feedback.aspx?cat=Orvane" },
        { "PrivacyPolicy", "http://127.0.0.1:8750/orvane/privacy.html" },
        { "Disclaimer", "http://127.0.0.1:8750/pop_up/Disclaimers.asp" },
        { "VersionInfo", "http://127.0.0.1:8750/orvane/version.html" },
    };
    // A fresh fixture per row keeps the navigation list at exactly one entry, so a command that
    // navigated twice, or not at all, fails for its own row.
    for (const auto &row : rows) {
        WindowFixture f;
        f.trigger(row.action);
        EXPECT_EQ(f.browser.navigations, QStringList({ QLatin1String(row.address) })) << row.action;
        EXPECT_EQ(f.errorWindow.opened, 0);
    }
}

TEST(MenuCommandsWindow, AClickOnTheStatusStripOpensTheDisclaimers)
{
    WindowFixture f;
    f.main().show();
    QTest::mouseClick(f.main().findChild<StatusStrip *>(), Qt::LeftButton);
    EXPECT_EQ(f.browser.navigations,
              QStringList({ QStringLiteral("http://127.0.0.1:8750/pop_up/Disclaimers.asp") }));
}

// The menu bar's and the tray's home items both hand the same address to the fake launcher, once
// each, and leave the reading pane untouched.
TEST(MenuCommandsWindow, HomeCommandsOpenTheOutsideBrowser)
{
    WindowFixture f;
    f.trigger("MaravelWebsite");
    f.trigger("MaravelWebsite2");
    EXPECT_EQ(f.fake.launcher.opened,
              QList<QUrl>({ QUrl(QStringLiteral("http://127.0.0.1:8750")),
                            QUrl(QStringLiteral("http://127.0.0.1:8750")) }));
    EXPECT_TRUE(f.browser.navigations.isEmpty());
}

TEST(MenuCommandsWindow, CtrlOOpensTheOptionsAndAboutOpensTheBox)
{
    WindowFixture f;
    // The key click only reaches the window's shortcut once the window is shown and exposed, which
    // is why the test waits here before sending Ctrl+O.
    f.main().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.main()));
    QTest::keyClick(&f.main(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_NE(f.shownWindow("OptionsForm"), nullptr);

    f.trigger("AboutOrvane");
    QWidget *about = f.shownWindow("About");
    ASSERT_NE(about, nullptr);
    // No account is stored, so the licence label shows the placeholder name, and the state's
    // account first name is the placeholder's first word.
    EXPECT_EQ(about->findChild<QLabel *>("txtlicensedto")->text(),
              QStringLiteral("Unregistered Person"));
    EXPECT_EQ(f.state.account.FirstName, QStringLiteral("Unregistered"));
}

} // namespace
