#pragma once

#include "PeerConnections.h"

#include <functional>
#include <httplib.h>
#include <memory>
#include <optional>
#include <string>

class ConnectionStream;

// The HTTP server of the demo service: the library's routing and responses, with connections
// read by ConnectionStream so that request lines up to MaxRequestLineLength are accepted.
// Handlers find the full target, query included, in Request::target. One request is served per
// connection, by one of the Workers. Each connection takes its place as it is accepted (see
// PeerConnections): a slow or greedy client holds at most MaxConnectionsPerPeer of them, each
// for at most RequestDeadlineMs while its request arrives, and while connections wait for a
// worker, a worker that waits for its client to send the rest of the request is taken back,
// so that a client that sends its request at once is served whatever other clients hold. A
// connection still waiting for its request when it gives way is answered 503 at once.
class ServiceHttpServer : public httplib::Server
{
public:
    static constexpr std::size_t MaxRequestLineLength = 1024 * 1024;
    static constexpr std::size_t MaxHeadLength = 64 * 1024;
    static constexpr int Workers = 64;
    static constexpr int MaxConnectionsPerPeer = 24;
    static constexpr int RequestDeadlineMs = 10000;

    ServiceHttpServer();

    // Binds to the port on the host (any free port for 0) and listens with room for a crowd of
    // connections not yet accepted. Gives the port, or -1.
    int bindTo(const std::string &host, int port);

    // Told of each request refused before it was read whole (408, 414, 431, or 503 for a
    // connection that gave way to newer ones, or that found every place of its address
    // answering), with the client's address.
    using RefusalObserver = std::function<void(const std::string &remoteAddress, int status)>;
    void setRefusalObserver(RefusalObserver observer) { m_refusalObserver = std::move(observer); }

private:
    // Runs on the library's accepting thread, for each connection in the order of arrival: the
    // connection takes its place and waits for a worker.
    bool process_and_close_socket(socket_t socket) override;
    // On a worker, to the end of the connection.
    void serveConnection(ConnectionStream &stream, std::optional<PeerConnections::Place> place);
    void serve(ConnectionStream &stream, PeerConnections::Place place);
    void refuse(ConnectionStream &stream, int status);

    RefusalObserver m_refusalObserver;
    socket_t m_listeningSocket = INVALID_SOCKET;
    PeerConnections m_peers { MaxConnectionsPerPeer, Workers };
    // From the start of listening; the library's shutdown of its task queue ends them.
    std::unique_ptr<httplib::ThreadPool> m_workers;
};
