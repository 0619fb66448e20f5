/*
 * Runs the installer download end to end. It reads a signed offer line from the fake file store,
 * checks the line against the publisher's key, fetches the installer over a real socket, plain or
 * TLS, from a local scripted server, and checks its SHA-256 digest. It then saves the installer,
 * starts it and closes the window. Each failure must leave a reason in the window and exactly one
 * message, with nothing saved or started. ShellFixture supplies the fake files, messages,
 * launcher, settings and state, and run drives the steps from window load through one progress
 * tick and one second tick.
 */
#include "update/InstallerDownload.h"

#include "ShellFixture.h"
#include "SigningKey.h"
#include "shell/LocalPaths.h"
#include "platform/qt/DiskDownloadFile.h"
#include "platform/qt/SocketTcpConnection.h"
#include "update/DownloadWindowView.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Loads the named PEM from the test TLS folder; value(0) gives a null certificate when the file
// holds none.
QSslCertificate certificate(const char *name)
{
    return QSslCertificate::fromPath(
               QStringLiteral(TEST_TLS_DIR "/%1.pem").arg(QLatin1String(name)))
        .value(0);
}

// Answers one request with the scripted pieces, then closes unless told to stay silent; over
// TLS with the named test certificate when one is given.
class ScriptedServer
{
public:
    // With a certificate name, the server answers over TLS using that certificate and the EC key
    // from the matching "-key.pem" file; otherwise it answers over plain TCP.
    explicit ScriptedServer(QList<QByteArray> pieces, bool closeAfter = true,
                            const char *tlsCertificate = nullptr)
    {
        if (tlsCertificate) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(certificate(tlsCertificate));
            QFile key(
                QStringLiteral(TEST_TLS_DIR "/%1-key.pem").arg(QLatin1String(tlsCertificate)));
            key.open(QIODevice::ReadOnly);
            tls.setPrivateKey(QSslKey(&key, QSsl::Ec));
            auto *server = new QSslServer;
            server->setSslConfiguration(tls);
            m_server.reset(server);
        } else {
            m_server.reset(new QTcpServer);
        }
        // Listens on loopback at a port the system picks, which port() then reports to the test.
        m_server->listen(QHostAddress::LocalHost);
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(),
                         [this, pieces, closeAfter] {
                             QTcpSocket *socket = m_server->nextPendingConnection();
                             QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                              [this, socket, pieces, closeAfter] {
                                                  // Collects the request until its blank line, so a
                                                  // head that arrives in several reads is answered
                                                  // only once it is complete.
                                                  request += socket->readAll();
                                                  if (!request.contains("\r\n\r\n"))
                                                      return;
                                                  for (const QByteArray &piece : pieces) {
                                                      socket->write(piece);
                                                      // Flushes each scripted piece, waiting up to a
                                                      // second, before writing the next.
                                                      socket->waitForBytesWritten(1000);
                                                  }
                                                  // Servers built with closeAfter false keep the
                                                  // connection open, so the client sees silence rather
                                                  // than an end.
                                                  if (closeAfter)
                                                      socket->disconnectFromHost();
                                              });
                         });
    }
    quint16 port() const { return m_server->serverPort(); }

    // Everything the client sent. Tests compare it with the exact expected request, or expect it
    // to be empty when nothing should have been asked.
    QByteArray request;

private:
    std::unique_ptr<QTcpServer> m_server;
};

// A connection whose events the test raises itself.
struct HandDrivenConnection : TcpConnection
{
    void setHandlers(Handlers h) override { handlers = std::move(h); }
    void connectToHost(const QString &, quint16, bool) override { }
    void send(const QByteArray &) override { }
    void close() override { }

    Handlers handlers;
};

// Records the last status, received and size texts and every percent. progressCalls counts each
// percent, received or size update, so a tick that changes nothing can be told apart.
struct RecordingWindow : DownloadWindowView
{
    void showStatusText(const QString &text) override { status = text; }
    void showProgressBar() override { }
    void setPercent(int p) override
    {
        percents << p;
        ++progressCalls;
    }
    void setSpeedText(const QString &) override { }
    void setReceivedText(const QString &text) override
    {
        received = text;
        ++progressCalls;
    }
    void setSizeText(const QString &text) override
    {
        size = text;
        ++progressCalls;
    }
    void setRemainingText(const QString &) override { }
    void setElapsedText(const QString &) override { }
    void closeWindow() override { closed = true; }

    QString status;
    QString received;
    QString size;
    QList<int> percents;
    int progressCalls = 0;
    bool closed = false;
};

// 100000 bytes of 'i' plus "installer" make 100009 bytes, which shows as 97.67 KB (100009 / 1024).
const QByteArray body = QByteArray(100000, 'i') + "installer";

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Minimal HTTP/1.0 success head announcing the given length.
QByteArray okHead(qint64 length)
{
    return "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

class InstallerDownloadTest : public ::testing::Test, protected ShellFixture
{
protected:
    // Points the application folder at the temporary folder and creates its Updates subfolder
    // before any download runs.
    InstallerDownloadTest()
    {
        state.applicationFolder = folder.path();
        QDir(folder.path()).mkdir(QStringLiteral("Updates"));
    }

    // The publisher's offer of the installer at the address, for the installer's digest.
    QByteArray offer(const QByteArray &address, const QByteArray &installer = body) const
    {
        // An offer is version, address and hex digest joined by "||", then signed with the
        // publisher's key.
        return publisher.signLine("1.10.1002||" + address + "||" + digestOf(installer));
    }
    QByteArray offer(quint16 port, const char *scheme = "http",
                     const QByteArray &installer = body) const
    {
        // Loopback address on the server's port with the given scheme.
        return offer(scheme + QByteArray("://127.0.0.1:") + QByteArray::number(port)
                         + "/d/OrvaneSetup.exe",
                     installer);
    }

    // Runs a download of the offer until it ends or stops.
    void run(const QByteArray &offerLine, int silentTicks = 0)
    {
        // The offer line goes in with CRLF. The window, launcher starts and shown messages are
        // reset so each call sees only its own results.
        const LocalPaths paths(folder.path());
        fake.files.files.insert(paths.versionOfferFile(), offerLine + "\r\n");
        window = RecordingWindow();
        fake.launcher.started.clear();
        fake.messages.shown.clear();
        // Built from whatever connection is current, so tests that replace connection before
        // calling run get their TLS setup. Only the publisher's key is trusted.
        InstallerDownload::Services services { fake.files,    target,        *connection,
                                               fake.messages, fake.launcher, fake.settings,
                                               trap };
        services.trustedKeys = { publisher.publicKey() };
        download = std::make_unique<InstallerDownload>(state.flags, state.preferences, paths,
                                                       services, window);
        download->windowLoaded();
        download->beginDownload();
        // Any status text is taken as the sign that the download ended or stopped; the wait is at
        // most five seconds.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window.status.isEmpty(); }, 5000));
        for (int i = 0; i < silentTicks; ++i)
            download->secondElapsed();
        // A final progress tick and second tick after any silent ticks, so progress and timing are
        // shown as the download left them.
        download->showProgress();
        download->secondElapsed();
    }

    bool installerOnDisk() const
    {
        return QFile::exists(LocalPaths(folder.path()).installerFile());
    }

    void expectNothingInstalled()
    {
        EXPECT_TRUE(fake.launcher.started.isEmpty());
        EXPECT_FALSE(installerOnDisk());
        EXPECT_FALSE(window.closed);
    }

    // Connections trust the test certificates explicitly, as they would a system authority.
    static QSslConfiguration trustingTestCertificates()
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates({ certificate("localhost"), certificate("elsewhere") });
        return tls;
    }

    SigningKey publisher;
    QTemporaryDir folder;
    // Plain default connection; the TLS tests replace it with one that trusts the test
    // certificates.
    std::unique_ptr<SocketTcpConnection> connection = std::make_unique<SocketTcpConnection>();
    DiskDownloadFile target;
    RecordingWindow window;
    std::unique_ptr<InstallerDownload> download;
};

TEST_F(InstallerDownloadTest, aVerifiedInstallerIsStartedAndTheUpgradeIsNoLongerPending)
{
    // The header name is in mixed case and the head's last CRLF is split across pieces, so the
    // head must still be found whole.
    ScriptedServer server(
        { "HTTP/1.0 200 OK\r\nconTent-LENGTH: " + QByteArray::number(body.size()) + "\r\n",
          "Content-Type: application/octet-stream\r\n\r", "\n" + body });
    state.preferences.NewVersionUpgrade = true;
    // What the window says while the closing message is open.
    QString statusBehindTheMessage;
    fake.messages.onShow
        = [this, &statusBehindTheMessage] { statusBehindTheMessage = window.status; };
    run(offer(server.port()));

    const QByteArray host = "127.0.0.1:" + QByteArray::number(server.port());
    // The exact request: a GET line, Accept, User-Agent, and a Referer and Host made of the host
    // and port.
    EXPECT_EQ(server.request,
              "GET /d/OrvaneSetup.exe HTTP/1.0\r\nAccept: *.*, */*\r\nUser-Agent: Pelbrin Software "
              "Downloader\r\nReferer: "
                  + host + "\r\nHost: " + host + "\r\n\r\n");
    ASSERT_EQ(fake.launcher.started.size(), 1);
    EXPECT_EQ(fake.launcher.started[0].first, LocalPaths(folder.path()).installerFile());
    QFile file(LocalPaths(folder.path()).installerFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), body);
    // The saved installer must be executable by its owner.
    EXPECT_TRUE(file.permissions() & QFileDevice::ExeOwner);
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_EQ(
        fake.messages.shown[0].text,
        QStringLiteral("Download complete. Orvane will now close so your Upgrade may continue."));
    EXPECT_EQ(fake.messages.shown[0].title, QStringLiteral("Download Complete"));
    EXPECT_EQ(fake.messages.shown[0].buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(statusBehindTheMessage, QStringLiteral("Download Completed"));
    // After success, the pending upgrade is written as "False" to the settings and the update flag
    // is cleared.
    EXPECT_EQ(
        fake.settings.read(QStringLiteral("Options"), QStringLiteral("NewVersionUpgrade"), {}),
        QStringLiteral("False"));
    EXPECT_FALSE(state.flags.UpdateInProgress);
    EXPECT_TRUE(window.closed);
    EXPECT_TRUE(window.percents.contains(100));
}

// An installer of several megabytes arrives in large pieces, plain and over TLS, and is saved
// and checked whole.
TEST_F(InstallerDownloadTest, aLargeInstallerIsSavedWhole)
{
    // 5 MiB and 17 bytes with a pattern that shifts along the file, so a lost, repeated or
    // misplaced chunk changes the content.
    QByteArray installer(5 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < installer.size(); ++i)
        installer[i] = char((i * 131 + i / 4093) % 253);
    for (const char *scheme : { "http", "https" }) {
        SCOPED_TRACE(scheme);
        const bool tls = QByteArray(scheme) == "https";
        connection = std::make_unique<SocketTcpConnection>(trustingTestCertificates());
        ScriptedServer server({ okHead(installer.size()) + installer }, true,
                              tls ? "localhost" : nullptr);
        run(offer(server.port(), scheme, installer));

        ASSERT_EQ(fake.launcher.started.size(), 1) << qPrintable(window.status);
        QFile file(LocalPaths(folder.path()).installerFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), installer);
    }
}

// Each tick of the progress timer shows the counts as they stand; a tick that finds nothing new
// shows nothing again.
TEST_F(InstallerDownloadTest, theProgressTickShowsTheCountsAsTheyStand)
{
    // Driven by hand so each tick sees a known number of bytes. Before any body byte the received
    // label stays empty.
    HandDrivenConnection hand;
    const LocalPaths paths(folder.path());
    fake.files.files.insert(paths.versionOfferFile(),
                            offer(QByteArray("http://host/d/x")) + "\r\n");
    InstallerDownload::Services services { fake.files,    target,        hand, fake.messages,
                                           fake.launcher, fake.settings, trap };
    services.trustedKeys = { publisher.publicKey() };
    InstallerDownload download(state.flags, state.preferences, paths, services, window);
    download.windowLoaded();
    download.beginDownload();
    hand.handlers.connected();
    download.showProgress();
    EXPECT_TRUE(window.received.isEmpty());

    // 1000 bytes show as "1000 Bytes" at 1 percent; 51000 as 49.80 KB (51000 / 1024) at 51; the
    // whole body as 97.67 KB at 100.
    const struct
    {
        qsizetype upTo;
        const char *received;
        int percent;
    } steps[] = {
        { 1000, "1000 Bytes", 1 },
        { 51000, "49.80 KB", 51 },
        { body.size(), "97.67 KB", 100 },
    };
    qsizetype sent = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.upTo);
        const QByteArray piece = body.mid(sent, step.upTo - sent);
        // The head travels only with the first piece.
        hand.handlers.received(sent == 0 ? okHead(body.size()) + piece : piece);
        sent = step.upTo;
        download.showProgress();
        EXPECT_EQ(window.received, QString::fromLatin1(step.received));
        EXPECT_EQ(window.size, QStringLiteral("97.67 KB"));
        EXPECT_EQ(window.percents.last(), step.percent);
        // A second tick with no new bytes must make no label or percent call.
        const int calls = window.progressCalls;
        download.showProgress();
        EXPECT_EQ(window.progressCalls, calls);
    }
}

// However its lines end and however it is cut, the head is found and the body is the file.
TEST_F(InstallerDownloadTest, theHeadEndsAtItsBlankLineWhicheverWayLinesEnd)
{
    const QByteArray length = QByteArray::number(body.size());
    // The four answers use bare LF line endings, a mix of LF and CRLF, a CR and LF split between
    // pieces, and a blank line arriving in its own piece.
    const QList<QList<QByteArray>> answers {
        { "HTTP/1.0 200 OK\nContent-Length: " + length + "\n\n" + body },
        { "HTTP/1.0 200 OK\r\nContent-Length: " + length + "\n\r\n" + body },
        { "HTTP/1.0 200 OK\r\nContent-Length: " + length + "\r\n\r", "\n", body },
        { "HTTP/1.0 200 OK\nContent-Length: " + length + "\n", "\n" + body },
    };
    for (const QList<QByteArray> &pieces : answers) {
        SCOPED_TRACE(pieces.first().toStdString());
        ScriptedServer server(pieces);
        run(offer(server.port()));
        ASSERT_EQ(fake.launcher.started.size(), 1) << qPrintable(window.status);
    }
}

TEST_F(InstallerDownloadTest, aMismatchingDigestRunsNothingAndDeletesTheFile)
{
    ScriptedServer server({ okHead(body.size()) + body });
    state.preferences.NewVersionUpgrade = true;
    // Signed correctly but with the digest of other text, so the body downloads and then fails
    // verification. The file is deleted and the pending upgrade stays set.
    run(publisher.signLine("1.10.1002||http://127.0.0.1:" + QByteArray::number(server.port())
                           + "/d/x||" + digestOf("something else")));

    expectNothingInstalled();
    EXPECT_EQ(window.status, QStringLiteral("Verification failed"));
    EXPECT_TRUE(state.preferences.NewVersionUpgrade);
}

// An offer that the publisher's key does not vouch for is never fetched.
TEST_F(InstallerDownloadTest, anUnverifiedOfferIsNotDownloaded)
{
    ScriptedServer server({ okHead(body.size()) + body });
    const QByteArray fields = "1.10.1002||http://127.0.0.1:" + QByteArray::number(server.port())
        + "/d/x||" + digestOf(body);
    // An unsigned line, a line signed by a different fresh key, and a line with a trailing field
    // that is not a valid signature: all are refused.
    for (const QByteArray &line : { fields, SigningKey().signLine(fields), fields + "||%%%%" }) {
        SCOPED_TRACE(line.toStdString());
        run(line);
        expectNothingInstalled();
        EXPECT_EQ(window.status, QStringLiteral("Failed: offer not verified"));
        EXPECT_TRUE(fake.messages.shown.last().text.contains(QStringLiteral("verified")));
    }
    // A short wait lets any stray connection arrive before the server is checked to have received
    // nothing.
    QTest::qWait(50);
    EXPECT_TRUE(server.request.isEmpty());
}

// Each failure leaves its reason in the window until Cancel, in one message, with nothing saved
// and nothing started; the server's close while the message waits adds nothing.
TEST_F(InstallerDownloadTest, failedAnswersSaveNothingAndSaySo)
{
    // Each message stays open for 100 ms, so the server's close happens while the message waits
    // and must not add a second one.
    fake.messages.onShow = [] { QTest::qWait(100); };
    const struct
    {
        const char *name;
        QList<QByteArray> pieces;
        const char *status;
    } cases[] = {
        { "404",
          { "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\nmissing" },
          "File Not Found" },
        { "500", { "HTTP/1.0 500 Oops\r\n\r\nbroken" }, "Failed: server answered 500" },
        { "302",
          { "HTTP/1.0 302 Found\r\nLocation: http://elsewhere/\r\n\r\n" },
          "Failed: server answered 302" },
        { "no length", { "HTTP/1.0 200 OK\r\n\r\n" + body }, "Failed: size not announced" },
        { "empty", { okHead(0) }, "Failed: empty download" },
        { "short body", { okHead(body.size()) + body.left(5000) }, "Failed: download cut short" },
        { "no body", { okHead(body.size()) }, "Failed: download cut short" },
        { "long body",
          { okHead(body.size()) + body + "extra" },
          "Failed: more data than announced" },
        { "garbage", { "SSH-2.0-something\r\n\r\n" }, "Failed: answer not understood" },
        { "huge head",
          { "HTTP/1.0 200 OK\r\n" + QByteArray(100 * 1024, 'x') },
          "Failed: answer not understood" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(c.pieces);
        run(offer(server.port()));
        QTest::qWait(100);
        EXPECT_EQ(window.status, QString::fromLatin1(c.status));
        EXPECT_EQ(fake.messages.shown.size(), 1);
        expectNothingInstalled();
    }
    // The temporary server is destroyed at the end of this statement, so its port no longer
    // accepts connections.
    const quint16 closedPort = ScriptedServer({}).port();
    run(offer(closedPort));
    EXPECT_EQ(window.status, QStringLiteral("Failed: no connection"));
    expectNothingInstalled();
}

TEST_F(InstallerDownloadTest, theNotFoundMessageIsTheOneTheUserKnows)
{
    fake.messages.onShow = [] { QTest::qWait(100); };
    ScriptedServer server({ "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n" });
    run(offer(server.port()));
    QTest::qWait(100);
    ASSERT_EQ(fake.messages.shown.size(), 1);
    EXPECT_EQ(fake.messages.shown[0].text,
              QStringLiteral("The file requested was not found on the server!\r\n\r\n"
                             "Possible Reasons:\r\n"
                             "- File Does Not Exist On Server\r\n"
                             "- URL Given Was Script And Data Returned Was Invalid\r\n"
                             "- URL Entered Was Incorrect\r\n"
                             "- Server Is Excessively Busy\r\n\r\n"
                             "You may reattempt to download.  If its still failure then most "
                             "likely invalid url."));
    EXPECT_EQ(fake.messages.shown[0].title, QStringLiteral("File Not Found"));
    EXPECT_EQ(fake.messages.shown[0].buttons, MessageBox::Buttons::Ok);
}

TEST_F(InstallerDownloadTest, aSilentServerIsGivenUpAfterThirtySeconds)
{
    // Two cases: a server that sends nothing, and one that sends a head and then falls silent,
    // both keeping the connection open.
    for (const QList<QByteArray> &pieces :
         { QList<QByteArray> {}, QList<QByteArray> { okHead(body.size()) } }) {
        ScriptedServer server(pieces, false);
        const LocalPaths paths(folder.path());
        fake.files.files.insert(paths.versionOfferFile(), offer(server.port()) + "\r\n");
        window = RecordingWindow();
        InstallerDownload::Services services { fake.files,    target,        *connection,
                                               fake.messages, fake.launcher, fake.settings,
                                               trap };
        services.trustedKeys = { publisher.publicKey() };
        InstallerDownload quiet(state.flags, state.preferences, paths, services, window);
        quiet.windowLoaded();
        quiet.beginDownload();
        // Silence is counted only once the full request has reached the server.
        ASSERT_TRUE(
            QTest::qWaitFor([&server] { return server.request.contains("\r\n\r\n"); }, 5000));
        QTest::qWait(50);
        // One tick short of the limit leaves no status; the next tick gives up with the reason.
        for (int i = 0; i < InstallerDownload::silenceLimitSeconds - 1; ++i)
            quiet.secondElapsed();
        EXPECT_TRUE(window.status.isEmpty());
        quiet.secondElapsed();
        EXPECT_EQ(window.status, QStringLiteral("Failed: no answer for 30 s"));
        EXPECT_TRUE(fake.messages.shown.last().text.contains(QStringLiteral("stopped answering")));
        EXPECT_FALSE(installerOnDisk());
    }
}

TEST_F(InstallerDownloadTest, anHttpsAddressIsFetchedOverTlsFromATrustedServer)
{
    connection = std::make_unique<SocketTcpConnection>(trustingTestCertificates());
    ScriptedServer server({ okHead(body.size()) + body }, true, "localhost");
    run(offer(server.port(), "https"));

    ASSERT_EQ(fake.launcher.started.size(), 1) << qPrintable(window.status);
    EXPECT_TRUE(server.request.startsWith("GET /d/OrvaneSetup.exe HTTP/1.0\r\n"));
    EXPECT_TRUE(server.request.contains("\r\nHost: 127.0.0.1:" + QByteArray::number(server.port())
                                        + "\r\n"));
}

// A certificate the system does not trust, or one made out to another host, is refused before
// anything is asked.
TEST_F(InstallerDownloadTest, anUntrustedCertificateIsRefused)
{
    // The first case refuses a certificate whose authority is not trusted under the default
    // configuration. The second refuses the trusted "elsewhere" certificate, which is made out to
    // another host. In both, the refusal comes before the request, so the server receives nothing.
    const struct
    {
        const char *name;
        const char *certificate;
        bool trusted;
    } cases[] = {
        { "unknown authority", "localhost", false },
        { "another host's certificate", "elsewhere", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        connection = std::make_unique<SocketTcpConnection>(
            c.trusted ? trustingTestCertificates() : QSslConfiguration::defaultConfiguration());
        ScriptedServer server({ okHead(body.size()) + body }, true, c.certificate);
        run(offer(server.port(), "https"));
        EXPECT_EQ(window.status, QStringLiteral("Failed: certificate refused"));
        EXPECT_TRUE(fake.messages.shown.last().text.contains(QStringLiteral("certificate")));
        EXPECT_TRUE(server.request.isEmpty());
        expectNothingInstalled();
    }
}

} // namespace
