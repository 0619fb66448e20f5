#include "ServiceHttpServer.h"

#include "ConnectionStream.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int ReadTimeoutMs = 5000;
constexpr int WriteTimeoutMs = 5000;

// Reads and drops what the client still sends, so that closing does not reset the connection
// before the client has read the answer.
void drain(socket_t socket)
{
    shutdown(socket, SHUT_WR);
    timeval timeout {1, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char buffer[65536];
    std::size_t total = 0;
    while (total < 64 * 1024 * 1024) {
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        total += static_cast<std::size_t>(count);
    }
}

} // namespace

bool ServiceHttpServer::process_and_close_socket(socket_t socket)
{
    bool served = false;
    try {
        served = serve(socket);
    } catch (...) {
        // A failure on one connection ends that connection only.
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

bool ServiceHttpServer::serve(socket_t socket)
{
    ConnectionStream stream(socket, ReadTimeoutMs, WriteTimeoutMs);
    const auto head = stream.readRequestHead(MaxRequestLineLength, MaxHeadLength);
    if (head == ConnectionStream::RequestHead::Missing)
        return false;
    if (head != ConnectionStream::RequestHead::Read) {
        const bool lineTooLong = head == ConnectionStream::RequestHead::LineTooLong;
        const int status = lineTooLong ? 414 : 431;
        const std::string text
            = lineTooLong ? "The request is too long.\r\n" : "The request's header is too large.\r\n";
        const std::string answer = "HTTP/1.1 " + std::to_string(status)
            + (lineTooLong ? " URI Too Long" : " Request Header Fields Too Large")
            + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
            + std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
        if (m_refusalObserver) {
            std::string ip;
            int port = 0;
            stream.get_remote_ip_and_port(ip, port);
            m_refusalObserver(ip, status);
        }
        stream.write(answer.data(), answer.size());
        drain(socket);
        return false;
    }
    bool connectionClosed = true;
    return process_request(stream, true, connectionClosed,
                           [&stream](httplib::Request &request) {
                               if (!stream.target().empty())
                                   request.target = stream.target();
                           });
}
