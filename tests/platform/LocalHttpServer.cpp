/*
 * Serves scripted HTTP answers on a loopback port. accept gives each new socket one Connection
 * record shared by its signal handlers; serve parses the request line once the headers are
 * complete and picks the answer; sendMore feeds the body out as the socket drains. Each exchange
 * is appended to m_exchanges when its head is ready, and later bytesWritten and disconnected
 * signals update its delivered count and closed flag through the index the connection keeps.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <memory>
#include <zlib.h>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace {

// Bytes queued per step; sendMore holds back while more than this still waits in the socket's
// buffer.
constexpr qint64 chunkSize = 256 * 1024;

} // namespace

struct LocalHttpServer::Connection
{
    QByteArray received;
    // Index into m_exchanges, -1 until the request head has been answered; serve ignores further
    // data once it is set.
    int exchange = -1;
    Answer answer;
    // Body and filler bytes already handed to the socket, counted without chunk framing.
    qint64 bodyQueued = 0;
    bool lastChunkQueued = false;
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
    // Lets the system pick a free loopback port, then closes it, so the returned address has no
    // listener.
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

QByteArray LocalHttpServer::gzip(const QByteArray &data)
{
    z_stream stream {};
    // 16 on top of the window bits asks for the gzip header and trailer.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the most one Z_FINISH call can produce, so a single deflate call fills out
    // and total_out is the exact gzip size.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return out;
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Shared by the three handlers, so the record lives as long as any of them.
        const auto connection = std::make_shared<Connection>();
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket, connection] { serve(socket, *connection); });
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket, connection](qint64 bytes) {
            // exchange is set before serve writes anything, so bytesWritten only follows an
            // answered request.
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
    // Waits for the blank line that ends the headers; a request body or a second request on the
    // same connection is never parsed.
    if (connection.exchange >= 0 || !connection.received.contains("\r\n\r\n"))
        return;
    const QByteArray requestLine = connection.received.left(connection.received.indexOf("\r\n"));
    const QByteArray target = requestLine.split(' ').value(1);
    const QByteArray path = target.split('?').value(0);
    const QByteArray method = requestLine.split(' ').value(0);
    // A method entry such as "HEAD /file" wins over the bare path, and an unscripted path gets a
    // 404 page.
    connection.answer = m_answers.value(
        method + ' ' + path, m_answers.value(path, page(404, "Not Found", "not scripted")));

    const Answer &answer = connection.answer;
    QByteArray head = answer.head;
    if (answer.framing == Framing::Length)
        head
            += "Content-Length: " + QByteArray::number(answer.body.size() + answer.filler) + "\r\n";
    else if (answer.framing == Framing::Chunked)
        head += "Transfer-Encoding: chunked\r\n";
    head += "Connection: close\r\n\r\n";
    connection.exchange = int(m_exchanges.size());
    m_exchanges.append({ target, connection.received.left(connection.received.indexOf("\r\n\r\n")),
                         head.size() + answer.body.size() + answer.filler, 0, false });
    // A silent answer is still recorded, so a test can see the request though nothing is sent.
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
    // sendMore runs again on each bytesWritten, so returning here just waits for the buffer to
    // drain below one chunk.
    if (socket->bytesToWrite() > chunkSize)
        return;
    const bool chunked = answer.framing == Framing::Chunked;
    const bool cut = answer.cutAfter >= 0;
    // With cutAfter set the body stops there, even inside the filler: cutAfter 100 on a 1000-byte
    // body sends bytes 0 to 99.
    const qint64 bodyEnd = cut ? answer.cutAfter : answer.body.size() + answer.filler;
    const qint64 queued = connection.bodyQueued;
    if (queued < bodyEnd) {
        const qint64 size = qMin(chunkSize, bodyEnd - queued);
        const QByteArray chunk
            = queued < answer.body.size() ? answer.body.mid(queued, size) : QByteArray(size, 'x');
        connection.bodyQueued += chunk.size();
        socket->write(chunked ? QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n"
                              : chunk);
        return;
    }
    // A cut chunked answer never gets its closing zero chunk, so the client sees the body end
    // early.
    if (chunked && !cut && !connection.lastChunkQueued) {
        connection.lastChunkQueued = true;
        socket->write("0\r\n\r\n");
        return;
    }
    // Closing waits until all queued bytes have left the buffer; a stalled cut stops here and
    // keeps the connection open.
    if (socket->bytesToWrite() > 0 || (cut && answer.stallAtCut))
        return;
    if (cut && answer.resetAtCut) {
        // Without lingering, closing sends a reset rather than an orderly end.
        const linger reset { 1, 0 };
        setsockopt(socket->socketDescriptor(), SOL_SOCKET, SO_LINGER,
                   reinterpret_cast<const char *>(&reset), sizeof reset);
        socket->abort();
        return;
    }
    // Orderly close once everything is written; for Close framing this is what marks the body's
    // end.
    socket->disconnectFromHost();
}
