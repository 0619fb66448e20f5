#include "update/InstallerDownload.h"

#include "ShellFixture.h"
#include "shell/LocalPaths.h"
#include "platform/qt/DiskDownloadFile.h"
#include "platform/qt/SocketTcpConnection.h"
#include "update/DownloadWindowView.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers one request with the scripted pieces, then closes unless told to stay silent.
class ScriptedServer
{
public:
    explicit ScriptedServer(QList<QByteArray> pieces, bool closeAfter = true)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server,
                         [this, pieces, closeAfter] {
                             QTcpSocket *socket = m_server.nextPendingConnection();
                             QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                              [this, socket, pieces, closeAfter] {
                                                  request += socket->readAll();
                                                  if (!request.contains("\r\n\r\n"))
                                                      return;
                                                  for (const QByteArray &piece : pieces) {
                                                      socket->write(piece);
                                                      socket->waitForBytesWritten(1000);
                                                  }
                                                  if (closeAfter)
                                                      socket->disconnectFromHost();
                                              });
                         });
    }
    quint16 port() const { return m_server.serverPort(); }

    QByteArray request;

private:
    QTcpServer m_server;
};

struct RecordingWindow : DownloadWindowView
{
    void showStatusText(const QString &text) override { status = text; }
    void showProgressBar() override { }
    void setPercent(int p) override { percents << p; }
    void setSpeedText(const QString &) override { }
    void setReceivedText(const QString &) override { }
    void setSizeText(const QString &text) override { size = text; }
    void setRemainingText(const QString &) override { }
    void setElapsedText(const QString &) override { }
    void closeWindow() override { closed = true; }

    QString status;
    QString size;
    QList<int> percents;
    bool closed = false;
};

const QByteArray body = QByteArray(100000, 'i') + "installer";

QString digestOf(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

class InstallerDownloadTest : public ::testing::Test, protected ShellFixture
{
protected:
    InstallerDownloadTest()
    {
        state.applicationFolder = folder.path();
        QDir(folder.path()).mkdir(QStringLiteral("Updates"));
    }

    // Runs a download from the server with the given digest field until it ends or stops.
    void run(quint16 port, const QString &digest, int silentTicks = 0)
    {
        const LocalPaths paths(folder.path());
        QByteArray line
            = "1.10.1002||http://127.0.0.1:" + QByteArray::number(port) + "/d/OrvaneSetup.exe";
        if (!digest.isEmpty())
            line += "||" + digest.toLatin1();
        fake.files.files.insert(paths.versionOfferFile(), line + "\r\n");
        download = std::make_unique<InstallerDownload>(
            state.flags, state.preferences, paths,
            InstallerDownload::Services { fake.files, target, connection, fake.messages,
                                          fake.launcher, fake.settings, trap },
            window);
        download->Form_Load();
        download->tmrBeginDownload_Timer();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window.status.isEmpty(); }, 5000));
        for (int i = 0; i < silentTicks; ++i)
            download->tmrTimeLeft_Timer();
        download->tmrUpdateProgress_Timer();
        download->tmrTimeLeft_Timer();
    }

    bool installerOnDisk() const
    {
        return QFile::exists(LocalPaths(folder.path()).installerFile());
    }

    QTemporaryDir folder;
    SocketTcpConnection connection;
    DiskDownloadFile target;
    RecordingWindow window;
    std::unique_ptr<InstallerDownload> download;
};

TEST_F(InstallerDownloadTest, aVerifiedInstallerIsStartedAndTheUpgradeIsNoLongerPending)
{
    ScriptedServer server(
        { "HTTP/1.0 200 OK\r\nconTent-LENGTH: " + QByteArray::number(body.size()) + "\r\n",
          "Content-Type: application/octet-stream\r\n\r", "\n" + body });
    state.preferences.NewVersionUpgrade = true;
    run(server.port(), digestOf(body));

    EXPECT_EQ(server.request,
              "GET /d/OrvaneSetup.exe HTTP/1.0\r\nAccept: *.*, */*\r\nUser-Agent: Pelbrin Software "
              "Downloader\r\nReferer: 127.0.0.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_EQ(fake.launcher.started.size(), 1);
    EXPECT_EQ(fake.launcher.started[0].first, LocalPaths(folder.path()).installerFile());
    QFile file(LocalPaths(folder.path()).installerFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), body);
    EXPECT_TRUE(file.permissions() & QFileDevice::ExeOwner);
    EXPECT_EQ(fake.messages.shown.last().title, QStringLiteral("Download Complete"));
    EXPECT_EQ(
        fake.settings.read(QStringLiteral("Options"), QStringLiteral("NewVersionUpgrade"), {}),
        QStringLiteral("False"));
    EXPECT_FALSE(state.flags.UpdateInProgress);
    EXPECT_TRUE(window.closed);
    EXPECT_TRUE(window.percents.contains(100));
}

TEST_F(InstallerDownloadTest, aMismatchingDigestRunsNothingAndDeletesTheFile)
{
    ScriptedServer server({ "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                            + "\r\n\r\n" + body });
    state.preferences.NewVersionUpgrade = true;
    run(server.port(), digestOf("something else"));

    EXPECT_TRUE(fake.launcher.started.isEmpty());
    EXPECT_FALSE(installerOnDisk());
    EXPECT_EQ(window.status, QStringLiteral("Verification failed"));
    EXPECT_TRUE(state.preferences.NewVersionUpgrade);
    EXPECT_FALSE(window.closed);
}

TEST_F(InstallerDownloadTest, withoutADigestNothingStartsAndTheFolderOpens)
{
    ScriptedServer server({ "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                            + "\r\n\r\n" + body });
    run(server.port(), {});

    EXPECT_TRUE(fake.launcher.started.isEmpty());
    ASSERT_EQ(fake.launcher.opened.size(), 1);
    EXPECT_EQ(fake.launcher.opened[0].toLocalFile(), LocalPaths(folder.path()).updatesFolder());
    EXPECT_TRUE(installerOnDisk());
    EXPECT_TRUE(window.closed);
}

TEST_F(InstallerDownloadTest, failedAnswersSaveNothingAndSaySo)
{
    const QByteArray full
        = "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    const struct
    {
        const char *name;
        QList<QByteArray> pieces;
        const char *status;
    } cases[] = {
        { "404",
          { "HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\nmissing" },
          "File Not Found" },
        { "500", { "HTTP/1.0 500 Oops\r\n\r\nbroken" }, "Download failed" },
        { "302",
          { "HTTP/1.0 302 Found\r\nLocation: http://elsewhere/\r\n\r\n" },
          "Download failed" },
        { "no length", { "HTTP/1.0 200 OK\r\n\r\n" + body }, "Download failed" },
        { "short body", { full + body.left(5000) }, "Download failed" },
        { "long body", { full + body + "extra" }, "Download failed" },
        { "garbage", { "SSH-2.0-something\r\n\r\n" }, "Download failed" },
        { "huge head", { "HTTP/1.0 200 OK\r\n" + QByteArray(100 * 1024, 'x') }, "Download failed" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServer server(c.pieces);
        window = RecordingWindow();
        fake.launcher.started.clear();
        run(server.port(), digestOf(body));
        EXPECT_EQ(window.status, QString::fromLatin1(c.status));
        EXPECT_TRUE(fake.launcher.started.isEmpty());
        EXPECT_FALSE(installerOnDisk());
        EXPECT_FALSE(window.closed);
    }
    EXPECT_TRUE(fake.messages.shown[0].text.startsWith(QStringLiteral(
        "The file requested was not found on the server!\r\n\r\nPossible Reasons:")));
}

TEST_F(InstallerDownloadTest, aSilentServerIsGivenUpAfterThirtySeconds)
{
    ScriptedServer server({ "HTTP/1.0 200 OK\r\n" }, false);
    const LocalPaths paths(folder.path());
    fake.files.files.insert(paths.versionOfferFile(),
                            "1.10.1002||http://127.0.0.1:" + QByteArray::number(server.port())
                                + "/d/x\r\n");
    InstallerDownload quiet(
        state.flags, state.preferences, paths,
        { fake.files, target, connection, fake.messages, fake.launcher, fake.settings, trap },
        window);
    quiet.Form_Load();
    quiet.tmrBeginDownload_Timer();
    ASSERT_TRUE(QTest::qWaitFor([&server] { return server.request.contains("\r\n\r\n"); }, 5000));
    QTest::qWait(50);
    for (int i = 0; i < InstallerDownload::silenceLimitSeconds - 1; ++i)
        quiet.tmrTimeLeft_Timer();
    EXPECT_TRUE(window.status.isEmpty());
    quiet.tmrTimeLeft_Timer();
    EXPECT_EQ(window.status, QStringLiteral("Download failed"));
    EXPECT_TRUE(fake.messages.shown.last().text.contains(QStringLiteral("stopped answering")));
}

} // namespace
