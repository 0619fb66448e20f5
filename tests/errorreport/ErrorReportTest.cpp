/*
 * Tests ComposeErrorReport, which turns an account, preferences, a machine description and the
 * last error into a 49-line report with CR LF line ends. It also tests ReportTextToHtml.
 * ReportInputs holds one full set of inputs, and its lines() checks that every line ends in CR LF
 * with no other break before splitting. The tests check every line, the form that empty or unknown
 * values take, the month name in the default locale, and which breaks become <br>.
 */
#include "errorreport/ErrorReport.h"

#include "FakeSystemProbe.h"
#include "errorreport/SystemInformation.h"
#include "shell/ErrorRecord.h"
#include "shell/Preferences.h"
#include "shell/UserAccount.h"

#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One fixed subscriber, preferences, machine and error.
struct ReportInputs
{
    ReportInputs()
    {
        account.FirstName = QStringLiteral("Jane");
        account.LastName = QStringLiteral("Doe");
        account.EmailAddress = QStringLiteral("jane@example.com");

        preferences.RunInTaskbarMinimized = true;
        preferences.ViewAsPDF = true;
        preferences.DelayTime = 300;
        // The backslash, "&" and "#" must appear in the DownloadPath line unchanged.
        preferences.PDFDownloadPath = QStringLiteral("C:\\Reports & Notes #1");

        // A 16-byte name buffer padded with NULs; only the text before the first NUL becomes
        // "OFFICE-PC".
        probe.nameBuffer = QByteArray("OFFICE-PC\0\0\0\0\0\0\0", 16);
        // Platform 2, version 5.1, build 2600, and a service pack buffer with junk after a NUL;
        // only "Service Pack 2" reaches the report.
        probe.version = { 2, 5, 1, 2600, QByteArray("Service Pack 2\0\0junk", 21) };
        // Architecture code 0 and type 586 give "Intel" and "Intel Pentium or compatible", 6 and
        // 2051 give revision "6.2051", and 2 is the processor count.
        probe.processorRecord = { 0, 586, 6, 2051, 2 };
        // Network 3 has its lowest bit set, so it reads True; the metrics left out come out as 0
        // and False in the expected lines.
        probe.metrics = { { SystemProbe::Metric::ScreenWidth, 1024 },
                          { SystemProbe::Metric::ScreenHeight, 768 },
                          { SystemProbe::Metric::Network, 3 } };

        // The negative error number is printed as it stands.
        error.LastErrorNumber = -2147024894;
        error.LastErrorDescription = QStringLiteral("File not found");
        error.LastErrorRoutine = QStringLiteral("ReadIn7DayMenu");
        error.LastErrorLine = 140;
    }

    QString compose() const
    {
        // The fixed date 2004-03-05 gives "Date: 2004, March 05" under an English default locale.
        return ComposeErrorReport(account, preferences, SystemInformation(probe).describe(), error,
                                  QDate(2004, 3, 5));
    }

    // The report's lines without their CR LF endings, after checking that every line has one.
    QStringList lines() const
    {
        const QString report = compose();
        // A report whose last line lacks CR LF fails here.
        EXPECT_TRUE(report.endsWith(QStringLiteral("\r\n")));
        QString stripped = report;
        // Once every CR LF pair is removed, any CR or LF left over is a line break of another
        // kind.
        stripped.remove(QStringLiteral("\r\n"));
        EXPECT_FALSE(stripped.contains(QLatin1Char('\r')) || stripped.contains(QLatin1Char('\n')))
            << "a line break other than CR LF";
        QStringList result = report.split(QStringLiteral("\r\n"));
        // The final CR LF leaves an empty last element, which is dropped so that the count equals
        // the line count.
        result.removeLast();
        return result;
    }

    UserAccount account;
    Preferences preferences;
    FakeSystemProbe probe;
    ErrorRecord error;
};

TEST(ComposeErrorReport, WritesTheFortyNineLinesOfTheReport)
{
    const QStringList expected = {
        "User Details",
        "--------------",
        "Name: Jane Doe",
        "Email: jane@example.com",
        "Date: 2004, March 05",
        "",
        "User Preferences",
        "---------------------",
        "RunInTaskWhenMini: True",
        "RunInTaskWhenStartUp: False",
        "ViewAsPDF: True",
        "ViewAsHTML: False",
        "FullScreenMode: False",
        "ReportCheckDelay: 300",
        "DownloadPath: C:\\Reports & Notes #1",
        "",
        "System Specifications",
        "-------------------------",
        "Computer Name: OFFICE-PC",
        "Operating System: Windows XP (Version 5.1, build 2600, Service Pack 2)",
        "Operating System Boot Mode: 0",
        "Processor Architecture Type: Intel",
        "Processor Type: Intel Pentium or compatible",
        "Processor Revision: 6.2051",
        "Number Of Processors: 2",
        "Windows Screen Resolution: 1024x768",
        "",
        "Miscellaneous Information",
        "-------------------------------",
        "Is the security Present? False",
        "Is the network Present? True",
        "Is the machine slow? False",
        "",
        "Detected Orvane Errors",
        "----------------------------",
        "Program Name:       Orvane",
        "Version Number:    1.10.1001",
        "",
        "Application Error: -2147024894",
        "Error Type:        File not found",
        "Routine:           ReadIn7DayMenu",
        "Line:              140",
        "",
        "Please help us keep this software as error free as possible. Simply copy this error "
        "message and send to " EXPECTED_SUPPORT_EMAIL " along with a detailed discription of "
        "your actions prior to this error occurring.",
        "",
        "Thank you,",
        "",
        "The Development Team",
        "",
    };

    const QStringList lines = ReportInputs().lines();
    // Stop at a wrong count, so the line-by-line loop below never indexes past the end.
    ASSERT_EQ(lines.size(), 49);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines.at(i), expected.at(i)) << "line " << i + 1;
}

TEST(ComposeErrorReport, WritesEmptyAndUnknownValuesAsBareLabels)
{
    ReportInputs inputs;
    inputs.account = UserAccount();
    // Result 0 means the version query failed, which leaves the operating system text empty.
    inputs.probe.versionResult = 0;
    // Codes 9 and 8664 have no names, so both lookups give empty strings; the negative revision
    // part prints as "-25078".
    inputs.probe.processorRecord = { 9, 8664, 6, -25078, 8 };
    inputs.error.LastErrorNumber = -5;

    const QStringList lines = inputs.lines();
    ASSERT_EQ(lines.size(), 49);
    // An empty first and last name joined by a space leave two spaces after the colon.
    EXPECT_EQ(lines.at(2), QStringLiteral("Name:  "));
    EXPECT_EQ(lines.at(3), QStringLiteral("Email: "));
    // Even with an empty operating system text the report still adds the closing parenthesis.
    EXPECT_EQ(lines.at(19), QStringLiteral("Operating System: )"));
    EXPECT_EQ(lines.at(21), QStringLiteral("Processor Architecture Type: "));
    EXPECT_EQ(lines.at(22), QStringLiteral("Processor Type: "));
    EXPECT_EQ(lines.at(23), QStringLiteral("Processor Revision: 6.-25078"));
    EXPECT_EQ(lines.at(38), QStringLiteral("Application Error: -5"));
}

TEST(ComposeErrorReport, NamesTheMonthInTheUsersLanguage)
{
    // Restores the default locale when the test ends, so later tests see the locale they expect.
    struct LocaleGuard
    {
        ~LocaleGuard() { QLocale::setDefault(previous); }
        QLocale previous;
    } guard;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    EXPECT_EQ(ReportInputs().lines().at(4), QStringLiteral("Date: 2004, März 05"));
}

TEST(ReportTextToHtml, TurnsOnlyCrLfPairsIntoBreaks)
{
    const struct
    {
        const char *text;
        const char *inner;
    } cases[] = {
        { "", "" },
        { "a\r\nb\r\n", "a<br>b<br>" },
        { "lone\rcarriage return", "lone\rcarriage return" },
        { "lone\nline feed", "lone\nline feed" },
        { "\n\r", "\n\r" },
        { "\r\r\n\n", "\r<br>\n" },
        { "<b> & # % stay", "<b> & # % stay" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ReportTextToHtml(QString::fromUtf8(c.text)),
                  QStringLiteral("<font face=arial>") + QString::fromUtf8(c.inner)
                      + QStringLiteral("</font>"))
            << QByteArray(c.text).toPercentEncoding().constData();
    }
}

} // namespace
