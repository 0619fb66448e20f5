#include "platform/qt/SocketTcpConnection.h"

#include <QNetworkProxy>
#include <QStringList>
#include <algorithm>

namespace {

// The most the socket holds before it is read, and the most one read hands on. A plain
// connection is drained in large pieces, so that a fast line costs few rounds of the event loop.
// Over TLS the socket allocates buffers of this size for every read; larger ones come from fresh
// memory each time, which costs more than the rounds they save.
constexpr qint64 plainPieceSize = 1024 * 1024;
constexpr qint64 tlsPieceSize = 64 * 1024;

} // namespace

SocketTcpConnection::SocketTcpConnection(const QSslConfiguration &tls)
    : m_piece(std::max(plainPieceSize, tlsPieceSize), Qt::Uninitialized)
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    QSslConfiguration configuration = tls;
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket.setSslConfiguration(configuration);
    const auto opened = [this] {
        m_opened = true;
        if (m_handlers.connected)
            m_handlers.connected();
    };
    QObject::connect(&m_socket, &QSslSocket::connected, &m_socket, [this, opened] {
        if (m_socket.mode() == QSslSocket::UnencryptedMode)
            opened();
    });
    QObject::connect(&m_socket, &QSslSocket::encrypted, &m_socket, opened);
    // The errors are not ignored, so the handshake fails after this; keep what was wrong.
    QObject::connect(&m_socket, &QSslSocket::sslErrors, &m_socket,
                     [this](const QList<QSslError> &errors) {
                         QStringList texts;
                         for (const QSslError &error : errors)
                             texts << error.errorString();
                         m_certificateProblem = texts.join(QStringLiteral("; "));
                     });
    QObject::connect(&m_socket, &QSslSocket::readyRead, &m_socket, [this] { readAvailable(); });
    QObject::connect(&m_socket, &QSslSocket::errorOccurred, &m_socket,
                     [this](QAbstractSocket::SocketError error) { errorOccurred(error); });
}

void SocketTcpConnection::setHandlers(Handlers handlers)
{
    m_handlers = std::move(handlers);
}

void SocketTcpConnection::connectToHost(const QString &host, quint16 port, bool encrypted)
{
    m_closing = false;
    m_opened = false;
    m_certificateProblem.clear();
    m_socket.setReadBufferSize(encrypted ? tlsPieceSize : plainPieceSize);
    if (encrypted)
        m_socket.connectToHostEncrypted(host, port);
    else
        m_socket.connectToHost(host, port);
}

void SocketTcpConnection::send(const QByteArray &data)
{
    m_socket.write(data);
}

void SocketTcpConnection::close()
{
    m_closing = true;
    m_socket.abort();
}

// Each piece is read into the same buffer, so that a long download does not allocate (and
// fault in) fresh memory for every piece; the handler sees it without a copy.
void SocketTcpConnection::readAvailable()
{
    while (!m_closing && m_socket.bytesAvailable() > 0) {
        const qint64 read = m_socket.read(m_piece.data(), m_piece.size());
        if (read <= 0)
            return;
        if (m_handlers.received)
            m_handlers.received(QByteArray::fromRawData(m_piece.constData(), read));
    }
}

// A normal close by the server also arrives here, after the last bytes have been read.
void SocketTcpConnection::errorOccurred(QAbstractSocket::SocketError error)
{
    if (m_closing)
        return;
    readAvailable();
    if (m_closing)
        return;
    m_closing = true;
    if (error == QAbstractSocket::RemoteHostClosedError && m_opened) {
        if (m_handlers.closed)
            m_handlers.closed();
        return;
    }
    if (!m_handlers.failed)
        return;
    if (!m_certificateProblem.isEmpty() || error == QAbstractSocket::SslHandshakeFailedError)
        m_handlers.failed(Failure::CertificateRefused,
                          m_certificateProblem.isEmpty() ? m_socket.errorString()
                                                         : m_certificateProblem);
    else
        m_handlers.failed(m_opened ? Failure::Reset : Failure::NoConnection,
                          m_socket.errorString());
}
