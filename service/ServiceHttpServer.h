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
// for at most RequestDeadlineMs while its request arrives, so others are still served. A new
// connection from an address at that limit takes the place of the address's oldest connection
// that has not begun its answer; one still waiting for its request is answered 503 at once.
class ServiceHttpServer : public httplib::Server
{
public:
    static constexpr std::size_t MaxRequestLineLength = 1024 * 1024;
    static constexpr std::size_t MaxHeadLength = 64 * 1024;
    static constexpr int Workers = 64;
    static constexpr int MaxConnectionsPerPeer = 24;
    static constexpr int RequestDeadlineMs = 10000;

    ServiceHttpServer();

    // Told of each request refused before it was read whole (408, 414, 431, or 503 for a
    // connection that gave way to a newer one of its address, or that found every place of its
    // address answering), with the client's address.
    using RefusalObserver = std::function<void(const std::string &remoteAddress, int status)>;
    void setRefusalObserver(RefusalObserver observer) { m_refusalObserver = std::move(observer); }

private:
    bool process_and_close_socket(socket_t socket) override;
    bool serve(ConnectionStream &stream, PeerConnections::Place place);
    void refuse(ConnectionStream &stream, int status);

    RefusalObserver m_refusalObserver;
    PeerConnections m_peers { MaxConnectionsPerPeer };
};
