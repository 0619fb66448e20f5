#pragma once

#include "PeerConnections.h"

#include <functional>
#include <httplib.h>
#include <string>

class ConnectionStream;

// The HTTP server of the demo service: the library's routing and responses, with connections
// read by ConnectionStream so that request lines up to MaxRequestLineLength are accepted.
// Handlers find the full target, query included, in Request::target. One request is served per
// connection. A slow or greedy client holds at most MaxConnectionsPerPeer of the Workers, each
// for at most RequestDeadlineMs while its request arrives, so others are still served.
class ServiceHttpServer : public httplib::Server
{
public:
    static constexpr std::size_t MaxRequestLineLength = 1024 * 1024;
    static constexpr std::size_t MaxHeadLength = 64 * 1024;
    static constexpr int Workers = 64;
    static constexpr int MaxConnectionsPerPeer = 24;
    static constexpr int RequestDeadlineMs = 10000;

    ServiceHttpServer();

    // Told of each request refused before it was read whole (408, 414, 431, or 503 for an
    // address that holds too many connections), with the client's address.
    using RefusalObserver = std::function<void(const std::string &remoteAddress, int status)>;
    void setRefusalObserver(RefusalObserver observer) { m_refusalObserver = std::move(observer); }

private:
    bool process_and_close_socket(socket_t socket) override;
    bool serve(ConnectionStream &stream);
    void refuse(ConnectionStream &stream, int status);

    RefusalObserver m_refusalObserver;
    PeerConnections m_peers { MaxConnectionsPerPeer };
};
