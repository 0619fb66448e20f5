/*
 * Drives the report-reading flow end to end over fakes. A click on a tree node goes to
 * ReportOpener, which reads the day from the node's path and builds a service address. It asks
 * AccessToken for a token, navigates the recording browser and marks the report read. In PDF mode
 * it also records the report in the shared pendingPdf and goes through an access-check page.
 * ReadingPaneEvents reacts to each completed navigation: it swaps browser error pages for a local
 * offline page, or saves the pending PDF once the PDF itself is shown. AccessToken registers an
 * unregistered token component through TokenRegistration's shell script and then tries again.
 */
#include "FakeUrlDownloader.h"
#include "RecordingBrowser.h"
#include "ShellFixture.h"
#include "catalogue/AccessToken.h"
#include "catalogue/ReadingPaneEvents.h"
#include "catalogue/ReportMarks.h"
#include "catalogue/ReportOpener.h"
#include "catalogue/TokenRegistration.h"
#include "qv3/PdfDigitTable.h"
#include "shell/FolderHelpers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Base of every service address the opener builds; the expected navigations below are spelled out
// from it.
const QString service = QStringLiteral("http://127.0.0.1:8750");
const QString folder = QStringLiteral("/opt/orvane");
const QString program = QStringLiteral("/usr/lib/orvane");
// The address the opener should derive for kind a.asp on Friday 5 November 2004: year,
// three-letter month and Monitor plus the two-digit day are folders, and .asp in the file name
// becomes .PDF.
const QString pdfAddress = service + QStringLiteral("/reports/2004/Nov/Monitor05/a.PDF");
// The opener reads day nodes such as "Friday 05 November, 2004" with this locale's day and month
// names.
const QLocale english(QLocale::English, QLocale::UnitedStates);

// The reading of reports over fakes: the report-kind table holds "Title A" (a.asp) in slot 3
// and the subscriber has an account.
struct Reading : ShellFixture
{
    // Slot 3 is the kind every "Title A" node resolves to. The download path is stored with
    // backslashes and a trailing one, so saving must convert it. The library and key in the
    // program folder are what registration copies out.
    Reading()
    {
        state.reportKinds.store(3, { QStringLiteral("a.asp"), QStringLiteral("Title A") });
        state.account = { QStringLiteral("Ada"), QStringLiteral("Lovelace"),
                          QStringLiteral("ada@example.com"), QStringLiteral("s3cret") };
        state.preferences.ViewAsHTML = true;
        state.preferences.PDFDownloadPath = folder + QStringLiteral("\\downloads\\");
        fake.files.files.insert(program + QStringLiteral("/QV3.so"), "library");
        fake.files.files.insert(program + QStringLiteral("/QV3.key"), "key");
    }

    // Both flags are set because equal flags mean HTML (see BothViewOptionsAlikeMeanHtml).
    void pdfMode(bool automaticDownload = true)
    {
        state.preferences.ViewAsPDF = true;
        state.preferences.ViewAsHTML = false;
        state.preferences.AutomaticDownloadPDF = automaticDownload;
    }

    // The fake token maker's output for the fixture's account, which HTML report addresses carry
    // after ?e=.
    QString pageToken() const { return QStringLiteral("token(ada@example.com|s3cret)"); }

    // Counts calls to the callback AccessToken runs when credentials are missing.
    int userSettingsShown = 0;
    RecordingBrowser browser;
    // Shares the fake file store, so a saved PDF shows up in fake.files.
    FakeUrlDownloader downloader { fake.files };
    FolderHelpers folders { state.SystemFolder,  state.preferences.PDFDownloadPath,
                            fake.files,          fake.messages,
                            fake.specialFolders, trap };
    // Members are initialized in declaration order, so each may take only those declared above it:
    // registration uses folders, tokens uses registration, and opener uses tokens and marks.
    TokenRegistration registration { state.SystemFolder, folders,
                                     fake.files,         fake.launcher,
                                     fake.pump,          status,
                                     LocalPaths(folder), ProgramFiles(program) };
    AccessToken tokens { fake.tokens,   registration, state.preferences,
                         fake.messages, trap,         [this] { ++userSettingsShown; } };
    // Read marks live in a file under the local folder, kept in the fake file store.
    ReportMarks marks { fake.files, LocalPaths(folder).readMarksFile() };
    // The opener writes state.pendingPdf and the pane events read it; that shared record is how a
    // PDF click later leads to a save.
    ReportOpener opener { state.reportKinds,
                          state.preferences,
                          state.account,
                          state.pendingPdf,
                          tokens,
                          browser,
                          status,
                          fake.pump,
                          trap,
                          marks,
                          ServiceAddresses(service),
                          english };
    ReadingPaneEvents events { browser,    state.pendingPdf,  state.preferences,
                               fake.files, downloader,        status,
                               trap,       LocalPaths(folder) };
};

TEST(OpeningAReport, HtmlModeShowsThePageOfTheClickedDay)
{
    Reading f;
    // An archive path is year, month folder, day node and title; only the day node and the clicked
    // title decide the address.
    f.opener.TViewArchive_NodeClick(
        QStringLiteral("Title A"),
        QStringLiteral("2004\\November\\Friday 05 November, 2004\\Title A"));
    EXPECT_EQ(f.browser.navigations,
              QStringList(service + QStringLiteral("/reports/2004/Nov/Monitor05/a.asp?e=")
                          + f.pageToken()));
    // HTML mode records no pending PDF, so no later completion saves anything.
    EXPECT_TRUE(f.state.pendingPdf.Url.isEmpty());
    EXPECT_EQ(f.statusView.text, QStringLiteral("Retrieving Article..."));
    // The opener yields to the event pump several times while opening; the stock-analysis page
    // yields none.
    EXPECT_GE(f.fake.pump.yields, 4);
}

// An opened report is read, whichever tree and whatever kind of day it was opened from.
TEST(OpeningAReport, MarksItRead)
{
    const struct
    {
        const char *name;
        bool recentTree;
        const char *title;
        const char *path;
        ReportId opened;
    } cases[] = {
        { "a regular day in the archive",
          false,
          "Title A",
          "2004\\November\\Friday 05 November, 2004\\Title A",
          { QDate(2004, 11, 5), QStringLiteral("a.asp") } },
        { "a free day in the recent tree",
          true,
          "Title A",
          "Free Reports (06-Nov-04)\\Title A",
          { QDate(2004, 11, 6), QStringLiteral("a.asp") } },
    };
    // Each case gets a fresh fixture, so marks from one case never reach the next.
    for (const auto &c : cases) {
        Reading f;
        // Same day, another kind: it must stay unread, showing that marks are kept per day and
        // file name.
        const ReportId other { QDate(2004, 11, 5), QStringLiteral("b.asp") };
        f.marks.markUnread(c.opened);
        f.marks.markUnread(other);
        const QString title = QString::fromLatin1(c.title);
        const QString path = QString::fromLatin1(c.path);
        if (c.recentTree)
            f.opener.TViewRecent_NodeClick(title, path);
        else
            f.opener.TViewArchive_NodeClick(title, path);
        EXPECT_FALSE(f.marks.marks().isUnread(c.opened)) << c.name;
        EXPECT_TRUE(f.marks.marks().isUnread(other)) << c.name;
    }
}

TEST(OpeningAReport, PdfModeGoesThroughTheAccessCheckAndRemembersThePdf)
{
    Reading f;
    f.pdfMode();
    f.opener.TViewRecent_NodeClick(QStringLiteral("Title A"),
                                   QStringLiteral("Friday 05 November, 2004\\Title A"));

    // The pending record keeps the address, the bare file name and the dashed English date used
    // later to name the saved file.
    EXPECT_EQ(f.state.pendingPdf.Url, pdfAddress);
    EXPECT_EQ(f.state.pendingPdf.FileName, QStringLiteral("a.PDF"));
    EXPECT_EQ(f.state.pendingPdf.DateText, QStringLiteral("2004-Nov-05"));
    ASSERT_EQ(f.fake.tokens.calls.size(), 1);
    // The PDF token takes the email and password joined by a double bar plus the PDF's own
    // address, unlike the page token.
    EXPECT_EQ(f.fake.tokens.calls[0].first, QStringLiteral("ada@example.com||s3cret"));
    EXPECT_EQ(f.fake.tokens.calls[0].second, pdfAddress);
    // The maker's output is passed through applyPdfDigitTable before it goes on the access-check
    // address.
    const std::string made
        = QStringLiteral("token(ada@example.com||s3cret|%1)").arg(pdfAddress).toStdString();
    EXPECT_EQ(f.browser.navigations,
              QStringList(service + QStringLiteral("/monitor/DB_PDFcheckaccess.asp?e=")
                          + QString::fromStdString(qv3::applyPdfDigitTable(made))));
}

TEST(OpeningAReport, BothViewOptionsAlikeMeanHtml)
{
    // Both true and both false lead to the HTML page; only ViewAsPDF alone selects PDF mode.
    for (const bool both : { true, false }) {
        Reading f;
        f.state.preferences.ViewAsPDF = both;
        f.state.preferences.ViewAsHTML = both;
        // A free-day node "Free Reports (06-Nov-04)" yields day 06, hence folder Monitor06.
        f.opener.TViewRecent_NodeClick(QStringLiteral("Title A"),
                                       QStringLiteral("Free Reports (06-Nov-04)\\Title A"));
        EXPECT_EQ(f.browser.navigations,
                  QStringList(service + QStringLiteral("/reports/2004/Nov/Monitor06/a.asp?e=")
                              + f.pageToken()));
    }
}

TEST(OpeningAReport, StockAnalysisDayNodesAndNoConnection)
{
    // The stock-analysis node opens its redirect page with the page token and does not yield to
    // the pump.
    Reading stock;
    stock.opener.TViewRecent_NodeClick(QStringLiteral("Stock Analysis"),
                                       QStringLiteral("Stock Analysis"));
    EXPECT_EQ(stock.browser.navigations,
              QStringList(service + QStringLiteral("/monitor/StockServicePage_Redirect.asp?e=")
                          + stock.pageToken()));
    EXPECT_EQ(stock.fake.pump.yields, 0);

    // A day node without a title opens nothing.
    Reading day;
    day.opener.TViewArchive_NodeClick(QStringLiteral("Friday 05 November, 2004"),
                                      QStringLiteral("2004\\November\\Friday 05 November, 2004"));
    EXPECT_TRUE(day.browser.navigations.isEmpty());

    Reading offline;
    offline.pdfMode();
    // Offline in PDF mode, the click neither navigates nor leaves a pending PDF behind.
    offline.fake.connection.connected = false;
    offline.opener.TViewRecent_NodeClick(QStringLiteral("Title A"),
                                         QStringLiteral("Friday 05 November, 2004\\Title A"));
    EXPECT_TRUE(offline.browser.navigations.isEmpty());
    EXPECT_TRUE(offline.state.pendingPdf.Url.isEmpty());
}

TEST(OpeningAReport, AnUnreadableDayIsReportedUnderTheTreesTagWithItsLine)
{
    Reading f;
    // "Someday" is no readable day, so nothing opens and the error is recorded under the recent
    // tree's routine name. The number is 13, with the line number the opener attaches.
    f.opener.TViewRecent_NodeClick(QStringLiteral("Title A"), QStringLiteral("Someday\\Title A"));
    EXPECT_TRUE(f.browser.navigations.isEmpty());
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("TViewRecent_NodeClick"));
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 13);
    EXPECT_EQ(f.state.lastError.LastErrorLine, 150);
}

TEST(AccessToken, MissingCredentialsAskForThemAndGiveAnEmptyToken)
{
    // A blank email, an empty password and the placeholder text padded with spaces all count as
    // missing.
    for (const auto &[email, password] :
         { std::pair { "   ", "pw" }, { "a@b.c", "" }, { "a@b.c", "  NoPasswordStored  " } }) {
        Reading f;
        EXPECT_TRUE(
            f.tokens.Encrypt(QString::fromLatin1(email), QString::fromLatin1(password)).isEmpty());
        // Missing credentials show the settings once, call no token maker and show exactly one
        // message.
        EXPECT_EQ(f.userSettingsShown, 1);
        EXPECT_TRUE(f.fake.tokens.calls.isEmpty());
        ASSERT_EQ(f.fake.messages.shown.size(), 1);
        EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Username or Password Missing"));
        EXPECT_TRUE(f.fake.messages.shown[0].text.startsWith(
            QStringLiteral("Username or Password is Missing. Please re-enter your Username and "
                           "Password.\r\n\r\n   - If you do not have")));
        EXPECT_TRUE(f.fake.messages.shown[0].text.endsWith(
            QStringLiteral("menu item.\r\n   - If you have an account and do not know your access "
                           "information you may retieve it by clicking HELP/RETRIEVE LOST "
                           "PASWORD menu item")));
    }
}

// Both token operations register an unregistered component once and try again; a component that
// still cannot be made is reported under the operation's tag.
struct TokenOperation
{
    // Routine name under which a failure of this operation is recorded.
    const char *tag;
    // Runs the operation on a fixture and returns the token it got.
    std::function<QString(Reading &)> make;
    // Token expected once registration has let the second try succeed.
    QString expected;
};

TEST(AccessToken, AnUnregisteredComponentIsRegisteredOnceAndTriedAgain)
{
    const std::string pdfMade
        = QStringLiteral("token(ada@example.com||s3cret|%1)").arg(pdfAddress).toStdString();
    const TokenOperation operations[] = {
        { "Encrypt",
          [](Reading &f) {
              return f.tokens.Encrypt(QStringLiteral("ada@example.com"), QStringLiteral("s3cret"));
          },
          QStringLiteral("token(ada@example.com|s3cret)") },
        { "PDFEncrypt",
          [](Reading &f) {
              // PDFEncrypt is exercised in PDF mode, as the opener would use it.
              f.pdfMode();
              return f.tokens.PDFEncrypt(QStringLiteral("ada@example.com"),
                                         QStringLiteral("s3cret"), pdfAddress);
          },
          QString::fromStdString(qv3::applyPdfDigitTable(pdfMade)) },
    };
    for (const TokenOperation &operation : operations) {
        SCOPED_TRACE(operation.tag);
        Reading f;
        // The fake token maker answers the first call as unregistered and succeeds after that.
        f.fake.tokens.unregisteredCalls = 1;
        EXPECT_EQ(operation.make(f), operation.expected);

        // Registration copies the library and key from the program folder into this components
        // folder; the key must be private.
        const QString systemFolder = QStringLiteral("/home/ada/.local/share/Orvane/components");
        EXPECT_EQ(f.fake.files.files.value(systemFolder + QStringLiteral("/QV3.so")), "library");
        EXPECT_EQ(f.fake.files.files.value(systemFolder + QStringLiteral("/QV3.key")), "key");
        EXPECT_TRUE(f.fake.files.privateFiles.contains(systemFolder + QStringLiteral("/QV3.key")));
        ASSERT_EQ(f.fake.launcher.started.size(), 1);
        // Registration runs DOScmd.sh from the local folder through /bin/sh and deletes the script
        // afterwards.
        EXPECT_EQ(f.fake.launcher.started[0].first, QStringLiteral("/bin/sh"));
        EXPECT_EQ(f.fake.launcher.started[0].second,
                  QStringList(folder + QStringLiteral("/DOScmd.sh")));
        // The script ended at once, and so did the wait for it.
        EXPECT_EQ(f.fake.pump.waited, 0);
        EXPECT_FALSE(f.fake.files.exists(folder + QStringLiteral("/DOScmd.sh")));
        EXPECT_EQ(f.errorWindow.opened, 0);

        Reading stillFailing;
        // Two unregistered answers: registration still runs only once, then the failure is
        // recorded under the operation's tag with number 429.
        stillFailing.fake.tokens.unregisteredCalls = 2;
        operation.make(stillFailing);
        EXPECT_EQ(stillFailing.fake.launcher.started.size(), 1);
        EXPECT_EQ(stillFailing.state.lastError.LastErrorRoutine, QLatin1String(operation.tag));
        EXPECT_EQ(stillFailing.state.lastError.LastErrorNumber, 429);
    }
}

// A registration that never ends holds the report back five seconds at most.
TEST(AccessToken, ARegistrationThatDoesNotEndIsWaitedForFiveSeconds)
{
    Reading f;
    f.fake.tokens.unregisteredCalls = 1;
    // The launched script keeps running, so the wait in the fake pump runs its full 5000 ms. The
    // script is still removed and no error is shown.
    f.fake.launcher.watchedRunOn = true;
    f.tokens.Encrypt(QStringLiteral("ada@example.com"), QStringLiteral("s3cret"));
    EXPECT_EQ(f.fake.pump.waited, 5000);
    EXPECT_FALSE(f.fake.files.exists(folder + QStringLiteral("/DOScmd.sh")));
    EXPECT_EQ(f.errorWindow.opened, 0);
}

TEST(OpeningAReport, AFreshUserInPdfModeGetsThePdfOnTheFirstClick)
{
    Reading f;
    f.pdfMode();
    // Registration happens inside the first click, and the access check still opens with a valid
    // PDF token.
    f.fake.tokens.unregisteredCalls = 1;
    f.opener.TViewRecent_NodeClick(QStringLiteral("Title A"),
                                   QStringLiteral("Friday 05 November, 2004\\Title A"));
    const std::string made
        = QStringLiteral("token(ada@example.com||s3cret|%1)").arg(pdfAddress).toStdString();
    EXPECT_EQ(f.browser.navigations,
              QStringList(service + QStringLiteral("/monitor/DB_PDFcheckaccess.asp?e=")
                          + QString::fromStdString(qv3::applyPdfDigitTable(made))));
    EXPECT_EQ(f.errorWindow.opened, 0);
}

TEST(TokenRegistration, TheScriptQuotesEveryPath)
{
    // Each path is single-quoted, with an embedded quote written as '\'', so spaces, semicolons
    // and tildes stay part of one argument. All output is discarded.
    const QByteArray script = TokenRegistration::registrationScript(
        QStringLiteral("/opt/it's here/qv3-register"), QStringLiteral("/tmp/a b;rm -rf ~/QV3.so"));
    EXPECT_EQ(script,
              QByteArray("exec >/dev/null 2>&1\n"
                         "'/opt/it'\\''s here/qv3-register' /s '/tmp/a b;rm -rf ~/QV3.so'\n"
                         "exit\n"));
}

TEST(ReadingPane, TheBrowsersErrorPageGivesWayToTheOfflinePage)
{
    Reading f;
    f.fake.files.files.insert(folder + QStringLiteral("/local/offline.html"),
                              "<html>offline</html>");
    // Each simulated completion runs the pane's completion handler, as the browser's signal would.
    f.browser.setNavigateCompleteHandler([&f] { f.events.MainBrowser_NavigateComplete2(); });
    // Error texts are matched regardless of case: both "The PAGE cannot be displayed" and "page
    // cannot be" count.
    f.browser.complete(QStringLiteral("http://x/"),
                       QStringLiteral("<b>The PAGE cannot be displayed</b>"));
    f.browser.complete(QStringLiteral("http://y/"), QStringLiteral("Cannot Find Server"));
    // Both error pages lead to the offline page, hence two navigations, and the status returns to
    // ready.
    EXPECT_EQ(f.browser.navigations.size(), 2);
    EXPECT_EQ(f.browser.navigations[0], folder + QStringLiteral("/local/offline.html"));
    EXPECT_EQ(f.statusView.text, QStringLiteral("Orvane Ready..."));

    Reading noOfflinePage;
    noOfflinePage.browser.setNavigateCompleteHandler(
        [&noOfflinePage] { noOfflinePage.events.MainBrowser_NavigateComplete2(); });
    // Without offline.html in the store, an error page is left as it is.
    noOfflinePage.browser.complete(QStringLiteral("http://x/"), QStringLiteral("page cannot be"));
    EXPECT_TRUE(noOfflinePage.browser.navigations.isEmpty());
}

TEST(ReadingPane, ThePdfIsSavedOnceItIsShownItself)
{
    Reading f;
    f.pdfMode();
    f.downloader.served.insert(pdfAddress, "%PDF-1.4 report");
    f.opener.TViewRecent_NodeClick(QStringLiteral("Title A"),
                                   QStringLiteral("Friday 05 November, 2004\\Title A"));
    f.browser.setNavigateCompleteHandler([&f] { f.events.MainBrowser_NavigateComplete2(); });

    // The access check itself, and a refusal at the PDF's address, save nothing.
    f.browser.complete(f.browser.navigations.last(), QStringLiteral("<html>checking</html>"));
    // Only a page that embeds a PDF at the pending address starts a save; the access-check page
    // and a refusal keep the PDF pending.
    f.browser.complete(pdfAddress, QStringLiteral("<p>ACCESS denied</p>"));
    EXPECT_TRUE(f.downloader.calls.isEmpty());
    EXPECT_EQ(f.state.pendingPdf.Url, pdfAddress);

    f.browser.complete(pdfAddress, QStringLiteral("<embed type=\"application/pdf\">"));
    // The saved name is the dashed date in brackets, a space and the file name, inside the
    // download folder with its backslashes turned to slashes.
    const QString saved = folder + QStringLiteral("/downloads/[2004-Nov-05] a.PDF");
    EXPECT_EQ(f.fake.files.files.value(saved), "%PDF-1.4 report");
    // A save clears the pending PDF, which is why a second showing downloads nothing.
    EXPECT_TRUE(f.state.pendingPdf.Url.isEmpty());

    // Shown again, it is not saved again.
    f.browser.complete(pdfAddress, QStringLiteral("<embed type=\"application/pdf\">"));
    EXPECT_EQ(f.downloader.calls.size(), 1);
}

TEST(ReadingPane, APdfAskedForDuringASaveKeepsItsOwnSave)
{
    const QString otherPdf = service + QStringLiteral("/reports/2004/Nov/Monitor06/a.PDF");
    Reading f;
    f.pdfMode();
    f.downloader.served.insert(pdfAddress, "%PDF first");
    f.downloader.served.insert(otherPdf, "%PDF second");
    // The PDF is already pending, as if the opener had recorded it.
    f.state.pendingPdf = { pdfAddress, QStringLiteral("a.PDF"), QStringLiteral("2004-Nov-05") };
    f.browser.setNavigateCompleteHandler([&f] { f.events.MainBrowser_NavigateComplete2(); });
    // A click on another report while the first one's transfer runs.
    f.downloader.duringDownload = [&f, otherPdf] {
        if (f.downloader.calls.size() == 1)
            f.state.pendingPdf
                = { otherPdf, QStringLiteral("a.PDF"), QStringLiteral("2004-Nov-06") };
    };
    f.browser.complete(pdfAddress, QStringLiteral("<embed>"));
    // The first save must not clear a newer pending PDF, so the newer one is still waiting
    // afterwards.
    EXPECT_EQ(f.state.pendingPdf.Url, otherPdf);

    f.browser.complete(otherPdf, QStringLiteral("<embed>"));
    // Each file lands under its own date, so the first save used the record as it was when the
    // save began.
    EXPECT_EQ(f.fake.files.files.value(folder + QStringLiteral("/downloads/[2004-Nov-05] a.PDF")),
              "%PDF first");
    EXPECT_EQ(f.fake.files.files.value(folder + QStringLiteral("/downloads/[2004-Nov-06] a.PDF")),
              "%PDF second");
    EXPECT_TRUE(f.state.pendingPdf.Url.isEmpty());
}

// A save that fails tells the user why through the error report; the PDF waits no longer.
TEST(ReadingPane, AFailedSaveIsReported)
{
    struct FailedSave
    {
        const char *name;
        std::function<void(Reading &)> arrange;
        int number;
        const char *says;
    };
    const QString target = folder + QStringLiteral("/downloads/[2004-Nov-05] a.PDF");
    // Three failures, each with its expected number: a write refused by the store (75), an
    // unreachable address (57), and a file name with nothing usable left after cleaning (52).
    const FailedSave cases[] = {
        { "NotWritten", [&](Reading &f) { f.fake.files.failWrites.insert(target); }, 75,
          "could not be written" },
        { "Unreachable",
          [](Reading &f) {
              f.downloader.served.remove(pdfAddress);
              f.downloader.failures.insert(pdfAddress, UrlDownloader::Outcome::Unreachable);
          },
          57, "could not be reached" },
        { "NoNameLeft", [](Reading &f) { f.state.pendingPdf.FileName = QStringLiteral(". ."); }, 52,
          "Bad file name" },
    };
    for (const FailedSave &c : cases) {
        SCOPED_TRACE(c.name);
        Reading f;
        f.pdfMode();
        f.downloader.served.insert(pdfAddress, "%PDF report");
        f.state.pendingPdf = { pdfAddress, QStringLiteral("a.PDF"), QStringLiteral("2004-Nov-05") };
        c.arrange(f);
        f.browser.setNavigateCompleteHandler([&f] { f.events.MainBrowser_NavigateComplete2(); });
        f.browser.complete(pdfAddress, QStringLiteral("<embed>"));

        // Every failure opens the error window once under the completion handler's name, clears
        // the pending PDF, leaves no file and resets the status.
        EXPECT_EQ(f.errorWindow.opened, 1);
        EXPECT_EQ(f.state.lastError.LastErrorRoutine,
                  QStringLiteral("MainBrowser_NavigateComplete2"));
        EXPECT_EQ(f.state.lastError.LastErrorNumber, c.number);
        EXPECT_TRUE(f.state.lastError.LastErrorDescription.contains(QLatin1String(c.says)))
            << f.state.lastError.LastErrorDescription.toStdString();
        EXPECT_TRUE(f.state.pendingPdf.Url.isEmpty());
        EXPECT_FALSE(f.fake.files.exists(target));
        EXPECT_EQ(f.statusView.text, QStringLiteral("Orvane Ready..."));
    }
}

TEST(ReadingPane, WithoutAutomaticDownloadThePdfIsOnlyShown)
{
    Reading f;
    f.pdfMode(false);
    f.state.pendingPdf = { pdfAddress, QStringLiteral("a.PDF"), QStringLiteral("2004-Nov-05") };
    f.browser.setNavigateCompleteHandler([&f] { f.events.MainBrowser_NavigateComplete2(); });
    f.browser.complete(pdfAddress, QStringLiteral("<embed>"));
    // With automatic download off, the PDF is only shown; nothing is fetched and the record stays
    // pending.
    EXPECT_TRUE(f.downloader.calls.isEmpty());
    EXPECT_EQ(f.state.pendingPdf.Url, pdfAddress);
}

} // namespace
