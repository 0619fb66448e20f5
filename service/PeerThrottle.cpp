/*
 * Keeps, for each address, the times of its admitted attempts within the last window. An attempt
 * is admitted while fewer than the limit remain, and refused attempts are not recorded.
 */
#include "PeerThrottle.h"

namespace {

// Addresses tracked before those without a recent attempt are dropped.
constexpr std::size_t SweepAbove = 1024;

} // namespace

PeerThrottle::PeerThrottle(int attempts, std::chrono::seconds window)
    : m_attempts(static_cast<std::size_t>(attempts))
    , m_window(window)
{
}

bool PeerThrottle::admit(const std::string &address)
{
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_recent.size() > SweepAbove)
        forgetQuietAddresses(now);
    auto &times = m_recent[address];
    // Times at or before now minus the window drop out: with 5 attempts per 60 seconds, a sixth
    // attempt within a minute of the first is refused.
    while (!times.empty() && times.front() <= now - m_window)
        times.pop_front();
    if (times.size() >= m_attempts)
        return false;
    times.push_back(now);
    return true;
}

void PeerThrottle::forgetQuietAddresses(std::chrono::steady_clock::time_point now)
{
    for (auto it = m_recent.begin(); it != m_recent.end();)
        it = it->second.empty() || it->second.back() <= now - m_window ? m_recent.erase(it)
                                                                       : std::next(it);
}
