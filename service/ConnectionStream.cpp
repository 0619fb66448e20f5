/*
 * Adapts a raw client socket to the HTTP library's stream interface. readRequestHead must run
 * first: it pulls bytes until the blank line that ends the head, rewrites the head into the form
 * the library parses, and queues it in m_pending together with any body bytes already received.
 * read hands out m_pending before touching the socket again, and every read wait is bounded by the
 * one deadline set at construction. write sends each buffer whole and adjusts only the first,
 * status-bearing write.
 */
#include "ConnectionStream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace {

void addressOf(const sockaddr_storage &address, std::string &ip, int &port)
{
    // Stays empty for an address family other than IPv4 or IPv6, and port then keeps its previous
    // value.
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// Whether the header block (each line starting with CR LF) has a field of that lowercase name.
bool hasHeader(const std::string &headers, const std::string &name)
{
    std::string lower = headers;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The leading CR LF anchors the name at a line start, so the first field is found only because
    // the block passed in begins with the request line's CR LF.
    return lower.find("\r\n" + name + ":") != std::string::npos;
}

// The length of the head: up to and with the first empty line. A line may end in LF alone, as
// HTTP lets a server accept; npos while no empty line has arrived.
std::size_t headLength(const std::string &received)
{
    for (std::size_t lineFeed = received.find('\n'); lineFeed != std::string::npos;
         lineFeed = received.find('\n', lineFeed + 1)) {
        std::size_t next = lineFeed + 1;
        // Example: in "GET / HTTP/1.1\n\n" the first LF is at 14 and byte 15 is another LF, so the
        // head is 16 bytes long; a CR between the two LFs is skipped.
        if (next < received.size() && received[next] == '\r')
            ++next;
        if (next < received.size() && received[next] == '\n')
            return next + 1;
    }
    return std::string::npos;
}

// The head with every line ending in CR LF, as the library reads it.
std::string withCrLf(const std::string &head)
{
    std::string out;
    std::size_t start = 0;
    for (std::size_t lineFeed = head.find('\n'); lineFeed != std::string::npos;
         lineFeed = head.find('\n', start)) {
        // A CR right before the LF is dropped so it is not doubled; text after the last LF is not
        // copied, and a complete head has none.
        const std::size_t end
            = lineFeed > start && head[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed;
        out.append(head, start, end - start).append("\r\n");
        start = lineFeed + 1;
    }
    return out;
}

} // namespace

ConnectionStream::ConnectionStream(socket_t socket, int requestDeadlineMs, int writeTimeoutMs)
    : m_socket(socket)
    , m_requestDeadline(std::chrono::steady_clock::now()
                        + std::chrono::milliseconds(requestDeadlineMs))
    , m_writeTimeoutMs(writeTimeoutMs)
{
}

ConnectionStream::RequestHead ConnectionStream::readRequestHead(std::size_t maxLineLength,
                                                                std::size_t maxHeadLength)
{
    std::string received;
    std::size_t headEnd = std::string::npos;
    char buffer[16384];
    while ((headEnd = headLength(received)) == std::string::npos) {
        const std::size_t lineEnd = received.find('\n');
        // Early limits while bytes are still arriving: the +1 leaves room for a CR that
        // normalising will drop. The exact checks follow once the head is complete.
        if (lineEnd == std::string::npos ? received.size() > maxLineLength + 1
                                         : lineEnd > maxLineLength + 1)
            return RequestHead::LineTooLong;
        if (lineEnd != std::string::npos && received.size() - lineEnd > maxHeadLength)
            return RequestHead::HeadersTooLarge;
        if (!awaitRequestBytes())
            return received.empty() ? RequestHead::Missing : RequestHead::TimedOut;
        const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            return RequestHead::Missing;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    // From here the head is read as the library expects it; the body follows unchanged.
    const std::string head = withCrLf(received.substr(0, headEnd));
    const std::string body = received.substr(headEnd);
    const std::size_t lineEnd = head.find("\r\n");
    // The normalised head ends in CR LF CR LF, so fieldsEnd is the CR LF closing the last field
    // line, or the request line's own when there are no fields.
    const std::size_t fieldsEnd = head.size() - 4;
    if (lineEnd > maxLineLength)
        return RequestHead::LineTooLong;
    if (fieldsEnd - lineEnd > maxHeadLength)
        return RequestHead::HeadersTooLarge;

    const std::string line = head.substr(0, lineEnd);
    const std::size_t firstSpace = line.find(' ');
    const std::size_t lastSpace = line.rfind(' ');
    std::string shortLine = line;
    std::string method;
    // Example: "GET /a?q=x y HTTP/1.1" gives the target "/a?q=x y" and the library's line "GET /a
    // HTTP/1.1". With fewer than two spaces the line passes unchanged, the method stays empty and
    // m_target is not set.
    if (firstSpace != std::string::npos && lastSpace > firstSpace) {
        // A target with raw spaces in its query is taken whole: the version follows the last space.
        method = line.substr(0, firstSpace);
        m_target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
        const std::string version = line.substr(lastSpace + 1);
        m_http10 = version == "HTTP/1.0";
        shortLine = method + ' ' + m_target.substr(0, m_target.find('?')) + ' ' + version;
    }
    std::string headers = head.substr(lineEnd, fieldsEnd - lineEnd + 2);
    // A request without a length or a chunked body has no body; the library would otherwise
    // wait for the connection to end.
    if ((method == "POST" || method == "PUT" || method == "PATCH")
        && !hasHeader(headers, "content-length") && !hasHeader(headers, "transfer-encoding"))
        headers += "Content-Length: 0\r\n";
    m_pending = shortLine + headers + "\r\n" + body;
    m_pendingOffset = 0;
    return RequestHead::Read;
}

bool ConnectionStream::waitFor(short events, int timeoutMs) const
{
    pollfd descriptor { m_socket, events, 0 };
    int result;
    do {
        result = poll(&descriptor, 1, timeoutMs);
    } while (result < 0 && errno == EINTR);
    // A hang-up or error counts as ready so the following recv or send reports it instead of the
    // wait running on; a timeout of 0 only checks.
    return result > 0 && (descriptor.revents & (events | POLLHUP | POLLERR));
}

bool ConnectionStream::awaitRequestBytes() const
{
    // Checking without blocking first means the wait observer hears only of waits that really
    // happen.
    if (waitFor(POLLIN, 0))
        return true;
    if (m_clientWaitObserver)
        m_clientWaitObserver(true);
    const bool arrived = waitFor(POLLIN, readTimeLeftMs());
    if (m_clientWaitObserver)
        m_clientWaitObserver(false);
    return arrived;
}

int ConnectionStream::readTimeLeftMs() const
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        m_requestDeadline - std::chrono::steady_clock::now());
    // Clamped at 0 so that past the deadline a wait returns at once; a negative poll timeout would
    // wait without limit.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

bool ConnectionStream::is_readable() const
{
    return m_pendingOffset < m_pending.size() || awaitRequestBytes();
}

bool ConnectionStream::is_writable() const
{
    return waitFor(POLLOUT, m_writeTimeoutMs);
}

ssize_t ConnectionStream::read(char *ptr, size_t size)
{
    if (m_pendingOffset < m_pending.size()) {
        const std::size_t count = std::min(size, m_pending.size() - m_pendingOffset);
        std::memcpy(ptr, m_pending.data() + m_pendingOffset, count);
        m_pendingOffset += count;
        return static_cast<ssize_t>(count);
    }
    // Gives -1 once no bytes arrive before the request deadline.
    if (!awaitRequestBytes())
        return -1;
    ssize_t count;
    do {
        count = recv(m_socket, ptr, size, 0);
    } while (count < 0 && errno == EINTR);
    return count;
}

ssize_t ConnectionStream::write(const char *ptr, size_t size)
{
    std::string rewritten;
    if (!m_statusLineWritten) {
        m_statusLineWritten = true;
        if (m_answerObserver)
            m_answerObserver();
        // An HTTP/1.0 client is answered in its own version.
        if (m_http10 && size >= 9 && std::memcmp(ptr, "HTTP/1.1 ", 9) == 0) {
            // Example: "HTTP/1.1 200 OK" has the minor version digit at index 7 and goes out as
            // "HTTP/1.0 200 OK"; this applies only when the first write starts with the status
            // line.
            rewritten.assign(ptr, size);
            rewritten[7] = '0';
            ptr = rewritten.data();
        }
    }
    size_t sent = 0;
    while (sent < size) {
        if (!waitFor(POLLOUT, m_writeTimeoutMs))
            return -1;
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; a send interrupted by a signal is
        // retried, and any other failure returns -1 even when part of the buffer went out.
        const ssize_t count = send(m_socket, ptr + sent, size - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return -1;
        sent += static_cast<size_t>(count);
    }
    return static_cast<ssize_t>(size);
}

void ConnectionStream::get_remote_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    // On failure, ip and port are left as the caller passed them.
    if (getpeername(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        addressOf(address, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        addressOf(address, ip, port);
}
