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
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
