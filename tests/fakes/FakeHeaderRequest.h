#pragma once

#include "platform/HeaderRequest.h"

#include <QMap>

// One scripted exchange of a header request: what the server answers, and what the request did.
struct FakeHeaderExchange
{
    // Response headers; names in any letter case.
    QMap<QString, QString> headers;
    // Reads that come too early and find no response yet.
    int readsBeforeResponse = 0;

    QString openedAddress;
    bool sent = false;
    int reads = 0;
    bool released = false;
};

class FakeHeaderRequest : public HeaderRequest
{
public:
    explicit FakeHeaderRequest(FakeHeaderExchange &exchange)
        : m_exchange(exchange)
    {
    }
    ~FakeHeaderRequest() override { m_exchange.released = true; }

    void open(const QString &address) override
    {
        if (!m_exchange.sent)
            m_exchange.openedAddress = address;
    }
    void send() override { m_exchange.sent = !m_exchange.openedAddress.isEmpty(); }
    QString responseHeader(const QString &name) const override
    {
        ++m_exchange.reads;
        if (!m_exchange.sent || m_exchange.reads <= m_exchange.readsBeforeResponse)
            return QString();
        for (auto header = m_exchange.headers.cbegin(); header != m_exchange.headers.cend();
             ++header) {
            if (header.key().compare(name, Qt::CaseInsensitive) == 0)
                return header.value();
        }
        return QString();
    }

private:
    FakeHeaderExchange &m_exchange;
};
