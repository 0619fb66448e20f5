#pragma once

#include <httplib.h>

#include <functional>
#include <string>

// The HTTP server of the demo service: the library's routing and responses, with connections
// read by ConnectionStream so that request lines up to MaxRequestLineLength are accepted.
// Handlers find the full target, query included, in Request::target. One request is served per
// connection.
class ServiceHttpServer : public httplib::Server
{
public:
    static constexpr std::size_t MaxRequestLineLength = 1024 * 1024;
    static constexpr std::size_t MaxHeadLength = 64 * 1024;

    // Told of each request refused before it was read whole (414 or 431), with the client's
    // address.
    using RefusalObserver = std::function<void(const std::string &remoteAddress, int status)>;
    void setRefusalObserver(RefusalObserver observer) { m_refusalObserver = std::move(observer); }

private:
    bool process_and_close_socket(socket_t socket) override;
    bool serve(socket_t socket);

    RefusalObserver m_refusalObserver;
};
