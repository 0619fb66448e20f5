/*
 * Checks that a NetworkContactWatch reports to a ServiceContact, once for each finished request,
 * whether the server answered at all. The requests are either downloads or header requests, and
 * both are made over the network object the watch was given. RecordingContact keeps each report in
 * order, so each test compares the whole sequence. In this fixture the downloader has a 1 MiB size
 * limit and a 300 ms silence limit, so the silent and endless answers end quickly.
 */
#include "platform/qt/NetworkContactWatch.h"

#include "LocalHttpServer.h"
#include "platform/ServiceContact.h"
#include "platform/qt/EventLoopPump.h"
#include "platform/qt/NetworkHeaderRequestFactory.h"
#include "platform/qt/NetworkUrlDownloader.h"
#include "platform/qt/SystemProxyNetwork.h"

#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Appends each report as it comes, so a test checks both how many reports there were and their
// order.
class RecordingContact : public ServiceContact
{
public:
    void serviceReached(bool reached) override { told << reached; }
    QList<bool> told;
};

class ContactWatch : public ::testing::Test
{
protected:
    QTemporaryDir m_folder;
    LocalHttpServer m_server;
    SystemProxyNetwork m_network;
    RecordingContact m_contact;
    // The watch and the downloader are given the same network object.
    NetworkContactWatch m_watch { m_network, m_contact };
    // 1 MiB stops the 2^40-byte endless answer early as too large; 300 ms ends the silent server's
    // wait soon.
    NetworkUrlDownloader m_downloader { m_network, 1024 * 1024, 300ms };
    const QString m_target = m_folder.filePath(QStringLiteral("TreeViewLast7Days.txt"));
};

// Any answer is contact, an error status or a file too large to take included; a refused
// connection and a server that says nothing are not.
TEST_F(ContactWatch, ToldForEachDownloadWhetherTheServiceAnswered)
{
    m_server.answer("/found", LocalHttpServer::page(200, "OK", "2026-Dec-13|A|a.asp\r\n"));
    m_server.answer("/missing", LocalHttpServer::page(404, "Not Found", "<html>no</html>"));
    LocalHttpServer::Answer endless = LocalHttpServer::page(200, "OK", QByteArray());
    // 2^40 bytes of filler is far past the 1 MiB limit: the download stops, yet the server did
    // answer.
    endless.filler = qint64(1) << 40;
    m_server.answer("/endless", endless);
    LocalHttpServer::Answer silent;
    silent.silent = true;
    m_server.answer("/silent", silent);

    m_downloader.download(m_server.url("/found"), m_target);
    // No server takes this connection, so nothing answered and the report is false.
    m_downloader.download(LocalHttpServer::refusingUrl("/found"), m_target);
    m_downloader.download(m_server.url("/missing"), m_target);
    m_downloader.download(m_server.url("/silent"), m_target);
    m_downloader.download(m_server.url("/endless"), m_target);
    // The reports are checked straight after the calls, so each download has reported by the time
    // it returns.
    EXPECT_EQ(m_contact.told, (QList<bool> { true, false, true, false, true }));
}

TEST_F(ContactWatch, ToldForTheHeaderProbe)
{
    m_server.answer("/monitor/TreeViewLast7Days.txt",
                    LocalHttpServer::page(200, "OK", "x",
                                          "Last-Modified: Sun, 13 Dec 2026 "
                                          "09:52:31 GMT\r\n"));
    // Header requests finish on the event loop; waitUntil turns it for up to 10000 ms until its
    // condition holds.
    EventLoopPump pump;
    NetworkHeaderRequestFactory requests(m_network);
    for (const QString &address : { LocalHttpServer::refusingUrl("/monitor/TreeViewLast7Days.txt"),
                                    m_server.url("/monitor/TreeViewLast7Days.txt") }) {
        const std::unique_ptr<HeaderRequest> request = requests.create();
        request->open(address);
        request->send();
        // Counting from the size before this request makes each round wait for its own report, not
        // for one left by the previous round.
        const qsizetype before = m_contact.told.size();
        EXPECT_TRUE(pump.waitUntil([&] { return m_contact.told.size() > before; }, 10000));
    }
    EXPECT_EQ(m_contact.told, (QList<bool> { false, true }));
}

} // namespace
