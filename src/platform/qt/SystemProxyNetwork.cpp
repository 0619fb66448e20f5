#include "platform/qt/SystemProxyNetwork.h"

#include <QNetworkProxyFactory>

SystemProxyNetwork::SystemProxyNetwork(QObject *parent)
    : QNetworkAccessManager(parent)
{
    // Application-wide, so that the browser engine's own network stack follows it too.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
}
