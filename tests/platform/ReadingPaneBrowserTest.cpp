#include "platform/qt/ReadingPaneBrowser.h"

#include "BrowserTest.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QWebEnginePage>
#include <gtest/gtest.h>

namespace {

// The reading pane as the program has it: the program's own pages in the text view, the engine
// made on demand.
class ReadingPane : public BrowserTest
{
protected:
    ReadingPane()
    {
        m_browser.resize(800, 600);
        m_browser.show();
        record(m_browser);
    }

    QWebEnginePage::LifecycleState engineLifecycle() const
    {
        return m_browser.engine()->page()->lifecycleState();
    }

    int m_enginesMade = 0;
    ReadingPaneBrowser m_browser {
        "MainBrowser",
        [this] {
            ++m_enginesMade;
            return new WebEngineBrowser(QStringLiteral("MainBrowserPage"));
        },
        [this](QPrinter &printer, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_folder.filePath("printed.pdf"));
            return true;
        }
    };
};

TEST_F(ReadingPane, OwnPagesCompleteWithTheirMarkupAndAddressWithoutTheEngine)
{
    EXPECT_EQ(m_browser.objectName(), "MainBrowser");
    EXPECT_TRUE(m_browser.markup().isEmpty());
    EXPECT_TRUE(m_browser.LocationURL().isEmpty());
    const QString online = writeLocalPage("online.html", "<h1>Reports are on their way</h1>");
    writeLocalPage("offline.html", "<h1>You are offline</h1>");

    m_browser.Navigate(online);
    // Completion comes after Navigate has returned, as the engine's does.
    EXPECT_TRUE(m_completions.isEmpty());
    ASSERT_TRUE(waitForCompletions(1));
    // The program writes the fallback page's path with "\" separators.
    m_browser.Navigate(QDir::cleanPath(m_folder.path()) + "\\local\\offline.html");
    ASSERT_TRUE(waitForCompletions(2));
    m_browser.Navigate(m_folder.filePath("local/missing.html"));
    ASSERT_TRUE(waitForCompletions(3));

    ASSERT_EQ(m_completions.size(), 3);
    EXPECT_TRUE(m_completions[0].markup.contains("<h1>Reports are on their way</h1>"));
    EXPECT_EQ(m_completions[0].address, QUrl::fromLocalFile(online).toString());
    EXPECT_TRUE(m_completions[1].markup.contains("<h1>You are offline</h1>"));
    // A page that is not there reads as the error page, so the reading pane falls back.
    EXPECT_TRUE(m_completions[2].markup.contains("The page cannot be displayed"));
    EXPECT_EQ(m_enginesMade, 0);
}

// A link of an own page leads where a browser would take it: a name beside the page is the page
// of that name in the same folder.
TEST_F(ReadingPane, ALinkOfAnOwnPageLeadsToThePageItNames)
{
    const QString help = writeLocalPage("help.html", "<h1>Using Orvane</h1>");
    m_browser.Navigate(writeLocalPage("online.html", "<p><a href=\"help.html\">Help</a></p>"));
    ASSERT_TRUE(waitForCompletions(1));

    auto *view = m_browser.findChild<QTextBrowser *>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Return);

    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_EQ(m_completions[1].address, QUrl::fromLocalFile(help).toString());
    EXPECT_TRUE(m_completions[1].markup.contains("<h1>Using Orvane</h1>"));
}

// Only the program moves the pane between pages: the text view's own history keys do nothing, so
// the shown page, its address and its markup never disagree.
TEST_F(ReadingPane, TheHistoryKeysDoNotChangeThePageBehindTheProgramsBack)
{
    const QString online = writeLocalPage("online.html", "<h1>Reports are on their way</h1>");
    const QString help = writeLocalPage("help.html", "<h1>Using Orvane</h1>");
    m_browser.Navigate(online);
    ASSERT_TRUE(waitForCompletions(1));
    m_browser.Navigate(help);
    ASSERT_TRUE(waitForCompletions(2));

    auto *view = m_browser.findChild<QTextBrowser *>();
    ASSERT_NE(view, nullptr);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(view, Qt::Key_Back);
    m_pump.waitUntil([] { return false; }, 100);

    EXPECT_EQ(m_completions.size(), 2);
    EXPECT_EQ(view->source(), QUrl::fromLocalFile(help));
    EXPECT_TRUE(view->toHtml().contains("Using Orvane"));
    EXPECT_EQ(m_browser.LocationURL(), QUrl::fromLocalFile(help).toString());
}

TEST_F(ReadingPane, ANavigationBegunLaterDropsAPageStillToComplete)
{
    m_browser.Navigate(writeLocalPage("online.html", "<p>first</p>"));
    m_browser.Navigate(writeLocalPage("help.html", "<p>second</p>"));
    ASSERT_TRUE(waitForCompletions(1));
    m_pump.waitUntil([] { return false; }, 200);

    ASSERT_EQ(m_completions.size(), 1);
    EXPECT_TRUE(m_completions[0].markup.contains("second"));
}

// The engine is made once, for the first page of the service, and its page is let go while an own
// page shows; a load of the service still under way then is dropped rather than completed.
TEST_F(ReadingPane, TheEngineShowsOtherPagesAndIsLetGoWhileAnOwnPageShows)
{
    m_server.answer("/reports/metals.html",
                    LocalHttpServer::page(200, "OK", "<html><body><p>Metals</p></body></html>"));
    m_server.answer("/reports/grains.html",
                    LocalHttpServer::page(200, "OK", "<html><body><p>Grains</p></body></html>"));
    const QString online = writeLocalPage("online.html", "<p>Welcome</p>");

    m_browser.Navigate(m_server.url("/reports/metals.html"));
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_TRUE(m_completions[0].markup.contains("Metals"));
    EXPECT_EQ(m_completions[0].address, m_server.url("/reports/metals.html"));

    m_browser.Navigate(online);
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_EQ(m_completions[1].address, QUrl::fromLocalFile(online).toString());
    EXPECT_TRUE(m_pump.waitUntil(
        [&] { return engineLifecycle() == QWebEnginePage::LifecycleState::Discarded; }, 30000));

    m_browser.Navigate(m_server.url("/reports/metals.html"));
    m_browser.Navigate(online);
    ASSERT_TRUE(waitForCompletions(3));
    m_pump.waitUntil([] { return false; }, 1000);
    ASSERT_EQ(m_completions.size(), 3);
    EXPECT_TRUE(m_completions[2].markup.contains("Welcome"));

    // The page let go comes back for the next page of the service, not as it was.
    m_browser.Navigate(m_server.url("/reports/grains.html"));
    ASSERT_TRUE(waitForCompletions(4));
    EXPECT_TRUE(m_completions[3].markup.contains("Grains"));
    EXPECT_EQ(m_completions[3].address, m_server.url("/reports/grains.html"));
    EXPECT_EQ(engineLifecycle(), QWebEnginePage::LifecycleState::Active);
    EXPECT_EQ(m_enginesMade, 1);
}

// A report clicked as the engine's page comes back from the tray, and then an own page at once:
// the report is not fetched, and the engine's page is let go.
TEST_F(ReadingPane, AnOwnPageCallsOffAReportStillWaitingForTheEnginesPage)
{
    m_server.answer("/reports/metals.html",
                    LocalHttpServer::page(200, "OK", "<html><body><p>Metals</p></body></html>"));
    m_browser.Navigate(m_server.url("/reports/metals.html"));
    ASSERT_TRUE(waitForCompletions(1));
    m_browser.hide();
    m_browser.releasePage();
    ASSERT_EQ(engineLifecycle(), QWebEnginePage::LifecycleState::Discarded);

    m_browser.show();
    m_browser.restorePage();
    m_browser.Navigate(m_server.url("/reports/grains.html"));
    m_browser.Navigate(writeLocalPage("online.html", "<p>Welcome</p>"));

    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_TRUE(m_pump.waitUntil(
        [&] { return engineLifecycle() == QWebEnginePage::LifecycleState::Discarded; }, 30000));
    m_pump.waitUntil([] { return false; }, 300);
    EXPECT_EQ(m_completions.size(), 2);
    EXPECT_TRUE(m_completions[1].markup.contains("Welcome"));
    for (const LocalHttpServer::Exchange &exchange : m_server.exchanges())
        EXPECT_NE(exchange.target, "/reports/grains.html");
}

TEST_F(ReadingPane, AnOwnPagePrintsWithoutTheEngine)
{
    m_browser.Navigate(writeLocalPage("help.html", "<h1>Using Orvane</h1>"));
    ASSERT_TRUE(waitForCompletions(1));

    m_browser.print();

    EXPECT_GT(QFileInfo(m_folder.filePath("printed.pdf")).size(), 0);
    EXPECT_EQ(m_enginesMade, 0);
}

} // namespace
