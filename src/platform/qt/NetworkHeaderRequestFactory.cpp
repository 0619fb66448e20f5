/*
 * Makes a new NetworkHeaderRequest on each call, all over the one network manager given here.
 */
#include "platform/qt/NetworkHeaderRequestFactory.h"

#include "platform/qt/NetworkHeaderRequest.h"

NetworkHeaderRequestFactory::NetworkHeaderRequestFactory(QNetworkAccessManager &network)
    : m_network(network)
{
}

std::unique_ptr<HeaderRequest> NetworkHeaderRequestFactory::create()
{
    return std::make_unique<NetworkHeaderRequest>(m_network);
}
