/*
 * Checks how the service copes with clients that send requests slowly or not at all.
 * HeldConnection opens a socket, sends half a request head and keeps it open. The fixture tests
 * pile these up from one or many loopback addresses, then check that prompt clients are still
 * answered and that held connections are closed with a 503. The PeerConnections tests drive the
 * per-address bookkeeping directly over socket pairs through enter, takesWorker, waitsForClient,
 * answering, gaveWay and leave. A ConnectionStream test checks that the head deadline runs from
 * the start of the request.
 */
#include "ConnectionStream.h"
#include "PeerConnections.h"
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

// A socket connected to the service on 127.0.0.1 from the source address.
int connectFrom(const std::string &source, int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &address.sin_addr);
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0) << source;
    // The same sockaddr serves twice: after bind it is turned into the destination, first its port
    // and then its address.
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    return socket;
}

// A connection to the service that has sent the start of a request head and is held open.
class HeldConnection
{
public:
    // The head stops mid-header at "Ho", so the service can't finish reading it until more bytes
    // come.
    explicit HeldConnection(int port, const std::string &source = "127.0.0.1")
        : m_socket(connectFrom(source, port))
    {
        send("GET /monitor/version.txt HTTP/1.1\r\nHo");
    }
    // Copies are deleted so each socket is closed exactly once.
    ~HeldConnection() { close(m_socket); }
    HeldConnection(const HeldConnection &) = delete;
    HeldConnection &operator=(const HeldConnection &) = delete;

    // The result is ignored; MSG_NOSIGNAL keeps a connection the service has closed from raising
    // SIGPIPE.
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
    // One-second limits make a slow answer fail the ASSERT rather than only slow the run.
    quick.set_connection_timeout(1, 0);
    quick.set_read_timeout(1, 0);
    for (int round = 0; round < 3; ++round) {
        // Each round, every held connection trickles one more byte into its unfinished header,
        // staying active without completing it.
        for (const auto &connection : slow)
            connection->send("s");
        const auto answer = quick.Get("/monitor/version.txt");
        ASSERT_TRUE(answer) << "round " << round << ": " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200);
    }
}

// Waits up to two seconds until that many more of the connections have been answered 503;
// those are closed. Gives how many were.
int refusedAmong(std::vector<std::unique_ptr<HeldConnection>> &connections, int expected)
{
    // Up to 20 rounds of a 100 ms poll give the two seconds; a closed slot polls as fd -1, which
    // poll ignores.
    int refused = 0;
    for (int round = 0; round < 20 && refused < expected; ++round) {
        std::vector<pollfd> descriptors;
        for (const auto &connection : connections)
            descriptors.push_back({ connection ? connection->socket() : -1, POLLIN, 0 });
        if (poll(descriptors.data(), descriptors.size(), 100) <= 0)
            continue;
        for (std::size_t i = 0; i < descriptors.size(); ++i) {
            // Thirteen zeroed bytes hold the 12 of "HTTP/1.1 503" plus a terminator, and
            // MSG_WAITALL waits for all 12.
            char answer[13] = {};
            if ((descriptors[i].revents & POLLIN)
                && recv(descriptors[i].fd, answer, 12, MSG_WAITALL) == 12
                && std::string(answer) == "HTTP/1.1 503") {
                // Reset closes the socket but leaves a null slot, so indexes keep matching the
                // poll descriptors on later rounds.
                connections[i].reset();
                ++refused;
            }
        }
    }
    return refused;
}

TEST_F(SlowClients, HeldConnectionsGiveWayOldestFirstToAPromptClientOfTheirAddress)
{
    const int share = ServiceHttpServer::MaxConnectionsPerPeer;
    std::vector<std::unique_ptr<HeldConnection>> connections;
    connections.push_back(std::make_unique<HeldConnection>(port()));
    // The pause makes the first connection clearly the oldest.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // share + 4 connections in all from one address, four past its share.
    for (int i = 1; i < share + 4; ++i)
        connections.push_back(std::make_unique<HeldConnection>(port()));
    EXPECT_EQ(refusedAmong(connections, 4), 4) << "one gave way for each connection past the share";
    EXPECT_FALSE(connections.front()) << "the oldest gave way first";

    const auto prompt = get("/monitor/version.txt");
    ASSERT_TRUE(prompt) << httplib::to_string(prompt.error());
    EXPECT_EQ(prompt->status, 200) << "a client that speaks at once is served";
    // Serving the prompt client takes one more held connection's place.
    EXPECT_EQ(refusedAmong(connections, 1), 1) << "by one more held connection giving way";
    std::vector<pollfd> held;
    for (const auto &connection : connections) {
        if (connection)
            held.push_back({ connection->socket(), POLLIN, 0 });
    }
    // share + 4 opened, minus 4 and then 1 refused, leaves share - 1; with a share of 6 that is 10
    // opened and 5 held.
    EXPECT_EQ(held.size(), static_cast<std::size_t>(share - 1));
    // A result of 0 means none of the rest became readable within 200 ms.
    EXPECT_EQ(poll(held.data(), held.size(), 200), 0) << "the others are still held";
    connections.clear();

    bool answered = false;
    // Retries for about a second, because closing the held sockets may take effect on the service
    // a little later.
    for (int attempt = 0; attempt < 50 && !answered; ++attempt) {
        const auto result = get("/monitor/version.txt");
        answered = result && result->status == 200;
        if (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(answered) << "the address is served again once it lets go";
}

// The status line of the answer to a whole request sent at once from the source address, or
// what of it arrived within the time given.
std::string promptRequestFrom(const std::string &source, int port, int timeoutMs)
{
    const int socket = connectFrom(source, port);
    const std::string request = "GET /monitor/version.txt HTTP/1.1\r\nHost: x\r\n\r\n";
    ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd descriptor { socket, POLLIN, 0 };
    char answer[13] = {};
    // If nothing arrives in time the buffer stays zeroed and the result is an empty string.
    if (poll(&descriptor, 1, timeoutMs) == 1)
        recv(socket, answer, 12, MSG_WAITALL);
    close(socket);
    return answer;
}

TEST_F(SlowClients, APromptClientIsServedWhateverOtherAddressesHold)
{
    // Eight addresses, each at its limit, hold three times as many half-sent requests as the
    // service has workers.
    std::vector<std::unique_ptr<HeldConnection>> held;
    for (int address = 2; address < 10; ++address) {
        for (int i = 0; i < ServiceHttpServer::MaxConnectionsPerPeer; ++i)
            held.push_back(
                std::make_unique<HeldConnection>(port(), "127.0.0." + std::to_string(address)));
    }
    // Before any held request has run out of time and freed its worker.
    const int timeoutMs = ServiceHttpServer::RequestDeadlineMs / 2;
    EXPECT_EQ(promptRequestFrom("127.0.0.20", port(), timeoutMs), "HTTP/1.1 200");
}

TEST(PeerConnections, WhileConnectionsWaitForAWorkerOneWaitingForItsClientGivesWay)
{
    // Every entry shares pair[0]; only the bookkeeping matters here.
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    PeerConnections peers(24, 3);
    // A connection whose worker waits for the rest of its request.
    const auto held = [&](const std::string &address) {
        const auto place = peers.enter(address, pair[0]);
        if (place) {
            peers.takesWorker(*place);
            peers.waitsForClient(*place, true);
        }
        return place;
    };
    // With three workers, a, b1 and b2 take them all, so c's arrival must make one that waits for
    // its client give way.
    const auto a = held("a");
    const auto b1 = held("b");
    const auto b2 = held("b");
    const auto c = peers.enter("c", pair[0]);
    ASSERT_TRUE(a && b1 && b2 && c);
    EXPECT_TRUE(peers.gaveWay(*b1)) << "b holds the most: its oldest";
    EXPECT_FALSE(peers.gaveWay(*a) || peers.gaveWay(*b2) || peers.gaveWay(*c));
    // Leaving frees b1's worker, which c then takes.
    peers.leave(*b1);
    peers.takesWorker(*c);

    // c stops waiting for its client, so it is reading bytes that have already arrived.
    peers.answering(*b2);
    peers.waitsForClient(*c, true);
    peers.waitsForClient(*c, false);
    // d's arrival finds a as the only one still waiting for its client.
    const auto d = peers.enter("d", pair[0]);
    ASSERT_TRUE(d);
    EXPECT_TRUE(peers.gaveWay(*a)) << "the one left waiting for its client";
    EXPECT_FALSE(peers.gaveWay(*c)) << "a worker reading what has arrived stays";
    peers.leave(*a);
    peers.takesWorker(*d);

    // b2 answers, and c and d read what arrived, so none can give way and e must wait for a
    // worker.
    const auto e = peers.enter("e", pair[0]);
    ASSERT_TRUE(e);
    EXPECT_FALSE(peers.gaveWay(*b2) || peers.gaveWay(*c) || peers.gaveWay(*d) || peers.gaveWay(*e))
        << "no worker waits for its client: the new connection waits for a worker";
    peers.waitsForClient(*d, true);
    EXPECT_TRUE(peers.gaveWay(*d)) << "until one does";
    EXPECT_FALSE(peers.gaveWay(*e));
    close(pair[0]);
    close(pair[1]);
}

TEST(PeerConnections, OnlyConnectionsNotYetAnsweringGiveWayAndOnlyToTheirOwnAddress)
{
    int pairs[4][2];
    for (auto &pair : pairs)
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // Two places per address, as the later refusals show.
    PeerConnections peers(2, ServiceHttpServer::Workers);
    const auto first = peers.enter("a", pairs[0][0]);
    const auto second = peers.enter("a", pairs[1][0]);
    ASSERT_TRUE(first && second);
    // second is answering, so only first may give way.
    peers.answering(*second);
    EXPECT_TRUE(peers.enter("b", pairs[3][0]) && peers.enter("b", pairs[3][0]))
        << "another address has its own places";
    const auto third = peers.enter("a", pairs[2][0]);
    ASSERT_TRUE(third) << "the waiting connection made room";
    EXPECT_TRUE(peers.gaveWay(*first));
    EXPECT_FALSE(peers.gaveWay(*second));
    char byte;
    // A 0 from recv is end of stream: the service side shut first's socket down.
    EXPECT_EQ(recv(pairs[0][0], &byte, 1, MSG_DONTWAIT), 0) << "its wait for the request ended";
    // With MSG_DONTWAIT, -1 means nothing to read yet, with the socket still open.
    EXPECT_EQ(recv(pairs[1][0], &byte, 1, MSG_DONTWAIT), -1) << "the answering one reads on";

    peers.answering(*third);
    EXPECT_FALSE(peers.enter("a", pairs[3][0])) << "both places are answering";
    peers.leave(*first);
    // first had already given way, so its leaving frees no place.
    EXPECT_FALSE(peers.enter("a", pairs[3][0])) << "a connection that gave way held no place";
    peers.leave(*second);
    EXPECT_TRUE(peers.enter("a", pairs[3][0]));
    for (auto &pair : pairs) {
        close(pair[0]);
        close(pair[1]);
    }
}

TEST(RequestDeadline, CountsFromTheStartHoweverTheBytesAreSpaced)
{
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const std::string head = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
    // The 27-byte head, one byte every 25 ms, takes about 675 ms, far past the 200 ms deadline.
    std::thread trickle([&] {
        for (const char byte : head) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            ::send(sockets[1], &byte, 1, MSG_NOSIGNAL);
        }
    });
    ConnectionStream stream(sockets[0], 200, 1000);
    EXPECT_EQ(stream.readRequestHead(1024, 1024), ConnectionStream::RequestHead::TimedOut)
        << "a byte every 25 ms never restarts the 200 ms the whole head has";
    // The thread is joined before the sockets close, so its sends never go to a closed descriptor.
    trickle.join();
    close(sockets[0]);
    close(sockets[1]);
}

} // namespace
