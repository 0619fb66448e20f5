#pragma once

#include <QNetworkCookieJar>

class QWebEngineCookieStore;

// The embedded browser's cookies for the program's own HTTP client, so that a download presents
// what the browser holds, such as the cookie the service's PDF access check sets on its redirect.
// It follows the browser's store as cookies are added and removed, so it is made before the
// browser loads its first page. Set on the HTTP client, which then owns it.
class BrowserCookieJar : public QNetworkCookieJar
{
    Q_OBJECT

public:
    explicit BrowserCookieJar(QWebEngineCookieStore &browserCookies, QObject *parent = nullptr);
};
