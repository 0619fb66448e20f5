#include "PeerConnections.h"

PeerConnections::PeerConnections(int limitPerPeer)
    : m_limitPerPeer(limitPerPeer)
{
}

bool PeerConnections::enter(const std::string &address)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    int &open = m_open[address];
    if (open >= m_limitPerPeer)
        return false;
    ++open;
    return true;
}

void PeerConnections::leave(const std::string &address)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_open.find(address);
    if (found != m_open.end() && --found->second <= 0)
        m_open.erase(found);
}
