#pragma once

#include "platform/HeaderRequest.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;

// A header request over the program's HTTP client. The transfer is aborted as soon as the
// response headers are in, so the body never comes down; the headers are kept for reading.
// Redirects are followed.
class NetworkHeaderRequest : public HeaderRequest
{
public:
    explicit NetworkHeaderRequest(QNetworkAccessManager &network);
    ~NetworkHeaderRequest() override;

    void open(const QString &address) override;
    void send() override;
    QString responseHeader(const QString &name) const override;

private:
    void get(const QUrl &address);
    void keepHeadersAndStop();
    QUrl redirectTarget(const QNetworkReply &reply) const;

    QNetworkAccessManager &m_network;
    QUrl m_address;
    bool m_sent = false;
    int m_redirects = 0;
    QPointer<QNetworkReply> m_reply;
    QList<QNetworkReply::RawHeaderPair> m_headers;
};
