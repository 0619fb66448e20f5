#include "platform/qt/NetworkUrlDownloader.h"

#include "LocalHttpServer.h"
#include "platform/qt/SystemProxyNetwork.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QByteArray earlierCatalogue = "2026-Dec-12|Daily Outlook|outlook.html\r\n";
const QByteArray newCatalogue = "2026-Dec-13|Daily Outlook|outlook.html\r\n"
                                "2026-Dec-13|Metals Weekly|metals.PDF\r\n";

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

class UrlDownload : public ::testing::Test
{
protected:
    QStringList folderEntries() const
    {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir m_folder;
    LocalHttpServer m_server;
    SystemProxyNetwork m_network;
    NetworkUrlDownloader m_downloader { m_network };
    const QString m_target = m_folder.filePath(QStringLiteral("TreeViewLast7Days.txt"));
};

TEST_F(UrlDownload, ACompleteAnswerReplacesTheFileWhole)
{
    writeFile(m_target, earlierCatalogue + "and a longer tail than the new copy has\r\n");
    m_server.answer("/monitor/TreeViewLast7Days.txt",
                    LocalHttpServer::page(200, "OK", newCatalogue));

    EXPECT_TRUE(m_downloader.download(m_server.url("/monitor/TreeViewLast7Days.txt"), m_target));
    EXPECT_EQ(readFile(m_target), newCatalogue);
    EXPECT_EQ(folderEntries(), QStringList { "TreeViewLast7Days.txt" });

    // The program writes some local paths with "\" separators.
    const QString missing = m_folder.path() + QStringLiteral("\\TreeViewArchive.txt");
    EXPECT_TRUE(m_downloader.download(m_server.url("/monitor/TreeViewLast7Days.txt"), missing));
    EXPECT_EQ(readFile(m_folder.filePath("TreeViewArchive.txt")), newCatalogue);
}

TEST_F(UrlDownload, TimersKeepFiringWhileItWaits)
{
    LocalHttpServer::Answer slow = LocalHttpServer::page(200, "OK", QByteArray());
    slow.filler = 8 * 1024 * 1024;
    m_server.answer("/Updates/big.bin", slow);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);

    EXPECT_TRUE(m_downloader.download(m_server.url("/Updates/big.bin"), m_target));
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(QFileInfo(m_target).size(), slow.filler);
}

struct FailedTransfer
{
    const char *name;
    LocalHttpServer::Answer answer;
    bool refused = false;
    // Short for a server that goes quiet, so that the transfer ends soon.
    std::chrono::milliseconds silenceLimit = 30s;
};

void PrintTo(const FailedTransfer &transfer, std::ostream *out)
{
    *out << transfer.name;
}

LocalHttpServer::Answer cut(bool stall)
{
    LocalHttpServer::Answer answer = LocalHttpServer::page(200, "OK", newCatalogue.repeated(40));
    answer.cutAfter = newCatalogue.size() * 10;
    answer.stallAtCut = stall;
    return answer;
}

class UrlDownloadFailure : public UrlDownload, public ::testing::WithParamInterface<FailedTransfer>
{
};

TEST_P(UrlDownloadFailure, LeavesTheEarlierFileAsItWasOrNoFile)
{
    const FailedTransfer &transfer = GetParam();
    m_server.answer("/monitor/TreeViewLast7Days.txt", transfer.answer);
    const QString address = transfer.refused
        ? LocalHttpServer::refusingUrl("/monitor/TreeViewLast7Days.txt")
        : m_server.url("/monitor/TreeViewLast7Days.txt");
    writeFile(m_target, earlierCatalogue);
    NetworkUrlDownloader downloader(m_network, transfer.silenceLimit);

    EXPECT_FALSE(downloader.download(address, m_target));
    EXPECT_EQ(readFile(m_target), earlierCatalogue);

    const QString missing = m_folder.filePath(QStringLiteral("TreeViewArchive.txt"));
    EXPECT_FALSE(downloader.download(address, missing));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(folderEntries(), QStringList { "TreeViewLast7Days.txt" });
}

INSTANTIATE_TEST_SUITE_P(
    Transfers, UrlDownloadFailure,
    ::testing::Values(
        FailedTransfer { "NotFound",
                         LocalHttpServer::page(404, "Not Found", "<html>No such file</html>") },
        FailedTransfer { "ServerError",
                         LocalHttpServer::page(500, "Internal Server Error", "<html>Oops</html>") },
        FailedTransfer { "Refused", {}, true }, FailedTransfer { "CutMidBody", cut(false) },
        FailedTransfer { "SilentMidBody", cut(true), false, 300ms }),
    [](const ::testing::TestParamInfo<FailedTransfer> &info) { return info.param.name; });

} // namespace
