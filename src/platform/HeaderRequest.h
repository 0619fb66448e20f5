#pragma once

#include <QString>

// One HTTP request made only to read the Last-Modified header and the others that come with it.
// It runs in the background while the caller waits (letting events run) and reads afterwards.
// It costs the headers only, whatever the file's size: it asks with HEAD, and only where a
// server refuses HEAD (405, 501) or leaves Last-Modified out of its answer, with a GET of the
// first byte, hung up once the headers are in. Destroying the object releases it and ends any
// transfer still running.
class HeaderRequest
{
public:
    virtual ~HeaderRequest() = default;

    // Prepares a request for `address`, an absolute http or https address (a query string
    // included). Nothing is sent yet. Each object carries one request: a call after `send`
    // changes nothing.
    virtual void open(const QString &address) = 0;
    // Sends the opened request and returns at once; does nothing when none was opened.
    virtual void send() = 0;
    // The value of the named response header, the name in any letter case. Empty while no
    // response has arrived, when none ever will, and when the response has no such header.
    virtual QString responseHeader(const QString &name) const = 0;
};
