/*
 * Keeps this jar in step with the browser's cookie store: each cookie the store adds is inserted
 * here, and each one it removes is deleted.
 */
#include "platform/qt/BrowserCookieJar.h"

#include <QNetworkCookie>
#include <QWebEngineCookieStore>

BrowserCookieJar::BrowserCookieJar(QWebEngineCookieStore &browserCookies, QObject *parent)
    : QNetworkCookieJar(parent)
{
    connect(&browserCookies, &QWebEngineCookieStore::cookieAdded, this,
            [this](const QNetworkCookie &cookie) { insertCookie(cookie); });
    connect(&browserCookies, &QWebEngineCookieStore::cookieRemoved, this,
            [this](const QNetworkCookie &cookie) { deleteCookie(cookie); });
}
