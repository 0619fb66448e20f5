/*
 * Tests the catalogue text files served under /monitor. It covers the recent list and the archive
 * list with their dates, order and free-day marks, and the Last-Modified stamps that publishing
 * moves. It also checks the announcement and version files, files from the data folder that
 * replace generated ones, and HEAD answers that must match the GET headers. checkedLines checks
 * the format both lists share and hands back their lines, and dateOf reads the date field of each
 * line.
 */
#include "ServiceFixture.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace {

using CatalogueFiles = ServiceFixture;

QDate dateOf(QString field)
{
    // The field is taken by value so that removing the free-day mark leaves the caller's string
    // alone; "2004/11/06W" gives 6 Nov 2004, and a malformed field gives an invalid date.
    return QDate::fromString(field.remove(QLatin1Char('W')), QStringLiteral("yyyy/MM/dd"));
}

// Checks what both files share: CR LF line ends, no empty line, "||" after every field, a
// header of "file.asp,Title" kinds; gives the lines.
QStringList checkedLines(const std::string &text, bool trailingLineBreak)
{
    const QString content = QString::fromStdString(text);
    EXPECT_EQ(content.endsWith(QLatin1String("\r\n")), trailingLineBreak);
    // Matches a LF not preceded by CR or a CR not followed by LF.
    EXPECT_FALSE(content.contains(QRegularExpression(QStringLiteral("[^\\r]\\n|\\r[^\\n]"))));
    QStringList lines = content.split(QStringLiteral("\r\n"));
    // A trailing CR LF leaves an empty last element after the split, which is dropped here.
    if (trailingLineBreak)
        lines.removeLast();
    for (const QString &line : lines) {
        EXPECT_FALSE(line.isEmpty());
        EXPECT_TRUE(line.endsWith(QLatin1String("||"))) << line.toStdString();
    }
    // The first field is the file's name and the last is empty after the final "||"; for example,
    // "STOCK_ANALYSIS||a.asp,Title A||" splits to three parts, and only the middle one is checked.
    const QStringList header = lines.first().split(QStringLiteral("||"));
    for (qsizetype i = 1; i + 1 < header.size(); ++i)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z0-9]+\\.asp,[^,]+$"))
                        .match(header[i])
                        .hasMatch())
            << header[i].toStdString();
    return lines;
}

TEST_F(CatalogueFiles, RecentFileListsTheLastSevenDaysWithItsMarkerAndAFreeSaturday)
{
    // The D query carries a timestamp; at the end the body is compared with the one served without
    // it.
    const auto result = get("/monitor/TreeViewLast7Days.txt?D=13/12/2026 09:56:30");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const QStringList lines = checkedLines(result->body, true);
    EXPECT_TRUE(lines.first().startsWith(QLatin1String("STOCK_ANALYSIS||")));

    const QDate today = QDate::currentDate();
    // Starting one day after today lets today's own line pass the strictly-older check.
    QDate previous = today.addDays(1);
    int freeDays = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QStringLiteral("||"));
        const QDate date = dateOf(fields.first());
        ASSERT_TRUE(date.isValid()) << fields.first().toStdString();
        EXPECT_LT(date, previous) << "newest first";
        // Every line falls within the seven days ending today.
        EXPECT_GT(date, today.addDays(-7));
        const bool free = fields.first().endsWith(QLatin1Char('W'));
        // The W mark appears on Saturdays and on no other day.
        EXPECT_EQ(free, date.dayOfWeek() == Qt::Saturday) << fields.first().toStdString();
        freeDays += free ? 1 : 0;
        // Each report a line names must appear in the header as "||name," with its title.
        for (qsizetype f = 1; f + 1 < fields.size(); ++f)
            EXPECT_TRUE(lines.first().contains(QStringLiteral("||%1,").arg(fields[f])));
        previous = date;
    }
    EXPECT_EQ(freeDays, 1);
    EXPECT_EQ(result->body, bodyOf(get("/monitor/TreeViewLast7Days.txt")))
        << "the query only defeats caches";
}

TEST_F(CatalogueFiles, ArchiveHoldsThreeYearsOfWeekdaysWithoutALineBreakAtTheEnd)
{
    const QStringList lines = checkedLines(bodyOf(get("/monitor/TreeViewArchive.txt")), false);
    const QDate today = QDate::currentDate();
    // Three years of weekdays come to about 780 lines, so fewer than 700 means days are missing.
    ASSERT_GT(lines.size(), 700);
    QDate previous = today;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QDate date = dateOf(lines[i].section(QStringLiteral("||"), 0, 0));
        ASSERT_TRUE(date.isValid());
        EXPECT_LT(date, previous);
        EXPECT_LE(date.dayOfWeek(), Qt::Friday);
        previous = date;
    }
    // The archive's newest line is at least seven days old, so it does not overlap the recent
    // list.
    EXPECT_LE(dateOf(lines[1].section(QStringLiteral("||"), 0, 0)), today.addDays(-7));
    // The oldest line reaches back to within a week of three years ago.
    EXPECT_LE(previous, today.addYears(-3).addDays(7));
}

TEST_F(CatalogueFiles, LastModifiedIsAnHttpDateThatMovesWithEveryPublishedReport)
{
    const QRegularExpression httpDate(QStringLiteral(
        "^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
        "\\d{4} \\d\\d:\\d\\d:\\d\\d GMT$"));
    const auto stamp = [this](const char *path) {
        const auto result = client().Head(path);
        EXPECT_TRUE(result);
        // A failed request gives an empty stamp, which the date pattern below then rejects.
        return result ? result->get_header_value("Last-Modified") : std::string();
    };
    // Publishing must not move the archive's stamp; it is compared after both publishes.
    const std::string archiveBefore = stamp("/monitor/TreeViewArchive.txt");
    std::vector<std::string> stamps { stamp("/monitor/TreeViewLast7Days.txt") };
    for (int i = 0; i < 2; ++i) {
        const auto published = adminPost("/admin/publish-report");
        ASSERT_TRUE(published);
        ASSERT_EQ(published->status, 200) << published->body;
        stamps.push_back(stamp("/monitor/TreeViewLast7Days.txt"));
    }

    for (const std::string &value : stamps)
        EXPECT_TRUE(httpDate.match(QString::fromStdString(value)).hasMatch()) << value;
    EXPECT_NE(stamps[0], stamps[1]) << "two changes within one second still differ";
    EXPECT_NE(stamps[1], stamps[2]);
    EXPECT_EQ(stamp("/monitor/TreeViewArchive.txt"), archiveBefore);

    const std::string recent = bodyOf(get("/monitor/TreeViewLast7Days.txt"));
    // Today's line starts with the date even on a Saturday, where a W follows it, so a prefix
    // search finds it either way.
    const std::string todayLine
        = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    const std::size_t line = recent.find("\r\n" + todayLine);
    ASSERT_NE(line, std::string::npos) << "today's line holds the published reports";
    // The slice runs from the CR LF before today's line up to the next CR LF, so only today's
    // reports are searched.
    EXPECT_NE(recent.substr(line, recent.find("\r\n", line + 2) - line).find("equities.asp"),
              std::string::npos);
}

TEST_F(CatalogueFiles, AnnouncementAndVersionFilesAreServedWithTheirDates)
{
    for (const char *path : { "/monitor/special_announcements.txt",
                              "/monitor/sequential_announcements.txt", "/monitor/version.txt" }) {
        const auto result = get(path);
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 200) << path;
        EXPECT_FALSE(result->body.empty()) << path;
        EXPECT_TRUE(result->has_header("Last-Modified")) << path;
    }
    // The version file holds four "||"-parted fields once its line end is trimmed.
    const QStringList version = QString::fromStdString(bodyOf(get("/monitor/version.txt")))
                                    .trimmed()
                                    .split(QStringLiteral("||"));
    ASSERT_EQ(version.size(), 4);
    EXPECT_EQ(version[0], QStringLiteral("1.10.1001"));
    EXPECT_EQ(version[1],
              QString::fromStdString(baseUrl()) + QStringLiteral("/download/OrvaneUpdate.exe"));
    // Sixty-four lowercase hex characters, the form a SHA-256 digest takes.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(version[2]).hasMatch());
    // The offer's signature: 64 bytes in base64.
    EXPECT_EQ(QByteArray::fromBase64(version[3].toLatin1()).size(), 64);
}

TEST_F(CatalogueFiles, DataFolderFilesReplaceTheGeneratedOnes)
{
    // The recent file now comes from the data folder with the given time as its stamp, in UTC.
    ASSERT_NO_FATAL_FAILURE(restartWithRecentCatalogue(
        "STOCK_ANALYSIS||a.asp,Title A||b.asp,Title B||\r\n2004/11/05||a.asp||b.asp||\r\n"
        "2004/11/06W||b.asp||\r\n",
        QDateTime(QDate(2004, 11, 6), QTime(8, 30, 0), Qt::UTC)));

    const auto result = get("/monitor/TreeViewLast7Days.txt");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body.substr(0, 26), "STOCK_ANALYSIS||a.asp,Titl");
    // The stamp is the given time, written as an HTTP date.
    EXPECT_EQ(result->get_header_value("Last-Modified"), "Sat, 06 Nov 2004 08:30:00 GMT");
    EXPECT_NE(bodyOf(get("/monitor/TreeViewArchive.txt")).find("morning.asp"), std::string::npos)
        << "files the folder lacks are still generated";

    // The page path follows the catalogue's day 2004/11/06, on which b.asp is listed; the token is
    // made for the demo account.
    const std::string page
        = "/reports/2004/Nov/Monitor06/b.asp?e=" + pageToken(DemoEmail, DemoPassword);
    EXPECT_EQ(get(page)->status, 200) << "reports are those the served catalogue lists";
    // a.PDF is not listed for that day, so it is not found.
    EXPECT_EQ(get("/reports/2004/Nov/Monitor06/a.PDF")->status, 404);
    // Publishing is refused with 409 while the recent file comes from the data folder.
    EXPECT_EQ(adminPost("/admin/publish-report")->status, 409);
}

// The header probe's answer: the GET's headers, uncompressed however the client asks, no body.
void expectHeadLikeGet(httplib::Client &client, const httplib::Result &got, const std::string &path)
{
    // The probe asks for compression, yet the answer must carry no Content-Encoding and a length
    // equal to the uncompressed GET body.
    const auto head = client.Head(path.c_str(), { { "Accept-Encoding", "gzip, deflate" } });
    ASSERT_TRUE(head) << path;
    ASSERT_TRUE(got) << path;
    EXPECT_EQ(head->status, 200);
    EXPECT_TRUE(head->body.empty());
    EXPECT_FALSE(head->has_header("Content-Encoding"));
    EXPECT_EQ(head->get_header_value("Last-Modified"), got->get_header_value("Last-Modified"));
    EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(got->body.size()));
    EXPECT_EQ(head->get_header_value("Content-Type"), got->get_header_value("Content-Type"));
}

TEST_F(CatalogueFiles, HeadTellsTheHeadersAloneForGeneratedAndDataFiles)
{
    httplib::Client asking = client();
    for (const std::string path : { "/monitor/TreeViewLast7Days.txt?D=1",
                                    "/monitor/TreeViewArchive.txt", "/monitor/version.txt" }) {
        SCOPED_TRACE(path);
        expectHeadLikeGet(asking, get(path), path);
    }

    // A large data-folder file checks that HEAD reports its length without sending it.
    ASSERT_NO_FATAL_FAILURE(restartWithRecentCatalogue(QByteArray(300000, 'x')));
    httplib::Client again = client();
    expectHeadLikeGet(again, get("/monitor/TreeViewLast7Days.txt"),
                      "/monitor/TreeViewLast7Days.txt");
    // A file that is neither generated nor in the folder is not found for HEAD either.
    EXPECT_EQ(client().Head("/monitor/Missing.txt")->status, 404);
}

} // namespace
