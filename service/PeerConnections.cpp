/*
 * Keeps every accepted connection, with its address, socket and stage, in a map keyed by an
 * increasing place number, so iteration runs oldest first; one mutex guards it all. Worker code
 * reports each step through takesWorker, waitsForClient and answering, which move a stage only
 * from the stages listed in their find calls. enter, takesWorker and waitsForClient then call
 * makeRoom, and enter or makeRoom may shut a connection's socket for reading. Connections that
 * gave way stay in the map, uncounted, until leave.
 */
#include "PeerConnections.h"

#include <algorithm>
#include <sys/socket.h>

PeerConnections::PeerConnections(int limitPerPeer, int workers)
    : m_limitPerPeer(limitPerPeer)
    , m_workers(workers)
{
}

std::optional<PeerConnections::Place> PeerConnections::enter(const std::string &address, int socket)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    int counted = 0;
    Connection *oldestWaiting = nullptr;
    for (auto &[place, connection] : m_open) {
        if (connection.address != address || connection.stage == Stage::GaveWay)
            continue;
        ++counted;
        // The first match in place order is the oldest connection not yet answering. With a limit
        // of 2, if an address holds one answering and one reading connection, the reading one
        // gives way to the new one.
        if (connection.stage != Stage::Answering && !oldestWaiting)
            oldestWaiting = &connection;
    }
    if (counted >= m_limitPerPeer) {
        if (!oldestWaiting)
            return std::nullopt;
        giveWay(*oldestWaiting);
    }
    // Places start at 1 and each new connection gets the next number.
    m_open.emplace(++m_lastPlace, Connection { address, socket });
    makeRoom();
    return m_lastPlace;
}

void PeerConnections::takesWorker(Place place)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Connection *connection = find(place, { Stage::WaitingForWorker })) {
        connection->stage = Stage::Reading;
        makeRoom();
    }
}

void PeerConnections::waitsForClient(Place place, bool waiting)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Connection *connection = find(place, { Stage::Reading, Stage::WaitingForClient })) {
        connection->stage = waiting ? Stage::WaitingForClient : Stage::Reading;
        makeRoom();
    }
}

void PeerConnections::answering(Place place)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (Connection *connection
        = find(place, { Stage::WaitingForWorker, Stage::Reading, Stage::WaitingForClient }))
        connection->stage = Stage::Answering;
}

bool PeerConnections::gaveWay(Place place)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return find(place, { Stage::GaveWay }) != nullptr;
}

void PeerConnections::leave(Place place)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_open.erase(place);
}

PeerConnections::Connection *PeerConnections::find(Place place, std::initializer_list<Stage> stages)
{
    const auto found = m_open.find(place);
    return found != m_open.end()
            && std::find(stages.begin(), stages.end(), found->second.stage) != stages.end()
        ? &found->second
        : nullptr;
}

void PeerConnections::makeRoom()
{
    std::map<std::string, int> held;
    int open = 0;
    for (const auto &[place, connection] : m_open) {
        if (connection.stage != Stage::GaveWay) {
            ++held[connection.address];
            ++open;
        }
    }
    // With 4 workers and 5 counted connections, one connection that waits for its client gives
    // way; at most one does so per call.
    if (open <= m_workers)
        return;
    Connection *chosen = nullptr;
    int chosenHeld = 0;
    for (auto &[place, connection] : m_open) {
        if (connection.stage != Stage::WaitingForClient)
            continue;
        // Oldest first, so only an address that holds more displaces the one chosen.
        if (const int count = held[connection.address]; count > chosenHeld) {
            chosen = &connection;
            chosenHeld = count;
        }
    }
    if (chosen)
        giveWay(*chosen);
}

void PeerConnections::giveWay(Connection &connection)
{
    connection.stage = Stage::GaveWay;
    // Shutting the read side makes the worker's pending read end at once, while the socket itself
    // stays open until leave.
    shutdown(connection.socket, SHUT_RD);
}
