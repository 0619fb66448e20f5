#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// The open connections of the service, from their acceptance, by client address, so that no
// address, nor several together, can keep a client that sends its request at once from being
// served. A connection that has not begun its answer gives way to newer ones:
// - at an address's limit, the address's oldest such connection gives way to the new one; only
//   when all of them are being answered is the new one turned away;
// - while more connections are open than there are workers, so that some wait for one, a
//   worker that waits for its client to send the rest of its request is taken back: of the
//   address that holds the most connections, the oldest.
class PeerConnections
{
public:
    using Place = std::uint64_t;

    PeerConnections(int limitPerPeer, int workers);

    // Takes a place for the newly accepted connection of the address on the socket; nothing,
    // taking none, when the address holds its limit of connections being answered. A
    // connection that gives way has its socket shut for reading, which ends its wait for the
    // request at once.
    std::optional<Place> enter(const std::string &address, int socket);
    // A worker takes the connection up.
    void takesWorker(Place place);
    // The connection's worker begins, or ends, a wait for request bytes the client has not sent.
    void waitsForClient(Place place, bool waiting);
    // The connection has its request and begins to answer: it no longer gives way.
    void answering(Place place);
    // Whether the connection gave way to newer ones.
    bool gaveWay(Place place);
    // Frees the place; the socket must stay open until then.
    void leave(Place place);

private:
    enum class Stage { WaitingForWorker, Reading, WaitingForClient, Answering, GaveWay };

    struct Connection
    {
        std::string address;
        int socket;
        Stage stage = Stage::WaitingForWorker;
    };

    // The connection at the place, if open and at one of the stages given.
    Connection *find(Place place, std::initializer_list<Stage> stages);
    // With more connections open than workers, a worker waiting for its client is taken back.
    void makeRoom();
    static void giveWay(Connection &connection);

    const int m_limitPerPeer;
    const int m_workers;
    std::mutex m_mutex;
    Place m_lastPlace = 0;
    // Every open connection, oldest first.
    std::map<Place, Connection> m_open;
};
