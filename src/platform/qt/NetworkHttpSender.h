#pragma once

#include "platform/HttpSender.h"

class QNetworkAccessManager;

// Fire-and-forget GET requests over the program's HTTP client, which carries the proxy choice.
// Each reply is dropped once it has finished; its content is never read.
class NetworkHttpSender : public HttpSender
{
public:
    explicit NetworkHttpSender(QNetworkAccessManager &network);

    void sendGet(const QUrl &address) override;

private:
    QNetworkAccessManager &m_network;
};
