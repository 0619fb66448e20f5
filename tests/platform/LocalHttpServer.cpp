#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <memory>

namespace {

constexpr qint64 chunkSize = 256 * 1024;

} // namespace

struct LocalHttpServer::Connection
{
    QByteArray received;
    int exchange = -1;
    Answer answer;
    qint64 bodyQueued = 0;
};

LocalHttpServer::LocalHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

QString LocalHttpServer::url(const QString &pathAndQuery) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery);
}

void LocalHttpServer::answer(const QByteArray &path, const Answer &answer)
{
    m_answers.insert(path, answer);
}

QString LocalHttpServer::refusingUrl(const QString &path)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
}

LocalHttpServer::Answer LocalHttpServer::page(int status, const QByteArray &reason,
                                              const QByteArray &body,
                                              const QByteArray &extraHeaders)
{
    Answer answer;
    answer.head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n" + extraHeaders;
    answer.body = body;
    return answer;
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        const auto connection = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket, connection] { serve(socket, *connection); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, connection](qint64 bytes) {
            m_exchanges[connection->exchange].delivered += bytes;
            sendMore(socket, *connection);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, connection] {
            if (connection->exchange >= 0)
                m_exchanges[connection->exchange].closed = true;
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::serve(QTcpSocket *socket, Connection &connection)
{
    connection.received += socket->readAll();
    if (connection.exchange >= 0 || !connection.received.contains("\r\n\r\n"))
        return;
    const QByteArray requestLine = connection.received.left(connection.received.indexOf("\r\n"));
    const QByteArray target = requestLine.split(' ').value(1);
    const QByteArray path = target.split('?').value(0);
    connection.answer = m_answers.value(path, page(404, "Not Found", "not scripted"));

    const Answer &answer = connection.answer;
    const QByteArray head = answer.head + "Content-Length: "
        + QByteArray::number(answer.body.size() + answer.filler) + "\r\nConnection: close\r\n\r\n";
    connection.exchange = int(m_exchanges.size());
    m_exchanges.append({ target, head.size() + answer.body.size() + answer.filler, 0, false });
    if (answer.silent)
        return;
    socket->write(head);
    sendMore(socket, connection);
}

// Queues the body a chunk at a time, as the client takes it, so that a client that hangs up
// early leaves most of a large answer unsent.
void LocalHttpServer::sendMore(QTcpSocket *socket, Connection &connection)
{
    const Answer &answer = connection.answer;
    if (socket->bytesToWrite() > chunkSize)
        return;
    const qint64 bodyEnd
        = answer.cutAfter >= 0 ? answer.cutAfter : answer.body.size() + answer.filler;
    const qint64 queued = connection.bodyQueued;
    if (queued < bodyEnd) {
        const qint64 size = qMin(chunkSize, bodyEnd - queued);
        const QByteArray chunk
            = queued < answer.body.size() ? answer.body.mid(queued, size) : QByteArray(size, 'x');
        connection.bodyQueued += chunk.size();
        socket->write(chunk);
        return;
    }
    if (socket->bytesToWrite() == 0 && !(answer.cutAfter >= 0 && answer.stallAtCut))
        socket->disconnectFromHost();
}
