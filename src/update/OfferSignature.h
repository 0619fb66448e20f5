#pragma once

#include <QByteArray>
#include <QList>

// Whether a version file's first line is the publisher's: its fourth "||" field is an Ed25519
// signature, in base64, over the line's first three fields exactly as they stand (the "||"
// between them included), made with the private half of one of `trustedKeys` (raw 32-byte
// public keys, each in base64). A line without that field, with more fields, with a signature
// that is not base64 or not 64 bytes, or with one no trusted key verifies, is not.
namespace OfferSignature {

bool verifies(const QByteArray &line, const QList<QByteArray> &trustedKeys);

}
