#pragma once

#include "platform/HeaderRequest.h"

#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;

// A header request over the program's HTTP client: HEAD first, then where needed a GET of the
// first byte that is aborted as soon as its headers are in. Answers are asked for uncompressed,
// so that no server packs a file to answer. Redirects are followed.
class NetworkHeaderRequest : public HeaderRequest
{
public:
    explicit NetworkHeaderRequest(QNetworkAccessManager &network);
    ~NetworkHeaderRequest() override;

    void open(const QString &address) override;
    void send() override;
    QString responseHeader(const QString &name) const override;

private:
    void ask(const QUrl &address);
    void keepHeadersAndStop();
    bool wantsFirstByteInstead(const QNetworkReply &reply) const;
    QUrl redirectTarget(const QNetworkReply &reply) const;

    QNetworkAccessManager &m_network;
    QUrl m_address;
    bool m_sent = false;
    bool m_head = true;
    int m_redirects = 0;
    // The reply whose headers are awaited; null once they are in.
    QPointer<QNetworkReply> m_reply;
    QList<QNetworkReply::RawHeaderPair> m_headers;
};
