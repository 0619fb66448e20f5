#pragma once

#include <QByteArray>
#include <QList>

// The publisher's Ed25519 public keys that this build trusts to sign update offers, each the raw
// 32 bytes in base64; more than one while the publisher moves from an old key to a new one.
QList<QByteArray> builtInUpdateKeys();
