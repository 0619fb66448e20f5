/*
 * Builds every HTML page from one template. render fills in the escaped title, the fixed style
 * sheet and the caller's body markup, and returns the page as UTF-8 bytes for the reply. escape
 * turns text into markup-safe text for callers that build body markup, and its std::string
 * overload decodes UTF-8 first.
 */
#include "HtmlPage.h"

namespace {

// The style sheet is inlined in each page's head, so a page needs no further request to be styled.
const char *const Style = R"(
body { margin: 0; font-family: "DejaVu Sans", Tahoma, Verdana, sans-serif; color: #222;
       background: #f4f4f4; }
header { background: #4c4c4c; color: #fff; padding: 14px 28px; display: flex;
         align-items: baseline; gap: 18px; border-bottom: 4px solid #ff7901; }
header .brand { font-size: 24px; font-weight: bold; letter-spacing: 1px; }
header .brand span { color: #ff7901; }
header nav a { color: #eee; margin-right: 14px; text-decoration: none; font-size: 13px; }
header nav a:hover { color: #ff7901; }
main { max-width: 860px; margin: 24px auto; background: #fff; padding: 24px 32px;
       box-shadow: 0 1px 4px rgba(0,0,0,.15); }
h1 { margin-top: 0; font-size: 26px; color: #333; }
.date { color: #777; margin-top: -10px; }
.headline { font-size: 17px; color: #ff7901; font-weight: bold; }
table { border-collapse: collapse; margin: 16px 0; min-width: 60%; }
th, td { padding: 6px 12px; border-bottom: 1px solid #ddd; text-align: right; }
th:first-child, td:first-child { text-align: left; }
th { background: #a1a1a1; color: #fff; }
.up { color: #1b7f3b; } .down { color: #b3261e; }
form label { display: block; margin: 10px 0 4px; }
form input, form textarea { width: 320px; padding: 5px; }
form button { margin-top: 14px; padding: 6px 18px; background: #ff7901; color: #fff;
              border: 0; cursor: pointer; }
.notice { background: #fff4e8; border-left: 4px solid #ff7901; padding: 8px 12px; }
footer { text-align: center; color: #888; font-size: 12px; margin: 20px; }
)";

} // namespace

std::string HtmlPage::render(const QString &title, const QString &body)
{
    // Only the title is escaped here; the body goes in as it is, so the caller must escape any
    // text inside it.
    const QString page = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>%1 - Maravel</title>\n<style>%2</style>\n</head>\n<body>\n"
        "<header><div class=\"brand\">MARA<span>VEL</span></div>\n"
        "<nav><a href=\"/\">Home</a><a href=\"/orvane/register.aspx\">Free account</a>"
        "<a href=\"/orvane/privacy.html\">Privacy</a>"
        "<a href=\"/pop_up/Disclaimers.asp\">Disclaimers</a></nav></header>\n"
        "<main>\n%3\n</main>\n"
        "<footer>Maravel demo service. The reports are generated for demonstration and are not "
        "investment advice.</footer>\n</body>\n</html>\n")
                             .arg(escape(title), QString::fromLatin1(Style), body);
    // toStdString encodes as UTF-8, which matches the charset the head declares.
    return page.toStdString();
}

QString HtmlPage::escape(const QString &text)
{
    // toHtmlEscaped covers <, >, & and the double quote; replacing the single quote as well lets
    // the result sit in single-quoted attributes too.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString HtmlPage::escape(const std::string &utf8)
{
    // Bytes that are not valid UTF-8 do not fail here; QString::fromUtf8 puts replacement
    // characters in their place.
    return escape(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
