#include "ConnectionStream.h"
#include "ServiceFixture.h"
#include "ServiceHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using SlowClients = ServiceFixture;

// A connection to the service that has sent the start of a request head and is held open.
class HeldConnection
{
public:
    explicit HeldConnection(int port)
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        send("GET /monitor/version.txt HTTP/1.1\r\nHo");
    }
    ~HeldConnection() { close(m_socket); }
    HeldConnection(const HeldConnection &) = delete;
    HeldConnection &operator=(const HeldConnection &) = delete;

    void send(const std::string &bytes)
    {
        ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    int socket() const { return m_socket; }

private:
    int m_socket;
};

TEST_F(SlowClients, EightTricklingConnectionsLeaveOtherRequestsAnsweredWithinASecond)
{
    std::vector<std::unique_ptr<HeldConnection>> slow;
    for (int i = 0; i < 8; ++i)
        slow.push_back(std::make_unique<HeldConnection>(port()));
    httplib::Client quick = client();
    quick.set_connection_timeout(1, 0);
    quick.set_read_timeout(1, 0);
    for (int round = 0; round < 3; ++round) {
        for (const auto &connection : slow)
            connection->send("s");
        const auto answer = quick.Get("/monitor/version.txt");
        ASSERT_TRUE(answer) << "round " << round << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200);
    }
}

TEST_F(SlowClients, OneAddressHoldsAtMostItsShareOfConnections)
{
    const int held = ServiceHttpServer::MaxConnectionsPerPeer + 4;
    std::vector<std::unique_ptr<HeldConnection>> connections;
    for (int i = 0; i < held; ++i)
        connections.push_back(std::make_unique<HeldConnection>(port()));
    // The refused ones are answered at once; the others wait for the rest of their heads.
    std::vector<pollfd> descriptors;
    for (const auto &connection : connections)
        descriptors.push_back({ connection->socket(), POLLIN, 0 });
    int refused = 0;
    for (int round = 0; round < 20 && refused < held - ServiceHttpServer::MaxConnectionsPerPeer;
         ++round) {
        if (poll(descriptors.data(), descriptors.size(), 100) <= 0)
            continue;
        for (pollfd &descriptor : descriptors) {
            char answer[13] = {};
            if ((descriptor.revents & POLLIN)
                && recv(descriptor.fd, answer, 12, MSG_WAITALL) == 12) {
                refused += std::string(answer) == "HTTP/1.1 503" ? 1 : 0;
                descriptor.fd = -1;
            }
        }
    }
    EXPECT_EQ(refused, held - ServiceHttpServer::MaxConnectionsPerPeer);
    EXPECT_EQ(poll(descriptors.data(), descriptors.size(), 200), 0) << "the others are still held";
    connections.clear();

    bool answered = false;
    for (int attempt = 0; attempt < 50 && !answered; ++attempt) {
        const auto result = get("/monitor/version.txt");
        answered = result && result->status == 200;
        if (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(answered) << "the address is served again once it lets go";
}

TEST(RequestDeadline, CountsFromTheStartHoweverTheBytesAreSpaced)
{
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const std::string head = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    std::thread trickle([&] {
        for (const char byte : head) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            ::send(sockets[1], &byte, 1, MSG_NOSIGNAL);
        }
    });
    ConnectionStream stream(sockets[0], 200, 1000);
    EXPECT_EQ(stream.readRequestHead(1024, 1024), ConnectionStream::RequestHead::TimedOut)
        << "a byte every 25 ms never restarts the 200 ms the whole head has";
    trickle.join();
    close(sockets[0]);
    close(sockets[1]);
}

} // namespace
