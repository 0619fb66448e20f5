#pragma once

#include <chrono>
#include <functional>
#include <httplib.h>
#include <string>

// One client connection as the HTTP library reads and writes it. The stream reads the request
// head itself, so that a request line far longer than the library accepts (error reports travel
// in the query string) still arrives: the library gets the line without its query, and the full
// target is kept here for the handlers. Lines of the head may end in LF alone, as HTTP allows;
// the library gets them ending in CR LF. The whole request, head and body, must arrive within
// one time limit from the connection's start, however the client spaces its bytes.
class ConnectionStream : public httplib::Stream
{
public:
    // Missing: the client sent nothing, or ended the connection within the head.
    enum class RequestHead { Read, LineTooLong, HeadersTooLarge, TimedOut, Missing };

    ConnectionStream(socket_t socket, int requestDeadlineMs, int writeTimeoutMs);

    // Reads the request line (at most maxLineLength bytes) and the header fields after it (at
    // most maxHeadLength bytes).
    RequestHead readRequestHead(std::size_t maxLineLength, std::size_t maxHeadLength);
    // The request's full target, query included, as the client sent it.
    const std::string &target() const { return m_target; }
    // Called once, before the first byte of the answer goes out.
    void setAnswerObserver(std::function<void()> observer)
    {
        m_answerObserver = std::move(observer);
    }
    // Called with true as the stream begins to wait for request bytes that the client has not
    // sent yet, and with false as that wait ends.
    void setClientWaitObserver(std::function<void(bool waiting)> observer)
    {
        m_clientWaitObserver = std::move(observer);
    }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    socket_t socket() const override { return m_socket; }

private:
    bool waitFor(short events, int timeoutMs) const;
    // Whether request bytes are there to read, waiting for them while the request has time.
    bool awaitRequestBytes() const;
    // What is left of the time for reading the request.
    int readTimeLeftMs() const;

    socket_t m_socket;
    std::chrono::steady_clock::time_point m_requestDeadline;
    int m_writeTimeoutMs;
    // Bytes already taken from the socket and not yet handed to the library.
    std::string m_pending;
    std::size_t m_pendingOffset = 0;
    std::string m_target;
    bool m_http10 = false;
    bool m_statusLineWritten = false;
    std::function<void()> m_answerObserver;
    std::function<void(bool)> m_clientWaitObserver;
};
