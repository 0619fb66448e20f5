/*
 * Builds the service's HTML answers. Each helper fixes a status and a heading and passes them to
 * page. page wraps one escaped heading and paragraph in the frame of HtmlPage::render and hands
 * the document to html, which sets the status and the body. statusText only maps codes to short
 * texts.
 */
#include "Replies.h"

#include "HtmlPage.h"

void Replies::html(httplib::Response &response, int status, const std::string &document)
{
    response.status = status;
    response.set_content(document, "text/html; charset=utf-8");
}

void Replies::page(httplib::Response &response, int status, const QString &heading,
                   const QString &text)
{
    // Both heading and text are escaped, so a reason may hold any characters; the heading also
    // becomes the frame's title.
    html(response, status,
         HtmlPage::render(heading,
                          QStringLiteral("<h1>%1</h1>\n<p>%2</p>")
                              .arg(HtmlPage::escape(heading), HtmlPage::escape(text))));
}

void Replies::accessDenied(httplib::Response &response, const QString &reason)
{
    page(response, 403, QStringLiteral("Access denied"), reason);
}

void Replies::badRequest(httplib::Response &response, const QString &reason)
{
    page(response, 400, QStringLiteral("Bad request"), reason);
}

void Replies::notFound(httplib::Response &response)
{
    page(response, 404, QStringLiteral("Not found"),
         QStringLiteral("There is nothing at this address."));
}

QString Replies::statusText(int status)
{
    switch (status) {
    case 400:
        return QStringLiteral("Bad request");
    case 403:
        return QStringLiteral("Forbidden");
    case 404:
        return QStringLiteral("Not found");
    case 405:
        return QStringLiteral("Method not allowed");
    case 413:
        return QStringLiteral("Request too large");
    case 414:
        return QStringLiteral("Request too long");
    case 416:
        return QStringLiteral("Range not satisfiable");
    case 429:
        return QStringLiteral("Too many attempts");
    case 500:
        return QStringLiteral("Internal server error");
    case 503:
        return QStringLiteral("Service unavailable");
    // Any code not listed, e.g. 402, gets this generic text.
    default:
        return QStringLiteral("Request failed");
    }
}
