/*
 * Tests OfferSignature::verifies against lines signed by throwaway SigningKey pairs, where a
 * signed line is the three offer fields, "||", and a base64 signature over exactly those fields.
 * The first table changes single bytes and mangles the fourth field so that only the untouched
 * publisher line passes. The other tests show that any one of several trusted keys is enough, and
 * that unusable entries in the trusted list accept nothing.
 */
#include "update/OfferSignature.h"

#include "SigningKey.h"

#include <gtest/gtest.h>

namespace {

// The signed fields; their indices pick the bytes that the cases below change.
const QByteArray fields = "1.10.1002||http://127.0.0.1:8750/download/OrvaneUpdate.exe||"
                          "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// The signed line with the byte at `at` changed.
QByteArray changedAt(QByteArray line, qsizetype at)
{
    // Flipping the lowest bit always changes the byte, so the line differs from the signed one at
    // exactly that position.
    line[at] = char(line[at] ^ 0x01);
    return line;
}

TEST(OfferSignature, OnlyAWholeLineSignedByATrustedKeyVerifies)
{
    const SigningKey publisher;
    const SigningKey stranger;
    const QByteArray line = publisher.signLine(fields);
    const QByteArray signature = publisher.signatureBase64(fields);
    // A 64-byte signature is 88 base64 characters, so the short and long cases decode to fewer or
    // more bytes. The last case shows that the signature must cover the fields without the
    // trailing separator.
    const struct
    {
        const char *name;
        QByteArray line;
        bool verifies;
    } cases[] = {
        { "signed by the publisher", line, true },
        { "signed by another key", stranger.signLine(fields), false },
        { "version changed", changedAt(line, 5), false },
        { "address changed", changedAt(line, fields.indexOf("download")), false },
        { "digest changed", changedAt(line, fields.size() - 1), false },
        { "no fourth field", fields, false },
        { "empty fourth field", fields + "||", false },
        { "not base64", fields + "||" + signature.left(80) + "!!!!!!==", false },
        { "signature too short", fields + "||" + signature.left(84), false },
        { "signature too long", fields + "||" + signature.left(86) + "AAAA==", false },
        { "a fifth field", line + "||more", false },
        { "signature over the line with its separator",
          fields + "||" + publisher.signatureBase64(fields + "||"), false },
    };
    // Each case is checked against the publisher's key alone.
    for (const auto &c : cases)
        EXPECT_EQ(OfferSignature::verifies(c.line, { publisher.publicKey() }), c.verifies)
            << c.name;
}

TEST(OfferSignature, EachOfSeveralTrustedKeysIsAccepted)
{
    const SigningKey oldKey;
    const SigningKey newKey;
    // Either key verifies its own line, and a third, untrusted key does not.
    const QList<QByteArray> trusted { oldKey.publicKey(), newKey.publicKey() };
    EXPECT_TRUE(OfferSignature::verifies(oldKey.signLine(fields), trusted));
    EXPECT_TRUE(OfferSignature::verifies(newKey.signLine(fields), trusted));
    EXPECT_FALSE(OfferSignature::verifies(SigningKey().signLine(fields), trusted));
}

TEST(OfferSignature, UnusableTrustedKeysVerifyNothing)
{
    const SigningKey publisher;
    const QByteArray line = publisher.signLine(fields);
    // An empty list, blanks, text and a truncated key all fail; an unusable entry does not stop a
    // valid key listed after it.
    EXPECT_FALSE(OfferSignature::verifies(line, {}));
    EXPECT_FALSE(
        OfferSignature::verifies(line, { "", "not a key", publisher.publicKey().left(40) }));
    EXPECT_TRUE(OfferSignature::verifies(line, { "not a key", publisher.publicKey() }));
}

} // namespace
