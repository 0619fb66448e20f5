/*
 * End-to-end tests that drive the program's real windows against a running service. Each test
 * builds a reading-pane browser, hands it to ProgramWindows along with the fixture's state and
 * fakes, and calls load. It then pumps the event loop until the trees, the browser location, files
 * in the fixture's application folder or the service's request log reach the expected shape. The
 * request log, read through logEntries, shows which requests the program actually made. Two small
 * helpers count tree items at every depth and find a visible popup among the top-level widgets.
 */
#include "MainWindowAgainstService.h"
#include "app/ui/ProgramWindows.h"
#include "shell/NextCheckTime.h"
#include "sync/ui/MSNPopup.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

namespace {

TEST_F(MainWindowAgainstService, StartsShowsTheStartPageAndFillsBothTrees)
{
    auto *browser = makeBrowser();
    ProgramWindows windows(state, platform, status, trap, accounts, *browser, browser);
    OrvaneMain &main = windows.mainWindow();
    // The waits below only make sense after load has run, since loading starts the asynchronous
    // fetches that fill the trees.
    windows.load();
    ASSERT_TRUE(main.isVisible());

    auto *recent = main.findChild<QTreeWidget *>(QStringLiteral("TViewRecent"));
    auto *archive = main.findChild<QTreeWidget *>(QStringLiteral("TViewArchive"));
    auto *statusText = main.findChild<QLabel *>(QStringLiteral("lblStatus"));
    // Each condition arrives on its own schedule, so all four are polled together with a 30000 ms
    // ceiling; on failure the browser location is printed.
    EXPECT_TRUE(pump.waitUntil(
        [&] {
            return recent->topLevelItemCount() > 0 && archive->topLevelItemCount() > 0
                && statusText->text() == QStringLiteral("Orvane Ready...")
                && browser->LocationURL().contains(QStringLiteral("/local/"));
        },
        30000))
        << qPrintable(browser->LocationURL());

    // Any opened error window fails the test, printing the last error's routine and description.
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(
        state.lastError.LastErrorRoutine + QLatin1Char(' ') + state.lastError.LastErrorDescription);
    EXPECT_FALSE(main.findChild<QTimer *>(QStringLiteral("TimerLoadFiles"))->isActive());
    // The first load is expected to leave both the archive catalogue and the stamp file on disk.
    EXPECT_TRUE(QFile::exists(m_appFolder.filePath(QStringLiteral("TreeViewArchive.txt"))));
    EXPECT_TRUE(QFile::exists(m_appFolder.filePath(QStringLiteral("Time.dmf"))));
    EXPECT_TRUE(tray.shown);
    // The minimum size is in place once the first load has run.
    EXPECT_GE(main.minimumSize().width(), 600);
}

// A subscriber opens a recent report as a page, then as a PDF that lands in the download folder
// as the service serves it.
TEST_F(MainWindowAgainstService, OpensAReportAsAPageAndAsASavedPdf)
{
    // An address and password are stored first, so report requests carry an account.
    settings.write(QStringLiteral("User Settings"), QStringLiteral("Email Address"),
                   QStringLiteral("demo@orvane.test"));
    credentials.secrets.insert(QStringLiteral("Password"), QStringLiteral("orvane-demo"));
    auto *browser = makeBrowser();
    ProgramWindows windows(state, platform, status, trap, accounts, *browser, browser);
    OrvaneMain &main = windows.mainWindow();
    windows.load();
    auto *recent = main.findChild<QTreeWidget *>(QStringLiteral("TViewRecent"));
    ASSERT_TRUE(pump.waitUntil([&] { return recent->topLevelItemCount() > 2; }, 30000));
    QTreeWidgetItem *report = firstReport(*recent);
    ASSERT_NE(report, nullptr);

    clickOn(*recent, report);
    ASSERT_TRUE(pump.waitUntil(
        [&] { return browser->LocationURL().contains(QStringLiteral("/reports/")); }, 30000));
    // The newest log entry is taken to be the page the click asked for.
    const QJsonObject page = logEntries().back();
    EXPECT_EQ(page.value(QStringLiteral("status")).toInt(), 200);
    EXPECT_TRUE(page.value(QStringLiteral("path")).toString().endsWith(QStringLiteral(".asp")));

    // The same report is clicked again with PDF viewing and automatic download into the fixture's
    // downloads folder.
    state.preferences.ViewAsPDF = true;
    state.preferences.ViewAsHTML = false;
    state.preferences.AutomaticDownloadPDF = true;
    state.preferences.PDFDownloadPath = m_appFolder.filePath(QStringLiteral("downloads"));
    clickOn(*recent, report);
    // pendingPdf is read right after the click; once the file is saved its Url is expected to be
    // empty.
    const QString pdfPath = QUrl(state.pendingPdf.Url).path();
    // Saved name is the download path, then "/[", DateText, "] " and FileName; DateText "X" with
    // FileName "r.pdf" gives ".../downloads/[X] r.pdf".
    const QString saved = state.preferences.PDFDownloadPath + QStringLiteral("/[")
        + state.pendingPdf.DateText + QStringLiteral("] ") + state.pendingPdf.FileName;
    ASSERT_TRUE(pump.waitUntil([&] { return QFile::exists(saved); }, 30000)) << qPrintable(saved);

    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved bytes must equal what the service serves for the same path after its access check.
    const auto served = pdfThroughAccessCheck(pdfPath.toStdString());
    ASSERT_TRUE(served);
    EXPECT_EQ(file.readAll(), QByteArray::fromStdString(served->body));
    EXPECT_TRUE(state.pendingPdf.Url.isEmpty());
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(state.lastError.LastErrorRoutine);
}

// QTreeWidgetItemIterator visits every item at every depth, so this counts nested reports, not
// just top-level rows.
int nodeCount(QTreeWidget &tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator item(&tree); *item; ++item)
        ++count;
    return count;
}

// Returns the first visible MSNPopup among top-level widgets, or null when none is showing.
MSNPopup *shownPopup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<MSNPopup *>(widget); popup && popup->isVisible())
            return popup;
    }
    return nullptr;
}

// A report published while the program runs arrives at the next due check: one probe, both
// catalogue files, the new report in the recent tree, the popup up and away, the new stamp kept.
TEST_F(MainWindowAgainstService, PublishedReportArrivesAtTheNextCheck)
{
    auto *browser = makeBrowser();
    ProgramWindows windows(state, platform, status, trap, accounts, *browser, browser);
    OrvaneMain &main = windows.mainWindow();
    windows.load();
    auto *recent = main.findChild<QTreeWidget *>(QStringLiteral("TViewRecent"));
    const QString stampFile = m_appFolder.filePath(QStringLiteral("Time.dmf"));
    ASSERT_TRUE(pump.waitUntil(
        [&] { return recent->topLevelItemCount() > 0 && QFile::exists(stampFile); }, 30000));
    // Both baselines are taken before publishing, so the later checks see only what the check
    // brought.
    const int nodesBefore = nodeCount(*recent);
    const std::size_t logged = logEntries().size();

    ASSERT_EQ(adminPost("/admin/publish-report")->status, 200);
    // The period has passed; ticks come quicker here than every 30 seconds.
    state.preferences.NextCheckTime = checkTimeText(QDateTime::currentDateTime());
    main.findChild<QTimer *>(QStringLiteral("Timer1"))->setInterval(100);

    ASSERT_TRUE(pump.waitUntil([&] { return shownPopup() != nullptr; }, 30000));
    // QPointer turns null when the popup is deleted, which is what the wait below polls for.
    QPointer<MSNPopup> popup = shownPopup();
    EXPECT_GT(nodeCount(*recent), nodesBefore);
    // Up, six seconds at rest, then down and off the screen.
    EXPECT_TRUE(pump.waitUntil([&] { return popup.isNull(); }, 30000));

    std::vector<QJsonObject> requests = logEntries();
    // Entries logged before publishing are dropped, leaving only the check's own requests.
    requests.erase(requests.begin(), requests.begin() + std::ptrdiff_t(logged));
    QStringList catalogueRequests;
    for (const QJsonObject &entry : requests) {
        const QString path = entry.value(QStringLiteral("path")).toString();
        if (path.contains(QStringLiteral("TreeView")))
            catalogueRequests << entry.value(QStringLiteral("method")).toString() + QLatin1Char(' ')
                    + path;
    }
    // Order matters: a single HEAD probe, then the seven-day and archive catalogues fetched by
    // GET.
    EXPECT_EQ(catalogueRequests,
              QStringList({ QStringLiteral("HEAD /monitor/TreeViewLast7Days.txt"),
                            QStringLiteral("GET /monitor/TreeViewLast7Days.txt"),
                            QStringLiteral("GET /monitor/TreeViewArchive.txt") }));

    QFile stamp(stampFile);
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    // The stamp file holds the seven-day catalogue's Last-Modified header followed by CRLF.
    EXPECT_EQ(stamp.readAll().toStdString(),
              get("/monitor/TreeViewLast7Days.txt")->get_header_value("Last-Modified") + "\r\n");
    EXPECT_EQ(errorWindow.opened, 0) << qPrintable(state.lastError.LastErrorRoutine);
}

} // namespace
