#pragma once

#include <map>
#include <mutex>
#include <string>

// The connections each client address holds open at once, so that one address cannot occupy
// every worker of the service.
class PeerConnections
{
public:
    explicit PeerConnections(int limitPerPeer);

    // Takes a place for the address; false, taking none, when it holds its limit already.
    bool enter(const std::string &address);
    void leave(const std::string &address);

private:
    const int m_limitPerPeer;
    std::mutex m_mutex;
    std::map<std::string, int> m_open;
};
