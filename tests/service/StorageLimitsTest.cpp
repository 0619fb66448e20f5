/*
 * Checks that the service bounds what clients can make it store. Error reports near 900 KiB are
 * refused with 413 and nothing is kept, while the request log rotates into requests.log.1. The
 * mailbox limits each source address to its share and all addresses together to a total, and the
 * limits hold across a restart. A Range header listing hundreds of ranges gets the whole body with
 * 200, while one range gets a 206 with just its bytes.
 */
#include "Mailbox.h"
#include "RequestLog.h"
#include "ServiceFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

using StorageLimits = ServiceFixture;

std::string errorReport(std::size_t messageLength)
{
    // The message is repeated 'x', so its length sets the request size; 900 * 1024 gives a target
    // just over 900 KiB.
    return "/Fenwray/cs/senderror.aspx?errorSubject=Big&errorMsg=" + std::string(messageLength, 'x')
        + "&mailFormat=HTML&user=u%40example.com";
}

// Sums plain files directly in the folder; subfolders are not counted.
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
    // Either file may pass MaxBytes by up to one entry, allowed here as 3 MiB.
    const qint64 oneEntry = 3 * 1024 * 1024;
    EXPECT_TRUE(previous.exists()) << "the full log was set aside";
    EXPECT_LT(log.size(), RequestLog::MaxBytes + oneEntry);
    EXPECT_LT(previous.size(), RequestLog::MaxBytes + oneEntry);
}

// The status of a GET of the target sent from the local address given.
int statusFrom(const std::string &sourceAddress, int port, const std::string &target)
{
    const std::string answer
        = rawExchange("127.0.0.1", port, "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n",
                      sourceAddress)
              .received;
    // The three status digits sit at offsets 9 to 11 of "HTTP/1.1 200 OK"; no status line gives 0.
    return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(answer.substr(9, 3)) : 0;
}

TEST_F(StorageLimits, EachAddressFillsOnlyItsShareOfTheMailboxAndAllTogetherItsWhole)
{
    const std::string report = errorReport(100 * 1024);
    const QString folder = statePath(QStringLiteral("error-reports"));
    // How many 100 KiB reports fit in one address's share.
    const int share = static_cast<int>(Mailbox::MaxSenderBytes / (100 * 1024));
    int kept = 0;
    int status = 200;
    // Stops at the first status other than 200, after at most share + 5 tries.
    for (int i = 0; i < share + 5 && status == 200; ++i) {
        status = statusFrom("127.0.0.1", port(), report);
        kept += status == 200 ? 1 : 0;
    }
    EXPECT_EQ(status, 429) << "the one address has used its share";
    EXPECT_GE(kept, share - 1);
    EXPECT_LE(storedBytes(folder), Mailbox::MaxSenderBytes);
    EXPECT_EQ(statusFrom("127.0.0.2", port(), report), 200) << "another address still has room";

    // The restart clears anything held in memory, so the 429 shows the share is read back from
    // stored files.
    restart(defaultOptions());
    EXPECT_EQ(statusFrom("127.0.0.1", port(), report), 429) << "shares are counted from the disk";

    // Enough addresses together fill the whole mailbox; then it refuses everyone.
    status = 200;
    for (int address = 3; address < 64 && status != 503; ++address) {
        status = 200;
        for (int i = 0; i < share + 1 && status == 200; ++i)
            status = statusFrom("127.0.0." + std::to_string(address), port(), report);
    }
    EXPECT_EQ(status, 503);
    EXPECT_LE(storedBytes(folder), Mailbox::MaxTotalBytes);
    // Within two reports of the total, so the mailbox was really filled before it refused.
    EXPECT_GT(storedBytes(folder), Mailbox::MaxTotalBytes - 2 * 100 * 1024);
    EXPECT_EQ(statusFrom("127.0.0.64", port(), report), 503) << "a new address finds it full too";
    // Other addresses are still served while the mailbox is full.
    EXPECT_EQ(get("/monitor/version.txt")->status, 200);
}

TEST_F(StorageLimits, ManyRangesGetTheWholeBodyOnceAndOneRangeItsPart)
{
    const std::string archive = bodyOf(get("/monitor/TreeViewArchive.txt"));
    // 601 ranges in all, each covering the same first 100000 bytes.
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
    // bytes=10-19 includes both ends, so it is the 10 bytes from offset 10.
    EXPECT_EQ(one->body, archive.substr(10, 10));
}

} // namespace
