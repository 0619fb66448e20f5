#pragma once

#include <QString>

// One HTTP GET made only to read its response headers. It runs in the background while the
// caller waits (letting events run) and reads afterwards. The body is never fetched. Destroying
// the object releases it and ends any transfer still running.
class HeaderRequest
{
public:
    virtual ~HeaderRequest() = default;

    // Prepares a GET of `address`, an absolute http or https address (a query string included).
    // Nothing is sent yet. Each object carries one request: a call after `send` changes nothing.
    virtual void open(const QString &address) = 0;
    // Sends the opened request and returns at once; does nothing when none was opened.
    virtual void send() = 0;
    // The value of the named response header, the name in any letter case. Empty while no
    // response has arrived, when none ever will, and when the response has no such header.
    virtual QString responseHeader(const QString &name) const = 0;
};
