#include "platform/qt/NetworkUrlDownloader.h"

#include "platform/qt/ContentDecoder.h"
#include "platform/qt/FileReplacement.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <optional>

namespace {

// What the HTTP client may hold of an answer before the downloader has taken it: without a
// bound, a fast server fills memory far past the size limit before the limit is looked at.
constexpr qint64 readBufferSize = 256 * 1024;

// The HTTP client also ends an answer cut short by a closed connection as if it were whole, so
// the body's length is checked here against the Content-Length of an unchunked answer, and a
// compressed body must have reached the end of its stream.
bool cameWhole(const QNetworkReply &reply, qint64 bodyBytes, const ContentDecoder &decoder)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    const bool chunked = reply.rawHeader("Transfer-Encoding").toLower().contains("chunked");
    return decoder.complete() && (chunked || !length.isValid() || length.toLongLong() == bodyBytes);
}

} // namespace

NetworkUrlDownloader::NetworkUrlDownloader(QNetworkAccessManager &network, qint64 sizeLimit,
                                           std::chrono::milliseconds silenceLimit,
                                           std::chrono::milliseconds wholeLimit)
    : m_network(network)
    , m_sizeLimit(sizeLimit)
    , m_silenceLimit(silenceLimit)
    , m_wholeLimit(wholeLimit)
{
}

UrlDownloader::Result NetworkUrlDownloader::fetch(const QString &address, const QString &localFile)
{
    FileReplacement file(QString(localFile).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!file.open())
        return { Outcome::NotWritten, QString() };

    QNetworkRequest request(QUrl(address, QUrl::TolerantMode));
    request.setTransferTimeout(int(m_silenceLimit.count()));
    // Naming the encodings keeps the client from decoding the body itself, which would drop the
    // Content-Length and so take a compressed body cut short for a whole one.
    request.setRawHeader("Accept-Encoding", ContentDecoder::acceptedEncodings());
    const QPointer<QNetworkReply> reply = m_network.get(request);
    reply->setReadBufferSize(readBufferSize);

    std::optional<ContentDecoder> decoder;
    qint64 bodyBytes = 0;
    bool written = true;
    const auto store = [&] {
        if (!decoder)
            decoder.emplace(reply->rawHeader("Content-Encoding"), m_sizeLimit);
        const QByteArray body = reply->readAll();
        bodyBytes += body.size();
        const QByteArray content = decoder->decode(body);
        written = written && file.device().write(content) == content.size();
        if (decoder->failed() && reply->isRunning())
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, store);
    // An answer that says at once that it is too long is not taken in at all.
    bool announcedTooLarge = false;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_sizeLimit) {
            announcedTooLarge = true;
            reply->abort();
        }
    });

    // A local loop, so that timers, sockets and the window go on while the transfer runs.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(m_wholeLimit, reply, &QNetworkReply::abort);
    if (reply->isRunning())
        loop.exec();

    // The manager went away during the wait, taking the reply with it.
    if (!reply)
        return { Outcome::Incomplete, QString() };
    // The loop also ends when the program quits; a transfer cut off there is not complete.
    if (reply->isRunning())
        reply->abort();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    Outcome outcome = Outcome::Replaced;
    if (announcedTooLarge)
        outcome = Outcome::TooLarge;
    else if (!status.isValid())
        outcome = Outcome::Unreachable;
    else if (status.toInt() < 200 || status.toInt() >= 300)
        outcome = Outcome::Refused;
    else if (reply->error() == QNetworkReply::NoError)
        store();
    if (outcome == Outcome::Replaced) {
        if (decoder && decoder->tooLarge())
            outcome = Outcome::TooLarge;
        else if (reply->error() != QNetworkReply::NoError
                 || !cameWhole(*reply, bodyBytes, *decoder))
            outcome = Outcome::Incomplete;
        else if (!written)
            outcome = Outcome::NotWritten;
    }
    const QString stamp = QString::fromLatin1(reply->rawHeader("Last-Modified"));
    delete reply.data();
    // Without a commit the temporary file is removed and the target stays as it was.
    if (outcome != Outcome::Replaced)
        return { outcome, QString() };
    if (!file.commit())
        return { Outcome::NotWritten, QString() };
    return { Outcome::Replaced, stamp };
}
