#include "platform/qt/NetworkHeaderRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307
        || status == 308;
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
    m_reply->abort();
    delete m_reply.data();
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
    m_reply = m_network.get(QNetworkRequest(m_address));
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply,
                     [this] { keepHeadersAndStop(); });
}

QString NetworkHeaderRequest::responseHeader(const QString &name) const
{
    for (const QNetworkReply::RawHeaderPair &header : m_headers) {
        if (QString::fromLatin1(header.first).compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(header.second);
    }
    return QString();
}

void NetworkHeaderRequest::keepHeadersAndStop()
{
    m_headers = m_reply->rawHeaderPairs();
    // The headers of a redirect are not the file's: the manager goes on to the new address,
    // and the next response brings the headers wanted.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!isRedirect(status) || !m_reply->hasRawHeader("Location"))
        m_reply->abort();
}
