/*
 * Checks the pure helpers behind report reading. RecoverReportDate reads the day from a tree path,
 * in regular or free-day form and in the given locale, and names it in English as year-month-day
 * with dashes. It throws RuntimeError 13 for a path it cannot read. ServiceAddresses and
 * ReportFiles turn that date and a kind's file name into page, PDF and check addresses, and
 * savedPdfPath builds a path for a saved PDF that stays inside the download folder and fits the
 * file system.
 */
#include "catalogue/ReportDate.h"
#include "catalogue/ReportFiles.h"
#include "catalogue/ServiceAddresses.h"
#include "shell/RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

struct DateCase
{
    const char *name;
    const char *fullPath;
    // Locale the path's day and month names are written in.
    const QLocale *language;
    // The expected English dashed form of the day.
    const char *dashed;
};

const DateCase dateCases[] = {
    { "RecentRegularDay", "Friday 05 November, 2004\\Title A", &english, "2004-Nov-05" },
    { "ArchiveRegularDay", "2004\\November\\Friday 05 November, 2004\\Title A", &english,
      "2004-Nov-05" },
    { "RecentFreeDay", "Free Reports (06-Nov-04)\\Title B", &english, "2004-Nov-06" },
    { "ArchiveFreeDay", "2004\\November\\Free Reports (06-Nov-04)\\Title B", &english,
      "2004-Nov-06" },
    { "TwoDigitYearBefore1930", "Free Reports (02-Jan-30)\\T", &english, "1930-Jan-02" },
    { "TwoDigitYearAfter2000", "Free Reports (31-Dec-29)\\T", &english, "2029-Dec-31" },
    { "GermanRegularDayGivesEnglishMonth", "Freitag 05 November, 2004\\Titel", &german,
      "2004-Nov-05" },
    { "GermanMonthFolder", "2026\\Dezember\\Freitag 11 Dezember, 2026\\Titel", &german,
      "2026-Dec-11" },
    { "GermanFreeDay", "Free Reports (12-Dez.-26)\\Titel", &german, "2026-Dec-12" },
};

// Google Test calls this to print a case, so a failing case shows its name.
void PrintTo(const DateCase &c, std::ostream *out)
{
    *out << c.name;
}

class RecoverReportDateCases : public testing::TestWithParam<DateCase>
{
};

TEST_P(RecoverReportDateCases, ReadsTheDayBackAndNamesItInEnglish)
{
    const DateCase &c = GetParam();
    EXPECT_EQ(RecoverReportDate(QString::fromUtf8(c.fullPath), *c.language).dashed(),
              QLatin1String(c.dashed));
}

// Each case's name becomes its test name suffix; Google Test requires these to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, RecoverReportDateCases, testing::ValuesIn(dateCases),
                         [](const testing::TestParamInfo<DateCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(RecoverReportDate, AnUnreadableDayIsATypeMismatch)
{
    // A month folder without a day, day 99, no date at all and an unknown month name are each
    // unreadable.
    for (const char *path : { "2004\\November", "Free Reports (99-Nov-04)\\T", "Someday\\T",
                              "Friday 05 Brumaire, 2004\\T" }) {
        try {
            RecoverReportDate(QString::fromLatin1(path), english);
            // Reached only if no exception was thrown.
            ADD_FAILURE() << path;
        } catch (const RuntimeError &error) {
            EXPECT_EQ(error.number(), 13) << path;
        }
    }
}

TEST(ReportAddresses, FollowTheServicesFolders)
{
    const ServiceAddresses service(QStringLiteral("http://127.0.0.1:8750"));
    const ReportDate date { QStringLiteral("2004"), QStringLiteral("Nov"), QStringLiteral("05") };
    // pageFileOf turns the PDF name back into its .asp page; the token follows ?e=.
    EXPECT_EQ(service.reportPage(date, ReportFiles::pageFileOf(QStringLiteral("a.PDF")),
                                 QStringLiteral("0f3a")),
              QStringLiteral("http://127.0.0.1:8750/reports/2004/Nov/Monitor05/a.asp?e=0f3a"));
    EXPECT_EQ(service.reportPdf(date, ReportFiles::pdfFileOf(QStringLiteral("a.asp"))),
              QStringLiteral("http://127.0.0.1:8750/reports/2004/Nov/Monitor05/a.PDF"));
    EXPECT_EQ(service.pdfAccessCheck(QStringLiteral("K1")),
              QStringLiteral("http://127.0.0.1:8750/monitor/DB_PDFcheckaccess.asp?e=K1"));
    EXPECT_EQ(service.stockAnalysisPage(QStringLiteral("ab")),
              QStringLiteral("http://127.0.0.1:8750/monitor/StockServicePage_Redirect.asp?e=ab"));
    // The replacements are case-sensitive and apply everywhere in the name.
    EXPECT_EQ(ReportFiles::pdfFileOf(QStringLiteral("x.asp.asp")), QStringLiteral("x.PDF.PDF"));
    EXPECT_EQ(ReportFiles::pdfFileOf(QStringLiteral("x.ASP")), QStringLiteral("x.ASP"));
    EXPECT_EQ(ReportFiles::pageFileOf(QStringLiteral("x.pdf")), QStringLiteral("x.pdf"));
}

struct NameCase
{
    // Name the catalogue gives the PDF.
    const char *fileName;
    // The saved file's name in the folder, or "" when nothing may be saved.
    const char *savedAs;
};

TEST(SavedPdfPath, StaysInTheDownloadFolderWhateverTheCatalogueSays)
{
    // Slashes, colons and line breaks become underscores, so no name leaves the folder. An empty
    // name and ".." give an empty path, meaning nothing is saved.
    const NameCase cases[] = {
        { "a.PDF", "[2004-Nov-05] a.PDF" },
        { "../../x", "[2004-Nov-05] _.._x" },
        { "..\\x", "[2004-Nov-05] _x" },
        { "/etc/passwd", "[2004-Nov-05] _etc_passwd" },
        { "CON", "[2004-Nov-05] CON" },
        { "a:b", "[2004-Nov-05] a_b" },
        { "line\nbreak", "[2004-Nov-05] line_break" },
        { "", "" },
        { "..", "" },
    };
    const QString folder = QStringLiteral("/home/ada/Maravel Articles");
    for (const NameCase &c : cases) {
        const QString saved = ReportFiles::savedPdfPath(folder, QStringLiteral("2004-Nov-05"),
                                                        QString::fromLatin1(c.fileName));
        if (*c.savedAs == '\0')
            EXPECT_TRUE(saved.isEmpty()) << c.fileName;
        else
            EXPECT_EQ(saved, folder + QLatin1Char('/') + QLatin1String(c.savedAs)) << c.fileName;
    }

    // The folder as a first run stores it, with backslashes and one at the end.
    EXPECT_EQ(ReportFiles::savedPdfPath(QStringLiteral("/opt/orvane\\downloads\\"),
                                        QStringLiteral("2004-Nov-05"), QStringLiteral("a.PDF")),
              QStringLiteral("/opt/orvane/downloads/[2004-Nov-05] a.PDF"));
}

// A long name is cut before its extension until the whole name fits the file system's 255 bytes
// in the encoding it stores names in, a whole character at a time; the file system takes it.
TEST(SavedPdfPath, ALongNameIsCutToFitTheFileSystem)
{
    struct LongName
    {
        // Case label for the trace.
        const char *name;
        QString fileName;
        // Ending that must survive the cut: the extension, or the last character when there is
        // none.
        QString kept;
    };
    // The characters take one, two, three or four bytes in UTF-8, so each case cuts at a different
    // character boundary.
    const LongName cases[] = {
        { "Ascii", QString(300, QLatin1Char('r')) + QStringLiteral(".PDF"),
          QStringLiteral(".PDF") },
        { "TwoBytes", QString(200, QChar(0x00E9)) + QStringLiteral(".PDF"),
          QStringLiteral(".PDF") },
        { "ThreeBytes", QString(100, QChar(0x6708)) + QStringLiteral(".PDF"),
          QStringLiteral(".PDF") },
        { "SurrogatePairs",
          QString::fromUtf8("\xF0\x9F\x93\x88").repeated(80) + QStringLiteral(".PDF"),
          QStringLiteral(".PDF") },
        { "NoExtension", QString(300, QChar(0x00E9)), QString(QChar(0x00E9)) },
    };
    QTemporaryDir folder;
    for (const LongName &c : cases) {
        SCOPED_TRACE(c.name);
        const QString saved
            = ReportFiles::savedPdfPath(folder.path(), QStringLiteral("2004-Nov-05"), c.fileName);
        const QString name = QFileInfo(saved).fileName();
        // The date prefix and the name's first characters remain, so the cut is taken just before
        // the ending.
        EXPECT_TRUE(name.startsWith(QStringLiteral("[2004-Nov-05] ") + c.fileName.left(2)));
        EXPECT_TRUE(name.endsWith(c.kept));
        EXPECT_LE(QFile::encodeName(name).size(), 255);
        // Above 250 bytes: the cut removes no more than it must.
        EXPECT_GT(QFile::encodeName(name).size(), 250);
        // Survives a UTF-8 round trip unchanged, so no half character was left by the cut.
        EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name);

        // Creating the file in a real temporary folder shows the file system accepts the name.
        QFile file(saved);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    }
}

} // namespace
