#include "update/VersionOffer.h"

#include <QStringList>

VersionOffer VersionOffer::fromFileContent(const QByteArray &content)
{
    QString line = QString::fromLatin1(content);
    const qsizetype end = line.indexOf(QLatin1Char('\n'));
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    const QStringList fields = line.split(QStringLiteral("||"));
    VersionOffer offer;
    offer.version = fields.value(0);
    offer.installerUrl = fields.value(1).trimmed();
    offer.sha256 = fields.value(2).trimmed();
    return offer;
}
