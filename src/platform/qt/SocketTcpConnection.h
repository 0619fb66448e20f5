#pragma once

#include "platform/TcpConnection.h"

#include <QTcpSocket>

// A TCP connection over QTcpSocket. The socket honours no proxy: the installer address is
// reached directly, as the request names the host itself.
class SocketTcpConnection : public TcpConnection
{
public:
    SocketTcpConnection();

    void setHandlers(Handlers handlers) override;
    void connectToHost(const QString &host, quint16 port) override;
    void send(const QByteArray &data) override;
    void close() override;

private:
    void readAvailable();
    void errorOccurred(QAbstractSocket::SocketError error);

    QTcpSocket m_socket;
    Handlers m_handlers;
    bool m_closing = false;
};
