/*
 * Sends nothing; each GET address is appended to `sent` in call order.
 */
#pragma once

#include "platform/HttpSender.h"

#include <QList>

class RecordingHttpSender : public HttpSender
{
public:
    void sendGet(const QUrl &address) override { sent.append(address); }

    QList<QUrl> sent;
};
