#pragma once

#include <QString>

#include <string>

// The service's pages in one frame: the brand header with its links, the page's own content and
// the demo notice at the foot.
class HtmlPage
{
public:
    // The whole document; body is markup, title is text.
    static std::string render(const QString &title, const QString &body);
    // Text made safe to stand in markup and in attribute values.
    static QString escape(const QString &text);
    static QString escape(const std::string &utf8);
};
