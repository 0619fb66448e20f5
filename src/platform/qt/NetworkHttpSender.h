#pragma once

#include "platform/HttpSender.h"

class QNetworkAccessManager;

// Fire-and-forget GET requests over the program's HTTP client, which carries the proxy choice.
// Each reply is dropped once its head is in; its content is never read.
class NetworkHttpSender : public HttpSender
{
public:
    explicit NetworkHttpSender(QNetworkAccessManager &network);

    void sendGet(const QUrl &address) override;

private:
    QNetworkAccessManager &m_network;
};
