#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// The connections each client address holds open at once, so that one address cannot occupy
// every worker of the service. At its limit, an address's oldest connection that has not begun
// its answer (a client still sending, or holding back, its request) gives way to the new one, so
// that a client from a crowded address that sends its request at once is still served; only when
// every connection of the address is being answered is the new one turned away.
class PeerConnections
{
public:
    using Place = std::uint64_t;

    explicit PeerConnections(int limitPerPeer);

    // Takes a place for the connection of the address on the socket; nothing, taking none, when
    // the address holds its limit of connections being answered. A connection that gives way
    // has its socket shut for reading, which ends its wait for the request at once.
    std::optional<Place> enter(const std::string &address, int socket);
    // The connection has its request and begins to answer: it no longer gives way.
    void answering(Place place);
    // Whether the connection gave way to a newer one.
    bool gaveWay(Place place);
    // Frees the place; the socket must stay open until then.
    void leave(Place place);

private:
    struct Connection
    {
        std::string address;
        int socket;
        bool answering = false;
        bool gaveWay = false;
    };

    const int m_limitPerPeer;
    std::mutex m_mutex;
    Place m_lastPlace = 0;
    // Every open connection (as many as the service has workers), oldest first.
    std::map<Place, Connection> m_open;
};
