/*
 * Sends error reports end to end over real HTTP to a server on the loopback address.
 * LocalHttpServer gathers each request until the blank line that ends its head, keeps the request
 * target from the request line, answers an empty 200 and closes. The first test drives the error
 * window: a trapped error opens the launcher's window, awkward text is typed into its box, the
 * report button is clicked, and the target the server received is decoded and compared with the
 * box text. The second test uses a server that streams a body without end and checks that the
 * sender lets the connection go after reading little of it.
 */
#include "FakeSystemProbe.h"
#include "ShellFixture.h"
#include "errorreport/ErrorReport.h"
#include "errorreport/ui/ErrorMessage.h"
#include "errorreport/ui/ErrorMessageLauncher.h"
#include "platform/qt/NetworkHttpSender.h"

#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers every request with an empty 200 and keeps the request targets it was sent.
class LocalHttpServer
{
public:
    LocalHttpServer()
    {
        // Port 0 lets the system choose a free port, which baseUrl reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    }

    QString baseUrl() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }

    // Targets in arrival order as they crossed the wire, still percent-encoded, e.g.
    // "/Fenwray/cs/senderror.aspx?errorSubject=...".
    QList<QByteArray> targets;

private:
    void accept()
    {
        // One newConnection signal can stand for several pending connections, so the loop drains
        // them all.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in pieces, so bytes pile up per socket over several
                // readyRead calls and only a complete head is answered.
                QByteArray &request = m_pending[socket];
                request += socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                // The request line reads "GET /path?query HTTP/1.1"; element 1 of the space split
                // is the target, and value(1) gives an empty array if it is missing.
                targets.append(request.left(request.indexOf("\r\n")).split(' ').value(1));
                // Content-Length 0 together with Connection close gives the client a complete
                // answer before the server hangs up.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
            // With the socket as context, the socket deletes itself once the client is gone.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

QMap<QString, QString> decodedFields(const QByteArray &target)
{
    QMap<QString, QString> fields;
    // Without a "?", indexOf gives -1 and mid(0) takes the whole target. In the map a repeated
    // name keeps its last value.
    const QByteArray query = target.mid(target.indexOf('?') + 1);
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        fields.insert(QString::fromLatin1(pair.left(equals)),
                      QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return fields;
}

TEST(ErrorReportSending, TheServiceReceivesTheBoxTextIntact)
{
    LocalHttpServer server;
    ShellFixture shell;
    shell.state.serviceBaseUrl = server.baseUrl();
    // The "+" and the non-ASCII letter must both survive as the user field.
    shell.state.account.EmailAddress = QStringLiteral("jörg+reports@example.com");
    // The download path goes into the report text, so its space, "&" and "#" must cross the URL
    // intact.
    shell.state.preferences.PDFDownloadPath = QStringLiteral("/home/jörg/Reports & Notes #1");
    FakeSystemProbe probe;
    QNetworkAccessManager network;
    NetworkHttpSender http(network);
    ErrorMessageLauncher launcher(shell.state.account, shell.state.preferences,
                                  shell.state.lastError,
                                  ServiceAddresses(shell.state.serviceBaseUrl), shell.fake.clock,
                                  shell.fake.messages, probe, http, [] {});
    shell.trap.attachWindow(&launcher);

    // Each character of the tag "Tag&#%" has a meaning in a URL.
    shell.trap.report(QStringLiteral("File not found"), 53, 0, QStringLiteral("Tag&#%"));
    auto *box = launcher.window()->findChild<QPlainTextEdit *>(QStringLiteral("txtError"));
    // Text is added both by insertion and by typed keys; the Return key makes a line break that
    // the report text carries as CR LF, as the last check shows.
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(QStringLiteral("Größe "));
    QTest::keyClicks(box, QStringLiteral("100% a+b=c <b>"));
    QTest::keyClick(box, Qt::Key_Return);
    box->insertPlainText(QStringLiteral("日本 ?x=1&y=2#top"));
    // The text is taken before the click, so the expected message is what the box showed.
    const QString boxText = launcher.window()->reportText();

    QTest::mouseClick(
        launcher.window()->findChild<QPushButton *>(QStringLiteral("ReportErrorCommand")),
        Qt::LeftButton);
    // This is checked straight after the click, before the event loop runs again, so sending must
    // not block until the service answers.
    EXPECT_TRUE(server.targets.isEmpty()) << "sending waited for the service";

    // Events keep running for up to 20 seconds until the request arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.targets.isEmpty(); }, 20000));
    const QByteArray target = server.targets.constFirst();
    EXPECT_TRUE(target.startsWith("/Fenwray/cs/senderror.aspx?errorSubject="))
        << target.constData();
    const QMap<QString, QString> fields = decodedFields(target);
    EXPECT_EQ(fields.value(QStringLiteral("errorSubject")),
              QStringLiteral("ATTENTION! Orvane Error Found: Tag&#%"));
    EXPECT_EQ(fields.value(QStringLiteral("errorMsg")), ReportTextToHtml(boxText));
    EXPECT_EQ(fields.value(QStringLiteral("mailFormat")), QStringLiteral("HTML"));
    EXPECT_EQ(fields.value(QStringLiteral("user")), QStringLiteral("jörg+reports@example.com"));
    // Exactly four fields means no "&" inside a value split off an extra field.
    EXPECT_EQ(fields.size(), 4);
    EXPECT_TRUE(boxText.contains(QStringLiteral("Reports & Notes #1\r\n")));
    EXPECT_TRUE(boxText.endsWith(QStringLiteral("<b>\r\n日本 ?x=1&y=2#top")));
}

// The service's answer to a report is not needed: however long it runs, the program does not
// take it in, and lets the connection go once the answer's head is in.
TEST(ErrorReportSending, AnEndlessAnswerIsNotTakenIn)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    qint64 sent = 0;
    bool closed = false;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        // A 256 KiB block of filler that is sent again and again as the body.
        const QByteArray filler(256 * 1024, 'x');
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, filler] {
            socket->readAll();
            // Every request gets a head with no Content-Length, so the body has no end until a
            // side closes.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n" + filler);
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                         [&sent, socket, filler](qint64 bytes) {
                             sent += bytes;
                             // The buffer is topped up whenever less than one block waits to go,
                             // so data keeps flowing for as long as the client reads.
                             if (socket->bytesToWrite() < filler.size())
                                 socket->write(filler);
                         });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [&closed, socket] {
            closed = true;
            socket->deleteLater();
        });
    });
    QNetworkAccessManager network;
    NetworkHttpSender http(network);
    http.sendGet(QUrl(QStringLiteral("http://127.0.0.1:%1/Fenwray/cs/senderror.aspx?errorSubject=x")
                          .arg(server.serverPort())));

    EXPECT_TRUE(QTest::qWaitFor([&closed] { return closed; }, 5000));
    // sent counts the bytes handed to the socket, including what sits in system buffers, so the 32
    // MiB bound leaves slack while still catching a client that reads on without end.
    EXPECT_LT(sent, 32 * 1024 * 1024);
}

} // namespace
