/*
 * Tests the installer download as the program's update downloader sees it. The downloader's exact
 * HTTP/1.0 request is sent over a raw socket, and the answer's status line, headers, length and
 * closing are checked. The body's SHA-256 must match the third "||" field of /monitor/version.txt.
 * markerOfRun saves a downloaded installer and runs it, and its marker file shows which published
 * version the installer was built for. Other cases cover padding to a set size, a one-shot tamper
 * fault, and a 404 the downloader can recognise.
 */
#include "ServiceFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cctype>

namespace {

class InstallerDownload : public ServiceFixture
{
protected:
    // Saves the installer as the program does, runs it, and gives the marker it left.
    QByteArray markerOfRun(const std::string &installer)
    {
        // The installer goes under the fixture's temporary folder, at the same relative place each
        // run.
        const QString path = m_folder.filePath(QStringLiteral("Updates/OrvaneUpdate.exe"));
        // The Updates folder must exist before the write-only open, which otherwise fails.
        QDir().mkpath(m_folder.filePath(QStringLiteral("Updates")));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(installer.data(), static_cast<qint64>(installer.size()));
        // Without the owner's execute bit QProcess cannot start the file on systems that check
        // permissions.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        file.close();

        QProcess run;
        run.start(path, {});
        // Waits at most ten seconds; the exit-code check then reports a hang as a failure together
        // with the installer's stderr.
        run.waitForFinished(10000);
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        // The installer writes its marker beside itself as "<path>.ran"; if the marker is missing,
        // readAll gives an empty array and the caller's startsWith check fails.
        QFile marker(path + QStringLiteral(".ran"));
        marker.open(QIODevice::ReadOnly);
        return marker.readAll();
    }
};

// The request the update downloader sends, byte for byte.
std::string downloaderRequest(int port)
{
    const std::string host = "127.0.0.1:" + std::to_string(port);
    return "GET /download/OrvaneUpdate.exe HTTP/1.0\r\nAccept: *.*, */*\r\n"
           "User-Agent: Pelbrin Software Downloader\r\nReferer: "
        + host + "\r\nHost: " + host + "\r\n\r\n";
}

TEST_F(InstallerDownload, AnswersHttp10WithTypeLengthAndBodyThenCloses)
{
    const RawExchange exchange = rawExchange("127.0.0.1", port(), downloaderRequest(port()));
    EXPECT_TRUE(exchange.closedByService);
    const std::string &answer = exchange.received;
    const std::size_t headEnd = answer.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos);
    // The head keeps the last header's CRLF, so every header can be searched as "\r\nName:
    // value\r\n" without matching inside another line.
    const std::string head = answer.substr(0, headEnd + 2);
    const std::string body = answer.substr(headEnd + 4);

    // rfind with a start of 0 only matches at position 0, so this is a starts-with test.
    EXPECT_EQ(head.rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << head;
    EXPECT_NE(head.find("\r\nContent-Type: application/octet-stream\r\n"), std::string::npos);
    EXPECT_NE(head.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"),
              std::string::npos)
        << "the length follows the colon and one space: " << head;

    // In version.txt, section 0 of the "||"-separated line is the version and section 2 the hex
    // SHA-256 of the installer being served.
    const QString version = QString::fromStdString(bodyOf(get("/monitor/version.txt"))).trimmed();
    EXPECT_EQ(QCryptographicHash::hash(QByteArray::fromStdString(body), QCryptographicHash::Sha256)
                  .toHex(),
              version.section(QStringLiteral("||"), 2, 2).toLatin1());
}

TEST_F(InstallerDownload, PublishedVersionComesWithAnInstallerThatRecordsItRan)
{
    const auto published = adminPost("/admin/publish-version?version=1.10.1002");
    ASSERT_TRUE(published);
    ASSERT_EQ(published->status, 200) << published->body;
    EXPECT_EQ(bodyOf(get("/monitor/version.txt")).substr(0, 11), "1.10.1002||");
    // A version with quotes and semicolons is refused outright instead of being published.
    EXPECT_EQ(adminPost("/admin/publish-version?version=1.10';reboot;'")->status, 400);

    const std::string answer = rawExchange("127.0.0.1", port(), downloaderRequest(port())).received;
    const std::string installer = answer.substr(answer.find("\r\n\r\n") + 4);
    // The marker names the newly published version, so the served installer is rebuilt on publish.
    EXPECT_TRUE(markerOfRun(installer).startsWith("Orvane update 1.10.1002 ran at "));
}

// For the download benchmark: the installer padded to a given size is still the same program,
// and the version file names the padded installer's digest.
TEST_F(InstallerDownload, PaddedInstallerHasTheAskedSizeAndStillRuns)
{
    ServiceOptions options = defaultOptions();
    // 1024 × 1024 + 3 = 1048579 bytes, and the served body must have exactly that length.
    options.installerSize = 1024 * 1024 + 3;
    restart(options);
    const std::string installer = bodyOf(get("/download/OrvaneUpdate.exe"));
    ASSERT_EQ(installer.size(), std::size_t(options.installerSize));
    const QString version = QString::fromStdString(bodyOf(get("/monitor/version.txt"))).trimmed();
    EXPECT_EQ(QCryptographicHash::hash(QByteArray::fromStdString(installer),
                                       QCryptographicHash::Sha256)
                  .toHex(),
              version.section(QStringLiteral("||"), 2, 2).toLatin1());

    // With no publish, the installer reports the service's default version, 1.10.1001.
    EXPECT_TRUE(markerOfRun(installer).startsWith("Orvane update 1.10.1001 ran at "));
}

// A tampered answer keeps its length and type; only the digest tells.
TEST_F(InstallerDownload, TamperedInstallerKeepsItsLengthButNotItsDigest)
{
    const std::string installer = bodyOf(get("/download/OrvaneUpdate.exe"));
    // "times=1" arms the tamper fault for a single answer.
    ASSERT_EQ(adminPost("/admin/fault?path=/download/OrvaneUpdate.exe&mode=tamper&times=1")->status,
              200);
    const std::string tampered = bodyOf(get("/download/OrvaneUpdate.exe"));
    EXPECT_EQ(tampered.size(), installer.size());
    EXPECT_NE(tampered, installer);
    // The third download is the original again, because the fault was used up by the second.
    EXPECT_EQ(bodyOf(get("/download/OrvaneUpdate.exe")), installer) << "armed once";
}

TEST_F(InstallerDownload, MissingFileIsA404TheDownloaderRecognises)
{
    const std::string request = "GET /download/Missing.exe HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    const RawExchange exchange = rawExchange("127.0.0.1", port(), request);
    std::string lower = exchange.received;
    // Lowercased so that the status line and header name match however the service capitalises
    // them.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(lower.rfind("http/1.0 404 not found\r\n", 0), 0u);
    EXPECT_NE(lower.find("content-type:"), std::string::npos);
}

} // namespace
