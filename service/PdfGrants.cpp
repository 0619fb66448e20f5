/*
 * Hands out and checks short-lived cookies, each of which opens one PDF path. grant stores a
 * random key with its path and end time under the mutex and returns the Set-Cookie value. admits
 * looks up every cookie of that name in the request in the same map. Ended grants are dropped only
 * when a new one is granted.
 */
#include "PdfGrants.h"

#include <algorithm>
#include <openssl/rand.h>
#include <stdexcept>

namespace {

std::string randomKey()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("the system's random source failed");
    // Sixteen random bytes give 32 lowercase hex digits.
    static const char digits[] = "0123456789abcdef";
    std::string key;
    for (const unsigned char byte : bytes) {
        key += digits[byte >> 4];
        key += digits[byte & 0x0f];
    }
    return key;
}

// The values of the cookies of that name in one Cookie header ("a=1; b=2").
std::vector<std::string> cookieValues(const std::string &header, const std::string &name)
{
    std::vector<std::string> values;
    std::size_t start = 0;
    // Reads the pieces between semicolons in turn, skipping leading spaces: with name g, the
    // header x=1; g=k; g=m gives k and m.
    while (start < header.size()) {
        std::size_t end = header.find(';', start);
        if (end == std::string::npos)
            end = header.size();
        std::size_t first = header.find_first_not_of(' ', start);
        if (first < end && header.compare(first, name.size() + 1, name + '=') == 0)
            values.push_back(header.substr(first + name.size() + 1, end - first - name.size() - 1));
        start = end + 1;
    }
    return values;
}

} // namespace

std::string PdfGrants::grant(const std::string &pdfPath)
{
    const auto now = std::chrono::steady_clock::now();
    const std::string key = randomKey();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        forgetEnded(now);
        // At the cap the grant that ends first is removed. Since every grant lasts Lifetime, that
        // is the oldest one.
        if (m_grants.size() >= MaxGrants) {
            m_grants.erase(std::min_element(
                m_grants.begin(), m_grants.end(),
                [](const auto &a, const auto &b) { return a.second.end < b.second.end; }));
        }
        m_grants[key] = Grant { pdfPath, now + Lifetime };
    }
    // Path limits the cookie to that PDF address, and Max-Age matches Lifetime, which is 300
    // seconds.
    return std::string(CookieName) + '=' + key + "; Path=" + pdfPath
        + "; Max-Age=" + std::to_string(Lifetime.count()) + "; HttpOnly; SameSite=Lax";
}

bool PdfGrants::admits(const httplib::Request &request)
{
    const auto now = std::chrono::steady_clock::now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto headers = request.headers.equal_range("Cookie");
    for (auto header = headers.first; header != headers.second; ++header) {
        for (const std::string &key : cookieValues(header->second, CookieName)) {
            const auto found = m_grants.find(key);
            // A key counts only for the exact path it was granted for and only until its end. If
            // several cookies have the name, each is tried.
            if (found != m_grants.end() && found->second.pdfPath == request.path
                && now < found->second.end)
                return true;
        }
    }
    return false;
}

void PdfGrants::forgetEnded(std::chrono::steady_clock::time_point now)
{
    for (auto it = m_grants.begin(); it != m_grants.end();)
        it = it->second.end <= now ? m_grants.erase(it) : std::next(it);
}
