#include "platform/qt/NetworkHttpSender.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

NetworkHttpSender::NetworkHttpSender(QNetworkAccessManager &network)
    : m_network(network)
{
}

void NetworkHttpSender::sendGet(const QUrl &address)
{
    QNetworkReply *reply = m_network.get(QNetworkRequest(address));
    // The answer's head says the request arrived; its body, however long, is not taken in.
    reply->setReadBufferSize(1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
