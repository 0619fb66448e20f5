#include "platform/qt/BrowserCookieJar.h"

#include "LocalHttpServer.h"
#include "platform/qt/EventLoopPump.h"
#include "platform/qt/NetworkUrlDownloader.h"
#include "platform/qt/SystemProxyNetwork.h"

#include <QNetworkCookie>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <gtest/gtest.h>

namespace {

// The value of the Cookie header a request carried.
QByteArray cookieHeader(const QByteArray &request)
{
    for (const QByteArray &line : request.split('\n')) {
        if (line.toLower().startsWith("cookie:"))
            return line.mid(int(qstrlen("cookie:"))).trimmed();
    }
    return QByteArray();
}

// A browser, on a profile of its own that keeps nothing on disk, and the program's HTTP client
// sharing its cookies, against a service that sets a cookie on the redirect of its PDF access
// check.
class SharedCookies : public ::testing::Test
{
protected:
    SharedCookies()
    {
        m_server.answer("/reports/access",
                        LocalHttpServer::page(302, "Found", QByteArray(),
                                              "Set-Cookie: pdfaccess=granted; Path=/reports\r\n"
                                              "Location: /reports/metals.html\r\n"));
        m_server.answer("/reports/metals.html",
                        LocalHttpServer::page(200, "OK", "<html><body>Metals Weekly</body></html>",
                                              "Content-Type: text/html\r\n"));
        m_server.answer("/reports/metals.PDF",
                        LocalHttpServer::page(200, "OK", "%PDF-1.4\n%%EOF\n"));
    }

    bool jarHolds(int count)
    {
        return m_pump.waitUntil(
            [&] { return m_network.cookieJar()->cookiesForUrl(pdf()).size() == count; }, 30000);
    }

    // The Cookie header with which a download of the PDF went out.
    QByteArray cookieSentWithDownload()
    {
        NetworkUrlDownloader downloader(m_network);
        EXPECT_TRUE(downloader.download(m_server.url("/reports/metals.PDF"),
                                        m_folder.filePath("metals.PDF")));
        // The browser may still be asking the server for other things, such as a page icon.
        const QVector<LocalHttpServer::Exchange> &exchanges = m_server.exchanges();
        for (auto it = exchanges.crbegin(); it != exchanges.crend(); ++it) {
            if (it->target == "/reports/metals.PDF")
                return cookieHeader(it->request);
        }
        ADD_FAILURE() << "the download never reached the server";
        return QByteArray();
    }

    QUrl pdf() const { return QUrl(m_server.url("/reports/metals.PDF")); }

    const bool m_sandboxOff = qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    EventLoopPump m_pump;
    QTemporaryDir m_folder;
    LocalHttpServer m_server;
    SystemProxyNetwork m_network;
    QWebEngineProfile m_profile;
    QWebEnginePage m_page { &m_profile };
};

TEST_F(SharedCookies, DownloadsPresentTheCookiesTheBrowserHolds)
{
    m_network.setCookieJar(new BrowserCookieJar(*m_profile.cookieStore()));
    EXPECT_EQ(cookieSentWithDownload(), QByteArray());

    bool loaded = false;
    QObject::connect(&m_page, &QWebEnginePage::loadFinished, [&](bool ok) { loaded = ok; });
    m_page.load(QUrl(m_server.url("/reports/access?token=Zm9vYmFy")));
    ASSERT_TRUE(m_pump.waitUntil([&] { return loaded; }, 30000));
    ASSERT_TRUE(jarHolds(1));
    EXPECT_EQ(cookieSentWithDownload(), "pdfaccess=granted");

    // Set by the program through the browser's store, and removed there.
    QNetworkCookie later("reader", "demo");
    later.setDomain("127.0.0.1");
    later.setPath("/reports");
    m_profile.cookieStore()->setCookie(later, pdf());
    ASSERT_TRUE(jarHolds(2));
    m_profile.cookieStore()->deleteAllCookies();
    ASSERT_TRUE(jarHolds(0));
    EXPECT_EQ(cookieSentWithDownload(), QByteArray());
}

} // namespace
