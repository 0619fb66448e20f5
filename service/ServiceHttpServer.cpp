#include "ServiceHttpServer.h"

#include "ConnectionStream.h"

#include <algorithm>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int WriteTimeoutMs = 5000;

// Reads and drops what the client still sends, for at most the time given, so that closing
// does not reset the connection before the client has read the answer.
void drain(socket_t socket, std::chrono::milliseconds limit)
{
    shutdown(socket, SHUT_WR);
    const auto end = std::chrono::steady_clock::now() + limit;
    char buffer[65536];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd descriptor { socket, POLLIN, 0 };
        if (poll(&descriptor, 1,
                 static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)))
                <= 0
            || recv(socket, buffer, sizeof buffer, 0) <= 0)
            break;
    }
}

struct Refusal
{
    int status;
    const char *reason;
    const char *text;
};

const Refusal Refusals[] = {
    { 408, "Request Timeout", "The request did not arrive in time.\r\n" },
    { 414, "URI Too Long", "The request is too long.\r\n" },
    { 431, "Request Header Fields Too Large", "The request's header is too large.\r\n" },
    { 503, "Service Unavailable",
      "Your address holds too many connections to this service. Try again shortly.\r\n" },
};

// The task queue to which the library hands each accepted connection, on its accepting thread.
// It runs the task there at once; the task passes the connection on to a worker.
class AcceptingThread : public httplib::TaskQueue
{
public:
    explicit AcceptingThread(std::function<void()> onShutdown)
        : m_onShutdown(std::move(onShutdown))
    {
    }

    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { m_onShutdown(); }

private:
    std::function<void()> m_onShutdown;
};

} // namespace

ServiceHttpServer::ServiceHttpServer()
{
    new_task_queue = [this] {
        m_workers = std::make_unique<httplib::ThreadPool>(Workers);
        return new AcceptingThread([this] { m_workers->shutdown(); });
    };
    set_socket_options([this](socket_t socket) {
        httplib::default_socket_options(socket);
        m_listeningSocket = socket;
    });
}

int ServiceHttpServer::bindTo(const std::string &host, int port)
{
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // The library listens with room for 5 connections not yet accepted; past that the system
    // drops new ones, which their clients send again only a second or more later.
    if (bound > 0 && ::listen(m_listeningSocket, SOMAXCONN) != 0)
        return -1;
    return bound;
}

bool ServiceHttpServer::process_and_close_socket(socket_t socket)
{
    std::optional<PeerConnections::Place> place;
    try {
        auto stream = std::make_shared<ConnectionStream>(socket, RequestDeadlineMs, WriteTimeoutMs);
        std::string peer;
        int port = 0;
        stream->get_remote_ip_and_port(peer, port);
        place = m_peers.enter(peer, socket);
        m_workers->enqueue([this, stream, place] { serveConnection(*stream, place); });
        return true;
    } catch (...) {
        // The connection ends unserved; the service goes on.
        if (place)
            m_peers.leave(*place);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return false;
    }
}

void ServiceHttpServer::serveConnection(ConnectionStream &stream,
                                        std::optional<PeerConnections::Place> place)
{
    try {
        if (place) {
            m_peers.takesWorker(*place);
            stream.setClientWaitObserver(
                [this, place](bool waiting) { m_peers.waitsForClient(*place, waiting); });
            stream.setAnswerObserver([this, place] { m_peers.answering(*place); });
            serve(stream, *place);
        } else {
            refuse(stream, 503);
        }
    } catch (...) {
        // A failure on one connection ends that connection only.
    }
    if (place)
        m_peers.leave(*place);
    shutdown(stream.socket(), SHUT_RDWR);
    close(stream.socket());
}

void ServiceHttpServer::serve(ConnectionStream &stream, PeerConnections::Place place)
{
    const auto head = stream.readRequestHead(MaxRequestLineLength, MaxHeadLength);
    if (head != ConnectionStream::RequestHead::Read && m_peers.gaveWay(place)) {
        refuse(stream, 503);
        return;
    }
    switch (head) {
    case ConnectionStream::RequestHead::Missing:
        return;
    case ConnectionStream::RequestHead::TimedOut:
        refuse(stream, 408);
        return;
    case ConnectionStream::RequestHead::LineTooLong:
        refuse(stream, 414);
        return;
    case ConnectionStream::RequestHead::HeadersTooLarge:
        refuse(stream, 431);
        return;
    case ConnectionStream::RequestHead::Read:
        break;
    }
    bool connectionClosed = true;
    process_request(stream, true, connectionClosed, [&stream](httplib::Request &request) {
        if (!stream.target().empty())
            request.target = stream.target();
        // Many ranges in one request would multiply the answer; the whole body is sent instead,
        // as a server may.
        if (request.ranges.size() > 1)
            request.ranges.clear();
    });
}

void ServiceHttpServer::refuse(ConnectionStream &stream, int status)
{
    const Refusal *refusal = &Refusals[0];
    for (const Refusal &candidate : Refusals) {
        if (candidate.status == status)
            refusal = &candidate;
    }
    const std::string text = refusal->text;
    const std::string answer = "HTTP/1.1 " + std::to_string(status) + ' ' + refusal->reason
        + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
        + std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
    if (m_refusalObserver) {
        std::string ip;
        int port = 0;
        stream.get_remote_ip_and_port(ip, port);
        m_refusalObserver(ip, status);
    }
    stream.write(answer.data(), answer.size());
    // A refused crowd of connections must not hold the workers in turn: only what has arrived
    // already is drained for them.
    drain(stream.socket(), status == 503 ? std::chrono::milliseconds(0) : std::chrono::seconds(2));
}
