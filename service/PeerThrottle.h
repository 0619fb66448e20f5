#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

// How often each client address may do something costly: at most a number of attempts within a
// sliding window of time.
class PeerThrottle
{
public:
    PeerThrottle(int attempts, std::chrono::seconds window);

    // Counts an attempt of the address; false, counting nothing, once the address has used its
    // attempts of the window.
    bool admit(const std::string &address);
    std::chrono::seconds window() const { return m_window; }

private:
    void forgetQuietAddresses(std::chrono::steady_clock::time_point now);

    const std::size_t m_attempts;
    const std::chrono::seconds m_window;
    std::mutex m_mutex;
    std::map<std::string, std::deque<std::chrono::steady_clock::time_point>> m_recent;
};
