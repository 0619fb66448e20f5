/*
 * Splits the first line of the version file into its fields, while the signature is checked
 * against that whole line rather than against the fields read from it.
 */
#include "update/VersionOffer.h"

#include "update/OfferSignature.h"

#include <QStringList>

VersionOffer VersionOffer::fromFileContent(const QByteArray &content)
{
    VersionOffer offer;
    const qsizetype end = content.indexOf('\n');
    offer.line = end < 0 ? content : content.left(end);
    if (offer.line.endsWith('\r'))
        offer.line.chop(1);
    // A missing field comes out empty; the version keeps its spaces.
    const QStringList fields = QString::fromLatin1(offer.line).split(QStringLiteral("||"));
    offer.version = fields.value(0);
    offer.installerUrl = fields.value(1).trimmed();
    offer.sha256 = fields.value(2).trimmed();
    return offer;
}

bool VersionOffer::isSignedBy(const QList<QByteArray> &trustedKeys) const
{
    return OfferSignature::verifies(line, trustedKeys);
}
