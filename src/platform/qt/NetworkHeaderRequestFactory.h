#pragma once

#include "platform/HeaderRequestFactory.h"

class QNetworkAccessManager;

// Header requests over the program's HTTP client.
class NetworkHeaderRequestFactory : public HeaderRequestFactory
{
public:
    explicit NetworkHeaderRequestFactory(QNetworkAccessManager &network);

    std::unique_ptr<HeaderRequest> create() override;

private:
    QNetworkAccessManager &m_network;
};
