/*
 * Builds the program's own page for an unreachable service by filling a fixed HTML template with
 * the failed address and the engine's reason.
 */
#include "platform/qt/BrowserErrorPage.h"

#include <QUrl>

namespace {

// Static markup with two placeholders, %1 for the address and %2 for the reason; the reading pane
// matches on this wording, so editing the heading or the "Cannot find server" line changes what it
// recognizes.
const char pageTemplate[] = R"(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>The page cannot be displayed</title>
<style>
body { margin: 0; background: #ffffff; color: #000000; font: 13px Tahoma, Verdana, sans-serif; }
.sheet { max-width: 620px; margin: 28px 36px; }
.heading { display: flex; align-items: center; gap: 14px; }
.sign { width: 34px; height: 34px; border-radius: 50%; background: #d52b1e; color: #ffffff;
        font: bold 24px Arial, sans-serif; text-align: center; line-height: 34px; flex: none; }
h1 { font-size: 17px; font-weight: bold; margin: 0; }
hr { border: none; border-top: 1px solid #c0c0c0; margin: 16px 0; }
p, li { line-height: 1.45; }
ul { padding-left: 22px; }
h2 { font-size: 13px; font-weight: bold; color: #4c4c4c; margin: 18px 0 4px; }
.address { color: #0b3d91; word-break: break-all; }
.detail { color: #707070; font-size: 11px; }
</style>
</head>
<body>
<div class="sheet">
<div class="heading"><div class="sign">!</div><h1>The page cannot be displayed</h1></div>
<p>The page you asked for is not available right now. The service may be busy or down for
maintenance, or this computer may not be connected to the Internet.</p>
<hr>
<p>Please try the following:</p>
<ul>
<li>Check that this computer is connected to the Internet.</li>
<li>If you connect through a proxy server, check the proxy settings of this computer.</li>
<li>Wait a few moments, then open the page again.</li>
</ul>
<h2>Cannot find server</h2>
<p class="address">%1</p>
<p class="detail">%2</p>
</div>
</body>
</html>
)";

} // namespace

QString browserErrorPage(const QUrl &address, const QString &reason)
{
    // Both values are HTML-escaped before they fill %1 and %2, so an address or reason holding <
    // or & shows as text; the two-argument arg fills both in one pass, so a "%2" inside the
    // address is left as it stands.
    return QString::fromUtf8(pageTemplate)
        .arg(address.toDisplayString().toHtmlEscaped(), reason.toHtmlEscaped());
}
