#include "platform/qt/SocketTcpConnection.h"

#include <QNetworkProxy>

SocketTcpConnection::SocketTcpConnection()
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&m_socket, &QTcpSocket::connected, &m_socket, [this] {
        if (m_handlers.connected)
            m_handlers.connected();
    });
    QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] { readAvailable(); });
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &m_socket,
                     [this](QAbstractSocket::SocketError error) { errorOccurred(error); });
}

void SocketTcpConnection::setHandlers(Handlers handlers)
{
    m_handlers = std::move(handlers);
}

void SocketTcpConnection::connectToHost(const QString &host, quint16 port)
{
    m_closing = false;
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

void SocketTcpConnection::readAvailable()
{
    while (!m_closing && m_socket.bytesAvailable() > 0) {
        const QByteArray data = m_socket.readAll();
        if (m_handlers.received)
            m_handlers.received(data);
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
    if (error == QAbstractSocket::RemoteHostClosedError) {
        if (m_handlers.closed)
            m_handlers.closed();
    } else if (m_handlers.failed) {
        m_handlers.failed(m_socket.errorString() + QLatin1Char('.'));
    }
}
