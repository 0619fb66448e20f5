/*
 * Lets one instance listen on a local socket and another ask it to come forward. The listener
 * waits for the come-forward word on each connection and calls its callback when the word arrives
 * alone; the asker connects, sends the word and disconnects.
 */
#include "platform/qt/LocalSocketChannel.h"

#include <QLocalSocket>
#include <QTimer>

namespace {

const QByteArray comeForwardWord = QByteArrayLiteral("forward\n");
// A local connection answers at once; these bound a peer that hangs.
constexpr int waitMs = 1000;

} // namespace

LocalSocketChannel::LocalSocketChannel(QString path)
    : m_path(std::move(path))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { answer(); });
}

void LocalSocketChannel::listen(std::function<void()> comeForward)
{
    m_comeForward = std::move(comeForward);
    if (m_server.listen(m_path))
        return;
    if (m_server.serverError() == QAbstractSocket::AddressInUseError) {
        // A leftover socket at the path is removed and listening is tried once more.
        QLocalServer::removeServer(m_path);
        m_server.listen(m_path);
    }
}

void LocalSocketChannel::answer()
{
    // Every pending connection is taken, since one newConnection signal may stand for several.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Ends a peer still connected after a second; the timer is tied to the socket and goes
        // with it.
        QTimer::singleShot(waitMs, socket, &QLocalSocket::abort);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // Waits for at least the word's 8 bytes; more bytes, or different ones, end the
            // connection without the callback.
            if (socket->bytesAvailable() < comeForwardWord.size())
                return;
            const bool asked = socket->bytesAvailable() == comeForwardWord.size()
                && socket->readAll() == comeForwardWord;
            socket->abort();
            if (asked && m_comeForward)
                m_comeForward();
        });
    }
}

bool LocalSocketChannel::askRunningInstanceForward()
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(waitMs))
        return false;
    socket.write(comeForwardWord);
    // True means the bytes left this side within the wait, not that the running instance acted on
    // them.
    const bool sent = socket.waitForBytesWritten(waitMs);
    socket.disconnectFromServer();
    return sent;
}
