/*
 * Addresses with a scheme of two or more letters stay URLs; all others load as local files.
 */
#include "platform/qt/BrowserAddress.h"

QUrl browserUrl(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QString(address).replace(QLatin1Char('\\'), QLatin1Char('/')));
}
