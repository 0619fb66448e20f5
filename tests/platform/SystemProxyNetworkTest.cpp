/*
 * Checks that both file downloads and header requests made through SystemProxyNetwork follow the
 * http_proxy variable. A local HTTP server plays the proxy, and ProxyInEnvironment sets the
 * variable for the test's length and puts it back afterwards. The one network object is shared by
 * the downloader and the request factory.
 */
#include "platform/qt/SystemProxyNetwork.h"

#include "LocalHttpServer.h"
#include "platform/qt/EventLoopPump.h"
#include "platform/qt/NetworkHeaderRequestFactory.h"
#include "platform/qt/NetworkUrlDownloader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The system's proxy setting as the environment gives it, for the length of one test.
class ProxyInEnvironment
{
public:
    explicit ProxyInEnvironment(const QString &proxy)
        : m_earlier(qgetenv("http_proxy"))
        , m_wasSet(qEnvironmentVariableIsSet("http_proxy"))
    {
        qputenv("http_proxy", proxy.toLatin1());
    }
    ~ProxyInEnvironment()
    {
        if (m_wasSet)
            qputenv("http_proxy", m_earlier);
        else
            qunsetenv("http_proxy");
    }

private:
    QByteArray m_earlier;
    bool m_wasSet;
};

TEST(SystemProxyNetwork, DownloadsAndHeaderRequestsGoThroughTheSystemProxy)
{
    LocalHttpServer proxy;
    const ProxyInEnvironment setting(proxy.url(QString()));
    // The host's .invalid name never resolves, so a request can only succeed by way of the proxy,
    // which is sent the whole address as its target.
    const QByteArray version = "http://orvane-service.invalid/monitor/version.txt";
    proxy.answer(version,
                 LocalHttpServer::page(200, "OK", "1.10.1002\r\n",
                                       "Last-Modified: Sun, 13 Dec 2026 09:52:31 GMT\r\n"));
    SystemProxyNetwork network;
    QTemporaryDir folder;

    NetworkUrlDownloader downloader(network);
    EXPECT_TRUE(downloader.download(QString::fromLatin1(version), folder.filePath("V.DMF")));
    QFile file(folder.filePath("V.DMF"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "1.10.1002\r\n");

    NetworkHeaderRequestFactory requests(network);
    const std::unique_ptr<HeaderRequest> request = requests.create();
    request->open(QString::fromLatin1(version));
    request->send();
    EventLoopPump pump;
    EXPECT_TRUE(
        pump.waitUntil([&] { return !request->responseHeader("Last-Modified").isEmpty(); }, 20000));
    // One exchange comes from the download and then one from the header request, so index 1 is the
    // header request.
    ASSERT_EQ(proxy.exchanges().size(), 2);
    EXPECT_EQ(proxy.exchanges()[1].target, version);
}

} // namespace
