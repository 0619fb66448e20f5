// What one header probe of a large catalogue costs: the bytes that reach the program, and the
// time until the stamp is in. The catalogue is 100 MiB of poorly compressible text served from
// the demo service's data folder; the program's connection runs through a relay on this machine
// that counts what the service sends.
#include "DemoService.h"
#include "platform/qt/NetworkHeaderRequestFactory.h"
#include "platform/qt/SystemProxyNetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Setup writes this in 1 MiB blocks, so 100 of them.
constexpr qint64 catalogueSize = 100LL * 1024 * 1024;

// Relays each connection to the service and counts the bytes that come back.
class CountingRelay : public QObject
{
public:
    // Listens on loopback at a port the system picks; port() passes it on to the probe address.
    explicit CountingRelay(quint16 servicePort)
        : m_servicePort(servicePort)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &CountingRelay::accept);
    }

    quint16 port() const { return m_server.serverPort(); }
    // Counts bytes from the service since the probe last reset it. open counts client connections
    // that have not yet hung up.
    qint64 received = 0;
    int open = 0;

private:
    // Drains every pending connection. Each gets its own service socket, made a child of the
    // client socket, so deleting the client later deletes both.
    void accept()
    {
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            auto *service = new QTcpSocket(client);
            ++open;
            service->connectToHost(QHostAddress::LocalHost, m_servicePort);
            connect(client, &QTcpSocket::readyRead, service,
                    [client, service] { service->write(client->readAll()); });
            connect(service, &QTcpSocket::readyRead, client, [this, client, service] {
                const QByteArray data = service->readAll();
                received += data.size();
                client->write(data);
            });
            // When the client hangs up, the service side is aborted at once, so the relay stops
            // counting bytes for that connection.
            connect(client, &QTcpSocket::disconnected, this, [this, client, service] {
                service->abort();
                --open;
                client->deleteLater();
            });
            connect(service, &QTcpSocket::disconnected, client,
                    [client] { client->disconnectFromHost(); });
        }
    }

    quint16 m_servicePort;
    QTcpServer m_server;
};

// Runs a fresh event loop for about 1 ms per check so that sockets and replies make progress. The
// result is one last check, so it is true even when the condition comes true right at the limit.
bool waitFor(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

struct Setup
{
    Setup()
    {
        const QString data = folder.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        QFile catalogue(QDir(data).filePath(QStringLiteral("TreeViewLast7Days.txt")));
        catalogue.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        for (qint64 written = 0; written < catalogueSize; written += block.size()) {
            // '!' plus 0 to 89 spans '!' to 'z', so every byte is printable and random.
            for (char &c : block)
                c = char('!' + QRandomGenerator::global()->bounded(90));
            catalogue.write(block);
        }
        catalogue.close();

        QFile key(folder.filePath(QStringLiteral("QV3.key")));
        key.open(QIODevice::WriteOnly);
        key.write(QByteArray(32, '\x5a').toHex());
        key.close();

        ServiceOptions options;
        options.port = 0;
        options.dataFolder = data;
        options.stateFolder = folder.filePath(QStringLiteral("state"));
        options.tokenKeyFile = key.fileName();
        service = std::make_unique<DemoService>(options);
        QString error;
        if (!service->start(error))
            qFatal("demo service: %s", qPrintable(error));
        // The relay is made after start, once the service's port is known.
        relay = std::make_unique<CountingRelay>(quint16(service->port()));
    }

    QTemporaryDir folder;
    std::unique_ptr<DemoService> service;
    std::unique_ptr<CountingRelay> relay;
    // network is declared first because requests holds a reference to it.
    SystemProxyNetwork network;
    NetworkHeaderRequestFactory requests { network };
};

void ProbeOfLargeCatalogue(benchmark::State &state)
{
    // Static, so the 100 MiB file and the service are made once, on the first call, before any
    // timed iteration.
    static Setup setup;
    // Only %1 is filled here. %2 takes the probe number at each open, so probe 3 asks for ?D=3 and
    // no two probes share an address.
    const QString address = QStringLiteral("http://127.0.0.1:%1/monitor/TreeViewLast7Days.txt?D=%2")
                                .arg(setup.relay->port());
    qint64 bytes = 0;
    double answerMs = 0;
    int probes = 0;
    for (auto _ : state) {
        setup.relay->received = 0;
        QElapsedTimer clock;
        clock.start();
        {
            // The block ends the request's life before the relay is watched for its connections to
            // close.
            const std::unique_ptr<HeaderRequest> request = setup.requests.create();
            request->open(address.arg(probes));
            request->send();
            // A timeout marks the run as failed, but its time is still added to answerMs.
            if (!waitFor([&] { return !request->responseHeader("Last-Modified").isEmpty(); },
                         20000))
                state.SkipWithError("no Last-Modified within 20 s");
            answerMs += double(clock.nsecsElapsed()) / 1e6;
        }
        // Whatever the service still sends before the hang-up reaches it counts too.
        waitFor([] { return setup.relay->open == 0; }, 5000);
        // A fixed 50 ms pause, since this condition never holds, for bytes still under way after
        // the open count reached 0.
        waitFor([] { return false; }, 50);
        bytes += setup.relay->received;
        ++probes;
    }
    // Averages per probe over the 20 iterations.
    state.counters["bytes_received"] = double(bytes) / probes;
    state.counters["answer_ms"] = answerMs / probes;
}

BENCHMARK(ProbeOfLargeCatalogue)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // A core application is enough: the benchmark runs event loops and sockets but no widgets.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
