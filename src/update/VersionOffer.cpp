#include "update/VersionOffer.h"

#include "shell/StateFileLine.h"

#include <QStringList>

VersionOffer VersionOffer::fromFileContent(const QByteArray &content)
{
    const QStringList fields = stateFileLine(content).split(QStringLiteral("||"));
    VersionOffer offer;
    offer.version = fields.value(0);
    offer.installerUrl = fields.value(1).trimmed();
    offer.sha256 = fields.value(2).trimmed();
    return offer;
}
