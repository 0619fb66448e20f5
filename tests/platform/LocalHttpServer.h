#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QVector>

class QTcpSocket;

// A web server on 127.0.0.1, at a port the system picks, that answers each path from a script
// and tells what it received and how each answer went. Every answer closes its connection.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    // How the end of the body is marked: by Content-Length, by a last empty chunk, or only by
    // the connection closing.
    enum class Framing { Length, Chunked, Close };

    struct Answer
    {
        // Status line and headers, each ending in CR LF; the framing headers are added.
        QByteArray head;
        QByteArray body;
        // Filler bytes after the body, sent as the client takes them.
        qint64 filler = 0;
        Framing framing = Framing::Length;
        // Body bytes sent before the answer stops short (-1: all of them).
        qint64 cutAfter = -1;
        // At the cut the connection stays open and silent instead of closing.
        bool stallAtCut = false;
        // At the cut the connection is reset instead of closed.
        bool resetAtCut = false;
        // Nothing at all is sent; the connection stays open.
        bool silent = false;
    };
    struct Exchange
    {
        QByteArray target;
        // The request line and headers as received.
        QByteArray request;
        // Head and body, without the chunk framing.
        qint64 answerSize = 0;
        qint64 delivered = 0;
        bool closed = false;
    };

    LocalHttpServer();

    QString url(const QString &pathAndQuery) const;
    // `path` may name a method too, as "HEAD /file": that answer goes to that method alone.
    void answer(const QByteArray &path, const Answer &answer);
    // An address on this machine where nothing listens.
    static QString refusingUrl(const QString &path);

    static Answer page(int status, const QByteArray &reason, const QByteArray &body,
                       const QByteArray &extraHeaders = QByteArray());
    // `data` in the gzip format, as a body sent with "Content-Encoding: gzip".
    static QByteArray gzip(const QByteArray &data);

    const QVector<Exchange> &exchanges() const { return m_exchanges; }

private:
    struct Connection;

    void accept();
    void serve(QTcpSocket *socket, Connection &connection);
    void sendMore(QTcpSocket *socket, Connection &connection);

    QHash<QByteArray, Answer> m_answers;
    QVector<Exchange> m_exchanges;
    // Last, so that connections it still holds end while the records above are there.
    QTcpServer m_server;
};
