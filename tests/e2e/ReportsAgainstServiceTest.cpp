#include "MainWindowAgainstService.h"
#include "app/ui/ProgramWindows.h"

#include <QAction>
#include <QJsonObject>
#include <QLabel>
#include <memory>

namespace {

// Reports opened from the trees in the cases the recent-page test leaves out: a report of the
// archive, an account the service refuses, and a service that has stopped.
class ReportsAgainstService : public MainWindowAgainstService
{
protected:
    void start(const QString &password)
    {
        settings.write(QStringLiteral("User Settings"), QStringLiteral("Email Address"),
                       QStringLiteral("demo@orvane.test"));
        credentials.secrets.insert(QStringLiteral("Password"), password);
        browser = makeBrowser();
        windows = std::make_unique<ProgramWindows>(state, platform, status, trap, accounts,
                                                   *browser, browser);
        windows->load();
    }

    QTreeWidget &tree(const char *name)
    {
        return *windows->mainWindow().findChild<QTreeWidget *>(QString::fromLatin1(name));
    }

    // Clicks the first recent report once the tree lists one; true once its page is shown.
    bool openFirstRecentReport()
    {
        QTreeWidget &recent = tree("TViewRecent");
        if (!pump.waitUntil([&] { return firstReport(recent) != nullptr; }, 30000))
            return false;
        clickOn(recent, firstReport(recent));
        return reportShown();
    }

    bool reportShown()
    {
        return pump.waitUntil(
            [&] { return browser->LocationURL().contains(QStringLiteral("/reports/")); }, 30000);
    }

    // The service's answer to the last report page asked for.
    QJsonObject lastReportRequest() const
    {
        const std::vector<QJsonObject> entries = logEntries();
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (entry->value(QStringLiteral("path"))
                    .toString()
                    .startsWith(QStringLiteral("/reports/")))
                return *entry;
        }
        return {};
    }

    ReadingPaneBrowser *browser = nullptr;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(ReportsAgainstService, AnArchiveReportOpensAsItsPage)
{
    start(QStringLiteral("orvane-demo"));
    QTreeWidget &archive = tree("TViewArchive");
    QTreeWidgetItem *report = nullptr;
    ASSERT_TRUE(pump.waitUntil(
        [&] {
            report = firstReport(archive);
            return report && report->parent()->parent() && report->parent()->parent()->parent();
        },
        30000));
    const QString year = report->parent()->parent()->parent()->text(0);

    clickOn(archive, report);
    ASSERT_TRUE(reportShown()) << qPrintable(browser->LocationURL());
    const QJsonObject answer = lastReportRequest();
    EXPECT_EQ(answer.value(QStringLiteral("status")).toInt(), 200);
    EXPECT_TRUE(answer.value(QStringLiteral("path"))
                    .toString()
                    .startsWith(QStringLiteral("/reports/") + year + QLatin1Char('/')))
        << qPrintable(answer.value(QStringLiteral("path")).toString()) << " under "
        << qPrintable(year);
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(state.lastError.LastErrorRoutine);
}

// A password the service does not know still makes a token; the service refuses it and the
// reading pane shows its refusal. The program reports no error of its own.
TEST_F(ReportsAgainstService, AnAccountTheServiceRefusesGetsItsRefusalPage)
{
    start(QStringLiteral("not-the-password"));
    ASSERT_TRUE(openFirstRecentReport()) << qPrintable(browser->LocationURL());
    EXPECT_EQ(lastReportRequest().value(QStringLiteral("status")).toInt(), 403);
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(state.lastError.LastErrorRoutine);
}

// With the service gone the reading pane falls back to the local offline page.
TEST_F(ReportsAgainstService, AStoppedServiceLeadsToTheOfflinePage)
{
    start(QStringLiteral("orvane-demo"));
    ASSERT_TRUE(openFirstRecentReport()) << qPrintable(browser->LocationURL());
    m_service->stop();

    QTreeWidget &recent = tree("TViewRecent");
    clickOn(recent, firstReport(recent));
    EXPECT_TRUE(pump.waitUntil(
        [&] { return browser->LocationURL().endsWith(QStringLiteral("/local/offline.html")); },
        30000))
        << qPrintable(browser->LocationURL());
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(state.lastError.LastErrorRoutine);
}

// "Search For New Reports" with the service gone says it could not be reached, without an alert,
// and the connection line reads offline from then on.
TEST_F(ReportsAgainstService, SearchingWithTheServiceStoppedSaysItCouldNotBeReached)
{
    start(QStringLiteral("orvane-demo"));
    ASSERT_TRUE(pump.waitUntil([&] { return firstReport(tree("TViewRecent")) != nullptr; }, 30000));
    auto *strip = windows->mainWindow().findChild<QLabel *>(QStringLiteral("lblStatus"));
    auto *connectionLine = windows->mainWindow().findChild<QLabel *>(QStringLiteral("lblStatus2"));
    // The line reads online only where this machine has a connection.
    if (connection.isConnected()) {
        EXPECT_EQ(connectionLine->text(), QStringLiteral("Maravel Connection: Online"));
    }
    m_service->stop();
    messages.shown.clear();

    QAction *search = nullptr;
    for (QAction *action : windows->mainWindow().findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("Search For New Reports"))
            search = action;
    }
    ASSERT_NE(search, nullptr);
    search->trigger();

    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[1].text.startsWith(
        QStringLiteral("Orvane could not reach the Maravel service.")));
    EXPECT_EQ(strip->text(), QStringLiteral("Maravel Service Unreachable..."));
    EXPECT_EQ(connectionLine->text(), QStringLiteral("Maravel Connection: Offline"));
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(state.lastError.LastErrorRoutine);
}

} // namespace
