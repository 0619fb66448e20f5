#pragma once

#include <httplib.h>

#include <QString>

#include <string>

// The service's common answers. None of their texts is one that a browser's own error page
// would show, so the client never takes an answer of the service for a failed connection.
class Replies
{
public:
    static void html(httplib::Response &response, int status, const std::string &document);
    // A page in the service's frame with a heading and one paragraph of text.
    static void page(httplib::Response &response, int status, const QString &heading,
                     const QString &text);
    // 403 with a page whose heading says "Access denied".
    static void accessDenied(httplib::Response &response, const QString &reason);
    // 400 with the reason.
    static void badRequest(httplib::Response &response, const QString &reason);
    // The neutral answer for an address that does not exist.
    static void notFound(httplib::Response &response);
    // The short text for an error status that no handler described, e.g. "Not found".
    static QString statusText(int status);
};
