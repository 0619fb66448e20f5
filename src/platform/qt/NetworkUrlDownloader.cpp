#include "platform/qt/NetworkUrlDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

NetworkUrlDownloader::NetworkUrlDownloader(QNetworkAccessManager &network,
                                           std::chrono::milliseconds silenceLimit,
                                           std::chrono::milliseconds wholeLimit)
    : m_network(network)
    , m_silenceLimit(silenceLimit)
    , m_wholeLimit(wholeLimit)
{
}

bool NetworkUrlDownloader::download(const QString &address, const QString &localFile)
{
    QSaveFile file(QString(localFile).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    request.setTransferTimeout(int(m_silenceLimit.count()));
    const QPointer<QNetworkReply> reply = m_network.get(request);

    bool written = true;
    const auto store = [&] {
        const QByteArray data = reply->readAll();
        written = written && file.write(data) == data.size();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, store);

    // A local loop, so that timers, sockets and the window go on while the transfer runs.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(m_wholeLimit, reply, &QNetworkReply::abort);
    if (reply->isRunning())
        loop.exec();

    // The manager went away during the wait, taking the reply with it.
    if (!reply)
        return false;
    // The loop also ends when the program quits; a transfer cut off there is not complete.
    if (reply->isRunning())
        reply->abort();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool complete = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    if (complete)
        store();
    delete reply.data();
    // Without a commit the temporary file is removed and the target stays as it was.
    return complete && written && file.commit();
}
