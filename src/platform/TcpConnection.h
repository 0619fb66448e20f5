#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// One outgoing TCP connection, plain or over TLS, driven by events on the user-interface thread.
class TcpConnection
{
public:
    // Why a connection failed.
    enum class Failure {
        // No connection could be made: unknown host, refused, unreachable.
        NoConnection,
        // The connection broke while open.
        Reset,
        // TLS only: the server's certificate is not trusted or does not name the host.
        CertificateRefused,
    };

    struct Handlers
    {
        // The connection is open (for TLS: the server's certificate was accepted): data may be
        // sent.
        std::function<void()> connected;
        // Bytes that arrived, in arrival order, each piece exactly once. The piece is valid only
        // during the call: a handler that keeps bytes copies them.
        std::function<void(const QByteArray &)> received;
        // The other side ended the connection after everything it sent was received.
        std::function<void()> closed;
        // No connection could be made, or it broke; the text says why in plain words.
        std::function<void(Failure, const QString &)> failed;
    };

    virtual ~TcpConnection() = default;
    virtual void setHandlers(Handlers handlers) = 0;
    // Starts connecting and returns at once; `connected` or `failed` follows later, never
    // during the call. With `encrypted` the connection is TLS, the server's certificate checked
    // against the system's trusted authorities and `host`; there is no way to skip that check.
    virtual void connectToHost(const QString &host, quint16 port, bool encrypted) = 0;
    virtual void send(const QByteArray &data) = 0;
    // Ends the connection at once; no handler runs for it afterwards. Closing a closed
    // connection changes nothing.
    virtual void close() = 0;
};
