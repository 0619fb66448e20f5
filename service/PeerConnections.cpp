#include "PeerConnections.h"

#include <sys/socket.h>

PeerConnections::PeerConnections(int limitPerPeer)
    : m_limitPerPeer(limitPerPeer)
{
}

std::optional<PeerConnections::Place> PeerConnections::enter(const std::string &address, int socket)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    int counted = 0;
    Connection *oldestWaiting = nullptr;
    for (auto &[place, connection] : m_open) {
        if (connection.address != address || connection.gaveWay)
            continue;
        ++counted;
        if (!connection.answering && !oldestWaiting)
            oldestWaiting = &connection;
    }
    if (counted >= m_limitPerPeer) {
        if (!oldestWaiting)
            return std::nullopt;
        oldestWaiting->gaveWay = true;
        shutdown(oldestWaiting->socket, SHUT_RD);
    }
    m_open.emplace(++m_lastPlace, Connection { address, socket });
    return m_lastPlace;
}

void PeerConnections::answering(Place place)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (const auto found = m_open.find(place); found != m_open.end())
        found->second.answering = true;
}

bool PeerConnections::gaveWay(Place place)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_open.find(place);
    return found != m_open.end() && found->second.gaveWay;
}

void PeerConnections::leave(Place place)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_open.erase(place);
}
