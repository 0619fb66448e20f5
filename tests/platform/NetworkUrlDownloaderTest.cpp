/*
 * Tests NetworkUrlDownloader against LocalHttpServer and, on Unix, a raw-socket server that floods
 * its answer. fetch returns a Result with an outcome and the Last-Modified value, while download
 * returns only whether it succeeded. A complete answer, however it is framed or compressed,
 * replaces the target whole and leaves no other file in the folder. A failed one leaves the
 * earlier file byte for byte, creates no file where there was none, and is sorted into Refused,
 * Unreachable, Incomplete or TooLarge. Two parameterised suites run tables of answers, each row
 * named after its case.
 */
#include "platform/qt/NetworkUrlDownloader.h"

#include "LocalHttpServer.h"
#include "platform/SizeLimits.h"
#include "platform/qt/SystemProxyNetwork.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

using namespace std::chrono_literals;
using Framing = LocalHttpServer::Framing;
using Outcome = UrlDownloader::Outcome;

// The earlier copy and the newer one differ, so a test can tell which one the target holds.
const QByteArray earlierCatalogue = "2026-Dec-12|Daily Outlook|outlook.html\r\n";
const QByteArray newCatalogue = "2026-Dec-13|Daily Outlook|outlook.html\r\n"
                                "2026-Dec-13|Metals Weekly|metals.PDF\r\n";

// Writes content over path, truncating it, so each test starts from a known earlier file.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// An archive long enough that its compressed form spans many packets, and varied enough that it
// does not compress to almost nothing.
QByteArray archiveCatalogue()
{
    QByteArray text;
    // 3000 lines with days 1 to 28 and numbers from day × 7919 mod 10007: day 1 gives 7919, day 2
    // gives 15838 − 10007 = 5831.
    for (int day = 1; day <= 3000; ++day)
        text += "2026-Dec-" + QByteArray::number(day % 28 + 1) + "|Metals Weekly "
            + QByteArray::number(day * 7919 % 10007) + "|metals" + QByteArray::number(day)
            + ".PDF\r\n";
    return text;
}

// Added to the headers of answers whose body is gzip data.
const QByteArray gzipped = "Content-Encoding: gzip\r\n";

LocalHttpServer::Answer served(const QByteArray &body, Framing framing,
                               const QByteArray &headers = QByteArray())
{
    LocalHttpServer::Answer answer = LocalHttpServer::page(200, "OK", body, headers);
    answer.framing = framing;
    return answer;
}

// The answer ends after half its body, the connection closed or reset.
LocalHttpServer::Answer cutHalfway(LocalHttpServer::Answer answer, bool reset = false)
{
    // Half the body as it is sent: for a gzip answer that is half the compressed bytes, so a
    // 1000-byte body is cut after 500.
    answer.cutAfter = answer.body.size() / 2;
    // true resets the connection at the cut; false closes it.
    answer.resetAtCut = reset;
    return answer;
}

// The encodings a request said it takes, as it listed them.
QByteArray acceptedEncodings(const QByteArray &request)
{
    // Matches the header name in any case; trimmed drops the trailing '\r' that splitting on '\n'
    // leaves.
    for (const QByteArray &line : request.split('\n')) {
        if (line.toLower().startsWith("accept-encoding:"))
            return line.mid(int(qstrlen("accept-encoding:"))).trimmed().toLower();
    }
    // Empty when the request listed no encodings.
    return QByteArray();
}

// nullopt when the file cannot be opened, so a missing file never compares equal to any content,
// not even to an empty one.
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
        // Hidden files are listed too, so a temporary copy left beside the target shows up
        // whatever it is called.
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
    // The earlier file is longer than the new copy: a write over it in place that kept its length
    // would leave this tail behind.
    writeFile(m_target, earlierCatalogue + "and a longer tail than the new copy has\r\n");
    m_server.answer("/monitor/TreeViewLast7Days.txt",
                    LocalHttpServer::page(200, "OK", newCatalogue,
                                          "Last-Modified: Sun, 13 Dec 2026 06:00:00 GMT\r\n"));

    const UrlDownloader::Result result
        = m_downloader.fetch(m_server.url("/monitor/TreeViewLast7Days.txt"), m_target);
    EXPECT_EQ(result.outcome, Outcome::Replaced);
    EXPECT_EQ(result.lastModified, QStringLiteral("Sun, 13 Dec 2026 06:00:00 GMT"));
    EXPECT_EQ(readFile(m_target), newCatalogue);
    // Only the target remains; no partial or temporary file is left in the folder.
    EXPECT_EQ(folderEntries(), QStringList { "TreeViewLast7Days.txt" });

    // The program writes some local paths with "\" separators.
    const QString missing = m_folder.path() + QStringLiteral("\\TreeViewArchive.txt");
    // The file must arrive under the name after the backslash, inside m_folder, where it did not
    // exist before.
    EXPECT_TRUE(m_downloader.download(m_server.url("/monitor/TreeViewLast7Days.txt"), missing));
    EXPECT_EQ(readFile(m_folder.filePath("TreeViewArchive.txt")), newCatalogue);
}

TEST_F(UrlDownload, AFileThatCannotBeWrittenIsToldApart)
{
    m_server.answer("/monitor/TreeViewLast7Days.txt",
                    LocalHttpServer::page(200, "OK", newCatalogue));
    // The folder does not exist, so the answer arrives but cannot be saved, and the outcome is
    // NotWritten, not a network failure.
    EXPECT_EQ(m_downloader
                  .fetch(m_server.url("/monitor/TreeViewLast7Days.txt"),
                         m_folder.filePath(QStringLiteral("no such folder/a.txt")))
                  .outcome,
              Outcome::NotWritten);
}

// The user may not change the earlier file, but may change its folder: the new one takes its place.
TEST_F(UrlDownload, AReadOnlyEarlierFileIsReplaced)
{
    writeFile(m_target, earlierCatalogue);
    // The file itself becomes read-only, while its folder stays writable.
    ASSERT_TRUE(QFile::setPermissions(m_target, QFile::ReadOwner | QFile::ReadGroup));
    m_server.answer("/monitor/TreeViewLast7Days.txt",
                    LocalHttpServer::page(200, "OK", newCatalogue));
    EXPECT_EQ(m_downloader.fetch(m_server.url("/monitor/TreeViewLast7Days.txt"), m_target).outcome,
              Outcome::Replaced);
    EXPECT_EQ(readFile(m_target), newCatalogue);
}

#ifdef Q_OS_UNIX
// A server on a thread of its own that answers one request with an endless chunked body, as fast
// as the connection takes it, and counts what it sent: a busy event loop does not slow it down.
class FloodingServer
{
public:
    FloodingServer()
    {
        // A socket on the loopback address whose port is left at zero, so the system picks a free
        // one and getsockname reads it back.
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        // The thread starts serving before the constructor returns, so url() may be used at once.
        m_thread = std::thread([this] { serve(); });
    }
    ~FloodingServer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        // join waits for serve to return: on a failed accept, or once a send fails after the
        // client has hung up.
        m_thread.join();
        ::close(m_listener);
    }
    FloodingServer(const FloodingServer &) = delete;
    FloodingServer &operator=(const FloodingServer &) = delete;

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QLatin1String(path));
    }
    qint64 sent() const { return m_sent; }

private:
    void serve()
    {
        // Takes one connection only; a failed accept ends serve with nothing sent.
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        char request[4096];
        // Whatever first arrives, up to 4096 bytes, counts as the request; it is not parsed.
        if (::recv(connection, request, sizeof request, 0) > 0) {
            // The chunk size is hexadecimal: 10000 is 65536 bytes, the length of the data that
            // follows it.
            const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
            sendAll(connection, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            // The flood goes on until a send fails, which happens once the client closes the
            // connection.
            while (sendAll(connection, chunk))
                ;
        }
        ::close(connection);
    }
    // Repeats send until the whole buffer has gone, since send may take only part of it;
    // MSG_NOSIGNAL turns a closed peer into a failed send rather than a SIGPIPE.
    bool sendAll(int connection, const QByteArray &data)
    {
        for (qsizetype done = 0; done < data.size();) {
            const ssize_t sent = ::send(connection, data.constData() + done,
                                        size_t(data.size() - done), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            done += sent;
            m_sent += sent;
        }
        return true;
    }

    int m_listener = -1;
    quint16 m_port = 0;
    // Atomic because the serving thread adds to it while the test thread reads it through sent().
    std::atomic<qint64> m_sent { 0 };
    std::thread m_thread;
};

// An answer longer than the limit is stopped as it passes it, even while the window is slow to
// take what arrives: the server gets to send little more than the limit, rather than whatever
// the client could take in before the limit was looked at.
TEST_F(UrlDownload, AnEndlessAnswerIsStoppedAsItPassesTheLimit)
{
    // 4 MiB limit; the check below lets the server send at most 4 + 12 = 16 MiB.
    constexpr qint64 limit = 4 * 1024 * 1024;
    // What the system's socket buffers on both ends may hold beyond what the client has taken.
    constexpr qint64 inFlight = 12 * 1024 * 1024;
    FloodingServer server;
    QTimer busyWindow;
    // Every 1 ms the window sleeps for 50 ms, so the event loop spends most of its time blocked.
    QObject::connect(&busyWindow, &QTimer::timeout, [] { QThread::msleep(50); });
    busyWindow.start(1);
    NetworkUrlDownloader downloader(m_network, limit);

    EXPECT_EQ(downloader.fetch(server.url("/monitor/version.txt"), m_target).outcome,
              Outcome::TooLarge);
    EXPECT_LT(server.sent(), limit + inFlight);
    // No file is created for an answer stopped as too large.
    EXPECT_FALSE(QFile::exists(m_target));
}
#endif

TEST_F(UrlDownload, TimersKeepFiringWhileItWaits)
{
    LocalHttpServer::Answer slow = LocalHttpServer::page(200, "OK", QByteArray());
    // 8 MiB of filler through the default downloader, long enough to take many turns of the event
    // loop.
    slow.filler = 8 * 1024 * 1024;
    m_server.answer("/Updates/big.bin", slow);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // A 0 ms timer fires on every turn of the event loop, so ticks counts turns.
    timer.start(0);

    EXPECT_TRUE(m_downloader.download(m_server.url("/Updates/big.bin"), m_target));
    // At least one tick shows that download turned the event loop while it waited.
    EXPECT_GT(ticks, 0);
    // The saved size equals the filler, so the body was saved whole.
    EXPECT_EQ(QFileInfo(m_target).size(), slow.filler);
}

struct CompleteTransfer
{
    // Names the row in the test name and in PrintTo.
    const char *name;
    LocalHttpServer::Answer answer;
};

// Lets gtest print a row as its name rather than as raw bytes.
void PrintTo(const CompleteTransfer &transfer, std::ostream *out)
{
    *out << transfer.name;
}

class UrlDownloadEncoding : public UrlDownload,
                            public ::testing::WithParamInterface<CompleteTransfer>
{
};

TEST_P(UrlDownloadEncoding, ACompressedOrChunkedAnswerIsSavedAsItsContent)
{
    m_server.answer("/monitor/TreeViewArchive.txt", GetParam().answer);
    // An earlier file stands at the target, so each row also checks that it is replaced.
    writeFile(m_target, earlierCatalogue);

    EXPECT_TRUE(m_downloader.download(m_server.url("/monitor/TreeViewArchive.txt"), m_target));
    EXPECT_EQ(readFile(m_target), archiveCatalogue());
    EXPECT_EQ(folderEntries(), QStringList { "TreeViewLast7Days.txt" });
    // Whatever the answer, the request must have listed gzip among the encodings it takes.
    EXPECT_TRUE(acceptedEncodings(m_server.exchanges().last().request).contains("gzip"));
}

// Each test is named after its row's name.
INSTANTIATE_TEST_SUITE_P(
    Answers, UrlDownloadEncoding,
    ::testing::Values(
        CompleteTransfer { "Chunked", served(archiveCatalogue(), Framing::Chunked) },
        CompleteTransfer {
            "Gzip", served(LocalHttpServer::gzip(archiveCatalogue()), Framing::Length, gzipped) },
        CompleteTransfer {
            "GzipChunked",
            served(LocalHttpServer::gzip(archiveCatalogue()), Framing::Chunked, gzipped) },
        CompleteTransfer {
            "GzipUntilClosed",
            served(LocalHttpServer::gzip(archiveCatalogue()), Framing::Close, gzipped) },
        // Deflate is the zlib format, which is what qCompress makes after its length prefix.
        CompleteTransfer { "Deflate",
                           served(qCompress(archiveCatalogue()).mid(4), Framing::Length,
                                  "Content-Encoding: deflate\r\n") }),
    [](const ::testing::TestParamInfo<CompleteTransfer> &info) { return info.param.name; });

// A row of the failure table. With refused set, the address is one no server takes and the answer
// goes unused. The size limit defaults to catalogueSizeLimit.
struct FailedTransfer
{
    const char *name;
    UrlDownloader::Outcome outcome;
    LocalHttpServer::Answer answer;
    bool refused = false;
    // Short for a server that goes quiet, so that the transfer ends soon.
    std::chrono::milliseconds silenceLimit = 30s;
    qint64 sizeLimit = catalogueSizeLimit;
};

void PrintTo(const FailedTransfer &transfer, std::ostream *out)
{
    *out << transfer.name;
}

LocalHttpServer::Answer cut(bool stall)
{
    // A body of 40 copies of the catalogue, cut after the bytes of 10 copies. With stall the
    // server then holds the connection open and says nothing; without it, the answer ends at the
    // cut.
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
    NetworkUrlDownloader downloader(m_network, transfer.sizeLimit, transfer.silenceLimit);

    const UrlDownloader::Result result = downloader.fetch(address, m_target);
    EXPECT_EQ(result.outcome, transfer.outcome);
    // No Last-Modified comes back from any failure.
    EXPECT_TRUE(result.lastModified.isEmpty());
    EXPECT_EQ(readFile(m_target), earlierCatalogue);

    const QString missing = m_folder.filePath(QStringLiteral("TreeViewArchive.txt"));
    // The same failure into a file that does not exist returns false and creates nothing.
    EXPECT_FALSE(downloader.download(address, missing));
    EXPECT_FALSE(QFile::exists(missing));
    // Only the earlier target remains, with no partial file left behind.
    EXPECT_EQ(folderEntries(), QStringList { "TreeViewLast7Days.txt" });
}

// HTTP error statuses read as Refused, and no connection or silence before any answer as
// Unreachable. A body short of its end under any framing, or in an encoding other than the one it
// claims or one not asked for, reads as Incomplete. An answer past the size limit reads as
// TooLarge: by its length, by an endless body, or by gzip that expands from a small body to 8 MiB
// of zeros against a 1 MiB limit.
INSTANTIATE_TEST_SUITE_P(
    Transfers, UrlDownloadFailure,
    ::testing::Values(
        FailedTransfer { "NotFound", Outcome::Refused,
                         LocalHttpServer::page(404, "Not Found", "<html>No such file</html>") },
        FailedTransfer { "ServerError", Outcome::Refused,
                         LocalHttpServer::page(500, "Internal Server Error", "<html>Oops</html>") },
        FailedTransfer { "Refused", Outcome::Unreachable, {}, true },
        FailedTransfer { "CutMidBody", Outcome::Incomplete, cut(false) },
        FailedTransfer { "SilentMidBody", Outcome::Incomplete, cut(true), false, 300ms },
        FailedTransfer { "SilentBeforeAnswering", Outcome::Unreachable,
                         [] {
                             LocalHttpServer::Answer answer;
                             // The server takes the request and never answers, so only the 300 ms
                             // silence limit ends the wait.
                             answer.silent = true;
                             return answer;
                         }(),
                         false, 300ms },
        FailedTransfer { "ResetMidBody", Outcome::Incomplete,
                         cutHalfway(served(archiveCatalogue(), Framing::Length), true) },
        FailedTransfer { "CompressedCutMidBody", Outcome::Incomplete,
                         cutHalfway(served(LocalHttpServer::gzip(archiveCatalogue()),
                                           Framing::Length, gzipped)) },
        FailedTransfer { "CompressedChunksCutMidBody", Outcome::Incomplete,
                         cutHalfway(served(LocalHttpServer::gzip(archiveCatalogue()),
                                           Framing::Chunked, gzipped)) },
        FailedTransfer {
            "CompressedResetMidBody", Outcome::Incomplete,
            cutHalfway(served(LocalHttpServer::gzip(archiveCatalogue()), Framing::Length, gzipped),
                       true) },
        // Without a length only the compressed stream's own end tells a whole answer.
        FailedTransfer { "CompressedClosedMidStream", Outcome::Incomplete,
                         cutHalfway(served(LocalHttpServer::gzip(archiveCatalogue()),
                                           Framing::Close, gzipped)) },
        FailedTransfer { "CompressedStreamShortOfItsEnd", Outcome::Incomplete,
                         served(LocalHttpServer::gzip(archiveCatalogue()).chopped(100),
                                Framing::Length, gzipped) },
        FailedTransfer { "NotCompressedAsItSays", Outcome::Incomplete,
                         served(archiveCatalogue(), Framing::Length, gzipped) },
        FailedTransfer {
            "AnEncodingNotAskedFor", Outcome::Incomplete,
            served(archiveCatalogue(), Framing::Length, "Content-Encoding: compress\r\n") },
        FailedTransfer { "LongerThanTheLimit", Outcome::TooLarge,
                         served(archiveCatalogue(), Framing::Length), false, 30s, 64 * 1024 },
        // Said at once: the transfer ends without waiting for a body that does not come.
        FailedTransfer { "AnnouncedPastTheLimit", Outcome::TooLarge,
                         [] {
                             LocalHttpServer::Answer answer
                                 = served(QByteArray(64 * 1024 + 1, 'x'), Framing::Length);
                             // No body bytes are sent and the server stalls, so TooLarge can come
                             // only from the announced length.
                             answer.cutAfter = 0;
                             answer.stallAtCut = true;
                             return answer;
                         }(),
                         false, 30s, 64 * 1024 },
        FailedTransfer { "Endless", Outcome::TooLarge,
                         [] {
                             // Framed by closing the connection, so there is no length to judge
                             // by; 2^40 bytes of filler pass the 1 MiB limit while still arriving.
                             LocalHttpServer::Answer answer = served({}, Framing::Close);
                             answer.filler = qint64(1) << 40;
                             return answer;
                         }(),
                         false, 30s, 1024 * 1024 },
        FailedTransfer { "CompressedPastTheLimit", Outcome::TooLarge,
                         served(LocalHttpServer::gzip(QByteArray(8 * 1024 * 1024, '0')),
                                Framing::Length, gzipped),
                         false, 30s, 1024 * 1024 }),
    [](const ::testing::TestParamInfo<FailedTransfer> &info) { return info.param.name; });

} // namespace
