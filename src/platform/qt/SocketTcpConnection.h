#pragma once

#include "platform/TcpConnection.h"

#include <QSslConfiguration>
#include <QSslSocket>

// A TCP connection over QSslSocket, encrypted when asked. The socket honours no proxy: the
// installer address is reached directly, as the request names the host itself.
class SocketTcpConnection : public TcpConnection
{
public:
    // TLS connections trust the authorities of `tls` (by default the system's).
    explicit SocketTcpConnection(const QSslConfiguration &tls
                                 = QSslConfiguration::defaultConfiguration());

    void setHandlers(Handlers handlers) override;
    void connectToHost(const QString &host, quint16 port, bool encrypted) override;
    void send(const QByteArray &data) override;
    void close() override;

private:
    void readAvailable();
    void errorOccurred(QAbstractSocket::SocketError error);

    QSslSocket m_socket;
    Handlers m_handlers;
    bool m_closing = false;
    bool m_opened = false;
    QString m_certificateProblem;
    QByteArray m_piece;
};
