#include "platform/qt/NetworkHeaderRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

constexpr int redirectLimit = 5;

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// An answer with an error status ends by itself in a moment and closes with the reply: aborting
// it as well makes it report a second error, which the HTTP client takes for an internal fault
// and prints.
void stopReply(QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.isRunning() && reply.error() == QNetworkReply::NoError && status < 400)
        reply.abort();
}

} // namespace

NetworkHeaderRequest::NetworkHeaderRequest(QNetworkAccessManager &network)
    : m_network(network)
{
}

NetworkHeaderRequest::~NetworkHeaderRequest()
{
    if (!m_reply)
        return;
    // Closes the connection of a request still waiting for its answer.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    stopReply(*reply);
    delete reply;
}

void NetworkHeaderRequest::open(const QString &address)
{
    if (!m_sent)
        m_address = QUrl(address, QUrl::TolerantMode);
}

void NetworkHeaderRequest::send()
{
    if (m_sent || !m_address.isValid())
        return;
    m_sent = true;
    ask(m_address);
}

QString NetworkHeaderRequest::responseHeader(const QString &name) const
{
    for (const QNetworkReply::RawHeaderPair &header : m_headers) {
        if (QString::fromLatin1(header.first).compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(header.second);
    }
    return QString();
}

// Redirects are followed here rather than by the manager: each hop is then a request of its
// own, which stops as soon as its headers are in.
void NetworkHeaderRequest::ask(const QUrl &address)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept-Encoding", "identity");
    if (!m_head)
        request.setRawHeader("Range", "bytes=0-0");
    QNetworkReply *reply = m_head ? m_network.head(request) : m_network.get(request);
    m_reply = reply;
    // A HEAD answer may end without a separate headers signal; whichever comes first counts.
    const auto atHeaders = [this, reply] {
        if (reply == m_reply)
            keepHeadersAndStop();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, atHeaders);
    QObject::connect(reply, &QNetworkReply::finished, reply, atHeaders);
}

void NetworkHeaderRequest::keepHeadersAndStop()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    stopReply(*reply);
    // Inside the reply's own signal: it goes once the signal has returned.
    reply->deleteLater();
    const QUrl target = redirectTarget(*reply);
    if (target.isValid()) {
        ++m_redirects;
        ask(target);
        return;
    }
    if (wantsFirstByteInstead(*reply)) {
        m_head = false;
        ask(reply->url());
        return;
    }
    m_headers = reply->rawHeaderPairs();
}

// A server that refuses HEAD, or leaves the stamp out of a HEAD answer, is asked for the first
// byte instead. A request that got no answer at all is not repeated.
bool NetworkHeaderRequest::wantsFirstByteInstead(const QNetworkReply &reply) const
{
    if (!m_head)
        return false;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        return false;
    return status == 405 || status == 501 || !reply.hasRawHeader("Last-Modified");
}

// Followed like the manager's default: a few hops at most, never from https down to http.
QUrl NetworkHeaderRequest::redirectTarget(const QNetworkReply &reply) const
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isRedirect(status) || m_redirects >= redirectLimit)
        return QUrl();
    const QUrl target = reply.url().resolved(QUrl::fromEncoded(reply.rawHeader("Location")));
    const bool downgrade = reply.url().scheme() == QLatin1String("https")
        && target.scheme() != QLatin1String("https");
    const bool web
        = target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https");
    if (!reply.hasRawHeader("Location") || downgrade || !web)
        return QUrl();
    return target;
}
