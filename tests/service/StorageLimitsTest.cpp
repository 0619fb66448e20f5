#include "Mailbox.h"
#include "RequestLog.h"
#include "ServiceFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

using StorageLimits = ServiceFixture;

std::string errorReport(std::size_t messageLength)
{
    return "/Fenwray/cs/senderror.aspx?errorSubject=Big&errorMsg=" + std::string(messageLength, 'x')
        + "&mailFormat=HTML&user=u%40example.com";
}

qint64 storedBytes(const QString &folder)
{
    qint64 total = 0;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
        total += file.size();
    return total;
}

TEST_F(StorageLimits, OversizedReportsAreRefusedAndTheLogStaysBounded)
{
    for (int i = 0; i < 8; ++i) {
        const auto result = get(errorReport(900 * 1024));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 413);
    }
    EXPECT_EQ(storedBytes(statePath(QStringLiteral("error-reports"))), 0);

    const QFileInfo log(m_folder.filePath(QStringLiteral("requests.log")));
    const QFileInfo previous(m_folder.filePath(QStringLiteral("requests.log.1")));
    const qint64 oneEntry = 3 * 1024 * 1024;
    EXPECT_TRUE(previous.exists()) << "the full log was set aside";
    EXPECT_LT(log.size(), RequestLog::MaxBytes + oneEntry);
    EXPECT_LT(previous.size(), RequestLog::MaxBytes + oneEntry);
}

TEST_F(StorageLimits, ReportsAreKeptUntilTheMailboxIsFullThenRefused)
{
    const std::string report = errorReport(100 * 1024);
    const int room = static_cast<int>(Mailbox::MaxTotalBytes / (100 * 1024));
    int kept = 0;
    int status = 200;
    for (int i = 0; i < room + 5 && status == 200; ++i) {
        const auto result = get(report);
        ASSERT_TRUE(result);
        status = result->status;
        kept += status == 200 ? 1 : 0;
    }
    EXPECT_EQ(status, 503);
    EXPECT_GT(kept, room / 2);
    EXPECT_LE(storedBytes(statePath(QStringLiteral("error-reports"))), Mailbox::MaxTotalBytes);
    EXPECT_EQ(get("/monitor/version.txt")->status, 200);
}

TEST_F(StorageLimits, ManyRangesGetTheWholeBodyOnceAndOneRangeItsPart)
{
    const std::string archive = bodyOf(get("/monitor/TreeViewArchive.txt"));
    std::string ranges = "bytes=0-99999";
    for (int i = 0; i < 600; ++i)
        ranges += ",0-99999";
    const auto many = client().Get("/monitor/TreeViewArchive.txt", { { "Range", ranges } });
    ASSERT_TRUE(many);
    EXPECT_EQ(many->status, 200);
    EXPECT_EQ(many->body, archive);

    const auto one = client().Get("/monitor/TreeViewArchive.txt", { { "Range", "bytes=10-19" } });
    ASSERT_TRUE(one);
    EXPECT_EQ(one->status, 206);
    EXPECT_EQ(one->body, archive.substr(10, 10));
}

} // namespace
