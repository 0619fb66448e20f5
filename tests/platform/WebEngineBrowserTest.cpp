/*
 * Tests WebEngineBrowser for how it reports completed navigations, tells a ServiceContact whether
 * the service was reached, lets its page go and brings it back, and prints. The EmbeddedBrowser
 * fixture shows the browser, makes the local server's root the service and records each completion
 * as markup and address through BrowserTest. Tests drive Navigate and read m_completions.
 * Parameterised suites run the same checks over unreachable addresses and over error statuses.
 * Many tests end with expectNoFurtherCompletion, which catches a navigation that completes twice.
 */
#include "platform/qt/WebEngineBrowser.h"

#include "BrowserTest.h"
#include "platform/ServiceContact.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QUrl>
#include <QWebEnginePage>
#include <gtest/gtest.h>

namespace {

// True for either phrase of the browser's own error page, whatever the case, so a page the service
// sent can be told apart from it.
bool looksLikeTheErrorPage(const QString &markup)
{
    return markup.contains("page cannot be", Qt::CaseInsensitive)
        || markup.contains("cannot find server", Qt::CaseInsensitive);
}

// Keeps every serviceReached call in order, so a test can check both how often it was told and
// what.
struct RecordingContact : ServiceContact
{
    void serviceReached(bool reached) override { told.append(reached); }
    QList<bool> told;
};

// The web engine's view, as the reading pane makes it for the service's pages.
class EmbeddedBrowser : public BrowserTest
{
protected:
    EmbeddedBrowser()
    {
        m_browser.resize(800, 600);
        m_browser.show();
        // Addresses under the local server's root count as the service; a local file does not,
        // which is why local pages leave told empty.
        m_browser.setServiceContact(&m_contact, QUrl(m_server.url("/")));
        record(m_browser);
    }

    // Each navigation completes once: after a further local page has completed, that page is
    // the only completion since.
    void expectNoFurtherCompletion()
    {
        // Counted at the time of the call, so the check holds even after a test has cleared
        // earlier completions.
        const int before = int(m_completions.size());
        m_browser.Navigate(writeLocalPage("end.html", "<p>end of test</p>"));
        ASSERT_TRUE(waitForCompletions(before + 1));
        // If an earlier navigation completed again before this page, either the count is above
        // before + 1 or the last completion is not this page, and one of these checks fails.
        EXPECT_EQ(m_completions.size(), before + 1);
        EXPECT_TRUE(m_completions.last().markup.contains("end of test"));
    }

    int requestsFor(const QByteArray &path) const
    {
        int count = 0;
        for (const LocalHttpServer::Exchange &exchange : m_server.exchanges())
            count += exchange.target == path ? 1 : 0;
        return count;
    }

    // Shows whether the page has been let go (Discarded) or is live (Active); tests wait on it,
    // since letting go can come later than releasePage.
    QWebEnginePage::LifecycleState lifecycle() const { return m_browser.page()->lifecycleState(); }

    RecordingContact m_contact;

    WebEngineBrowser m_browser { "MainBrowser", nullptr, [this](QPrinter &printer, QWidget *) {
                                    printer.setOutputFormat(QPrinter::PdfFormat);
                                    // Output goes to a PDF in the test folder, and returning true
                                    // lets print() go ahead with this printer.
                                    printer.setOutputFileName(m_folder.filePath("printed.pdf"));
                                    // Coarse, so that printing takes no time.
                                    printer.setResolution(72);
                                    return true;
                                } };
};

TEST_F(EmbeddedBrowser, LocalPagesCompleteOnceEachWithTheirMarkupAndAddress)
{
    EXPECT_EQ(m_browser.objectName(), "MainBrowser");
    const QString online = writeLocalPage("online.html", "<h1>Reports are on their way</h1>");
    const QString help = writeLocalPage("help.html", "<h1>Using Orvane</h1>");

    m_browser.Navigate(online);
    ASSERT_TRUE(waitForCompletions(1));
    // The program writes the fallback page's path with "\" separators.
    m_browser.Navigate(QDir::cleanPath(m_folder.path()) + "\\local\\help.html");
    ASSERT_TRUE(waitForCompletions(2));

    ASSERT_EQ(m_completions.size(), 2);
    EXPECT_TRUE(m_completions[0].markup.contains("<h1>Reports are on their way</h1>"));
    EXPECT_EQ(m_completions[0].address, QUrl::fromLocalFile(online).toString());
    EXPECT_TRUE(m_completions[1].markup.contains("<h1>Using Orvane</h1>"));
    // The reported address is the file URL with forward slashes, even for the path given with
    // backslashes.
    EXPECT_EQ(m_completions[1].address, QUrl::fromLocalFile(help).toString());
    // The program's own pages say nothing of the service.
    EXPECT_TRUE(m_contact.told.isEmpty());
}

TEST_F(EmbeddedBrowser, AMoveWithinThePageIsACompletedNavigation)
{
    const QString help
        = writeLocalPage("help.html", "<p>Contents</p><h2 id=\"archive\">Archive</h2>");
    m_browser.Navigate(help);
    ASSERT_TRUE(waitForCompletions(1));

    // The hash is changed by script inside the page, so no Navigate call starts this second
    // completion.
    m_browser.page()->runJavaScript("location.hash = 'archive';");
    ASSERT_TRUE(waitForCompletions(2));
    EXPECT_EQ(m_completions[1].address, QUrl::fromLocalFile(help).toString() + "#archive");
    expectNoFurtherCompletion();
}

TEST_F(EmbeddedBrowser, ARedirectEndsAtTheFinalAddress)
{
    m_server.answer(
        "/reports/access",
        LocalHttpServer::page(302, "Found", QByteArray(), "Location: /reports/metals.html\r\n"));
    m_server.answer("/reports/metals.html",
                    LocalHttpServer::page(200, "OK", "<html><body>Metals Weekly</body></html>",
                                          "Content-Type: text/html\r\n"));

    // Two requests stand behind this one completion, the 302 and the page it points to; the
    // reported address is that page's, without the query.
    m_browser.Navigate(m_server.url("/reports/access?token=Zm9vYmFy"));
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_EQ(m_completions[0].address, m_server.url("/reports/metals.html"));
    EXPECT_TRUE(m_completions[0].markup.contains("Metals Weekly"));
    expectNoFurtherCompletion();
}

TEST_F(EmbeddedBrowser, APdfShowsInsideTheBrowser)
{
    m_server.answer(
        "/reports/metals.PDF",
        LocalHttpServer::page(200, "OK", "%PDF-1.4\n%%EOF\n", "Content-Type: application/pdf\r\n"));

    m_browser.Navigate(m_server.url("/reports/metals.PDF"));
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_EQ(m_completions[0].address, m_server.url("/reports/metals.PDF"));
    // The PDF is shown in the engine's own viewer, whose markup is expected to name the content
    // type.
    EXPECT_TRUE(m_completions[0].markup.contains("application/pdf"));
}

// A page let go while hidden comes back as it was, loaded again, and completes no navigation: the
// program neither saves a PDF again nor takes the page for a new click.
TEST_F(EmbeddedBrowser, APageLetGoWhileHiddenComesBackWithoutANewNavigation)
{
    m_server.answer("/reports/metals.html",
                    LocalHttpServer::page(200, "OK", "<html><body>Metals Weekly</body></html>",
                                          "Content-Type: text/html\r\n"));
    m_server.answer(
        "/reports/metals.PDF",
        LocalHttpServer::page(200, "OK", "%PDF-1.4\n%%EOF\n", "Content-Type: application/pdf\r\n"));
    // Runs for an HTML page and for a PDF; completions are cleared at each start, so index 0 is
    // that pass's page.
    for (const QByteArray path : { "/reports/metals.html", "/reports/metals.PDF" }) {
        SCOPED_TRACE(path.toStdString());
        m_completions.clear();
        m_browser.Navigate(m_server.url(path));
        ASSERT_TRUE(waitForCompletions(1));
        const Completion shown = m_completions[0];

        // Called while the browser is shown, this leaves the page live; only after hide() does it
        // let the page go.
        m_browser.releasePage();
        EXPECT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Active) << "a page in sight stays";
        m_browser.hide();
        m_browser.releasePage();
        EXPECT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Discarded);

        // The spy is set up before show, so the reload's loadFinished is not missed.
        QSignalSpy loaded(m_browser.page(), &QWebEnginePage::loadFinished);
        m_browser.show();
        m_browser.restorePage();
        ASSERT_TRUE(m_pump.waitUntil([&] { return loaded.count() > 0; }, 30000));
        EXPECT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Active);
        // Address and markup must equal those of the completion from before the page was let go,
        // and the completion count stays at one.
        EXPECT_EQ(m_browser.LocationURL(), shown.address);
        EXPECT_EQ(m_browser.markup(), shown.markup);
        EXPECT_EQ(m_completions.size(), 1);
        expectNoFurtherCompletion();
    }
}

// The report the user waits for is not lost when the window goes to the tray as it loads: the
// page is let go once its navigation has completed.
TEST_F(EmbeddedBrowser, APageStillLoadingIsLetGoOnceItHasCompleted)
{
    m_browser.Navigate(writeLocalPage("online.html", "<h1>Reports are on their way</h1>"));
    m_browser.hide();
    // Called while the first load is still running, so the page stays Active until that navigation
    // completes.
    m_browser.releasePage();
    EXPECT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Active);

    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_TRUE(m_completions[0].markup.contains("Reports are on their way"));
    ASSERT_TRUE(m_pump.waitUntil(
        [&] { return lifecycle() == QWebEnginePage::LifecycleState::Discarded; }, 30000));

    QSignalSpy loaded(m_browser.page(), &QWebEnginePage::loadFinished);
    m_browser.show();
    m_browser.restorePage();
    // restorePage brings the lifecycle back to Active at once, before the reload finishes.
    EXPECT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Active);
    ASSERT_TRUE(m_pump.waitUntil([&] { return loaded.count() > 0; }, 30000));
    expectNoFurtherCompletion();
}

// A report clicked while the page comes back from the tray is the page that shows, and its
// navigation completes once: at once, and as the engine begins to load the page again.
TEST_F(EmbeddedBrowser, ANavigationWhileThePageComesBackCompletesOnceWithItsOwnPage)
{
    m_server.answer("/reports/metals.html",
                    LocalHttpServer::page(200, "OK", "<html><body>Metals Weekly</body></html>",
                                          "Content-Type: text/html\r\n"));
    m_server.answer("/reports/grains.html",
                    LocalHttpServer::page(200, "OK", "<html><body>Grains Weekly</body></html>",
                                          "Content-Type: text/html\r\n"));
    // Two timings for the new navigation: right after restorePage, or from within loadStarted as
    // the let-go page begins to load again.
    for (const bool atReloadStart : { false, true }) {
        SCOPED_TRACE(atReloadStart ? "as the reload begins" : "at once");
        m_browser.Navigate(m_server.url("/reports/metals.html"));
        ASSERT_TRUE(waitForCompletions(int(m_completions.size()) + 1));
        m_browser.hide();
        m_browser.releasePage();
        ASSERT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Discarded);
        // Cleared after the metals page has completed, so that only completions from this step
        // count.
        m_completions.clear();

        const QString grains = m_server.url("/reports/grains.html");
        // Owns the loadStarted connection; disconnecting through it after the first call keeps
        // later loads from navigating again.
        QObject context;
        if (atReloadStart)
            QObject::connect(m_browser.page(), &QWebEnginePage::loadStarted, &context,
                             [&] {
                                 m_browser.Navigate(grains);
                                 QObject::disconnect(m_browser.page(), nullptr, &context, nullptr);
                             });
        m_browser.show();
        m_browser.restorePage();
        if (!atReloadStart)
            m_browser.Navigate(grains);
        ASSERT_TRUE(waitForCompletions(1));
        // An extra wait, so that a late second completion, such as one from reloading the metals
        // page, would show in the count.
        m_pump.waitFor(300);

        ASSERT_EQ(m_completions.size(), 1);
        EXPECT_TRUE(m_completions[0].markup.contains("Grains Weekly"));
        EXPECT_EQ(m_completions[0].address, grains);
    }
}

// The window can go back to the tray while its page is still coming back: the page is let go
// again once it is back.
TEST_F(EmbeddedBrowser, APageSentBackWhileItComesBackIsLetGoOnceItIsBack)
{
    m_browser.Navigate(writeLocalPage("online.html", "<h1>Reports are on their way</h1>"));
    ASSERT_TRUE(waitForCompletions(1));
    m_browser.hide();
    m_browser.releasePage();
    ASSERT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Discarded);

    // After the browser's own handler, which counts the load as running.
    QObject context;
    // Hides and releases again from inside the load that the restore started, as when the window
    // goes back to the tray while its page is returning.
    QObject::connect(m_browser.page(), &QWebEnginePage::loadingChanged, &context, [&] {
        m_browser.hide();
        m_browser.releasePage();
        QObject::disconnect(m_browser.page(), nullptr, &context, nullptr);
    });
    m_browser.show();
    m_browser.restorePage();

    EXPECT_TRUE(m_pump.waitUntil(
        [&] { return lifecycle() == QWebEnginePage::LifecycleState::Discarded; }, 30000));
    // Still only the first completion: neither the reload nor the second letting go completes a
    // navigation.
    EXPECT_EQ(m_completions.size(), 1);
}

// A window in the tray that leaves the minimised state is handed a show event while it stays
// hidden; its page stays let go.
TEST_F(EmbeddedBrowser, APageLetGoStaysLetGoWhenItsHiddenWindowLeavesTheMinimisedState)
{
    m_browser.Navigate(writeLocalPage("online.html", "<h1>Reports are on their way</h1>"));
    ASSERT_TRUE(waitForCompletions(1));
    // Minimised before hiding, so that leaving that state later is what sends the show event.
    m_browser.setWindowState(Qt::WindowMinimized);
    m_browser.hide();
    m_browser.releasePage();
    ASSERT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Discarded);

    m_browser.setWindowState(Qt::WindowNoState);
    m_pump.waitFor(200);

    EXPECT_FALSE(m_browser.page()->isVisible());
    EXPECT_EQ(lifecycle(), QWebEnginePage::LifecycleState::Discarded);
}

TEST_F(EmbeddedBrowser, PrintsTheShownPageOnThePrinterPicked)
{
    m_browser.Navigate(writeLocalPage("online.html", "<h1>Reports are on their way</h1>"));
    ASSERT_TRUE(waitForCompletions(1));
    // printFinished carries whether printing succeeded as its first argument.
    QSignalSpy printed(&m_browser, &QWebEngineView::printFinished);

    m_browser.print();
    ASSERT_TRUE(printed.wait(30000));
    EXPECT_TRUE(printed.first().first().toBool());
    QFile file(m_folder.filePath("printed.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF-", so this checks that the printer callback's output is a PDF.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

struct Unreachable
{
    // The name is used for the generated test names and, through PrintTo, for the parameter in
    // failure output.
    const char *name;
    // Empty: a port on this machine where nothing listens.
    QString address;
};

// Lets gtest print the parameter by its name instead of as raw bytes.
void PrintTo(const Unreachable &service, std::ostream *out)
{
    *out << service.name;
}

class UnreachableService : public EmbeddedBrowser, public ::testing::WithParamInterface<Unreachable>
{
};

TEST_P(UnreachableService, ShowsTheClassicErrorPageOnce)
{
    const QString address = GetParam().address.isEmpty()
        ? LocalHttpServer::refusingUrl("/monitor/online.html")
        : GetParam().address;
    // The unreachable address is made the service itself, so its failure is reported to the
    // contact as not reached.
    m_browser.setServiceContact(&m_contact, QUrl(address));
    m_browser.Navigate(address);
    ASSERT_TRUE(waitForCompletions(1));

    EXPECT_TRUE(m_completions[0].markup.contains("The page cannot be displayed"));
    EXPECT_TRUE(m_completions[0].markup.contains("Cannot find server"));
    // The address reported is the one asked for, even though the error page is what shows.
    EXPECT_EQ(m_completions[0].address, address);
    // The connection line reads "Offline" beside the error page.
    EXPECT_EQ(m_contact.told, QList<bool> { false });
    expectNoFurtherCompletion();
}

// A link to another site that cannot be reached shows the error page, yet says nothing of the
// service: the connection line stays as it was.
TEST_F(EmbeddedBrowser, AnUnreachableOutsideSiteSaysNothingOfTheService)
{
    // Lies outside the service's root, which the fixture set to the local server.
    const QString outside = QStringLiteral("http://outside-site.invalid/news.html");
    m_browser.Navigate(outside);
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_TRUE(m_completions[0].markup.contains("The page cannot be displayed"));
    EXPECT_TRUE(m_contact.told.isEmpty());
    expectNoFurtherCompletion();
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UnreachableService,
    ::testing::Values(Unreachable { "Refused", QString() },
                      Unreachable { "UnknownHost",
                                    "http://orvane-service.invalid/monitor/online.html" }),
    [](const ::testing::TestParamInfo<Unreachable> &info) { return info.param.name; });

// The name labels the generated test; status and reason make up the response's status line.
struct ServiceError
{
    const char *name;
    int status;
    QByteArray reason;
};

void PrintTo(const ServiceError &error, std::ostream *out)
{
    *out << error.name;
}

class ServiceErrorPage : public EmbeddedBrowser, public ::testing::WithParamInterface<ServiceError>
{
};

TEST_P(ServiceErrorPage, IsShownAsTheServiceSentIt)
{
    const ServiceError &error = GetParam();
    // The page body carries the reason phrase, so the markup check below shows that the service's
    // own page is shown rather than the browser's.
    m_server.answer("/reports/missing.html",
                    LocalHttpServer::page(error.status, error.reason,
                                          "<html><body><p>The report service says: " + error.reason
                                              + "</p></body></html>",
                                          "Content-Type: text/html\r\n"));

    m_browser.Navigate(m_server.url("/reports/missing.html"));
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_TRUE(m_completions[0].markup.contains("The report service says: " + error.reason));
    // The service's page must not read as the browser's own error page, even though its status is
    // an error.
    EXPECT_FALSE(looksLikeTheErrorPage(m_completions[0].markup));
    EXPECT_EQ(m_completions[0].address, m_server.url("/reports/missing.html"));
    // The service answered, if only with an error.
    EXPECT_EQ(m_contact.told, QList<bool> { true });
    expectNoFurtherCompletion();
}

// Each status gets its own test, named after its name field through the lambda.
INSTANTIATE_TEST_SUITE_P(
    Statuses, ServiceErrorPage,
    ::testing::Values(ServiceError { "NotFound", 404, "Not Found" },
                      ServiceError { "ServerError", 500, "Internal Server Error" }),
    [](const ::testing::TestParamInfo<ServiceError> &info) { return info.param.name; });

} // namespace

