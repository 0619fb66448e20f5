/*
 * Stores passwords as salted PBKDF2-HMAC-SHA-256 strings and checks them against a given password.
 * make draws a fresh random salt, derives a key with the current iteration count and formats all
 * three. matches splits a stored string back into count, salt and key, derives again from the
 * given password with that count and salt, and compares the results. decoy makes one such string
 * per process from random bytes that are never kept.
 */
#include "PasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {

constexpr int SaltSize = 16;
constexpr int HashSize = 32;
// Upper bound on the count read back from a stored string, so a string cannot make matches run
// more than ten million rounds.
constexpr int MaxIterations = 10000000;

QByteArray derive(const std::string &password, const QByteArray &salt, int iterations)
{
    QByteArray hash(HashSize, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), HashSize,
                          reinterpret_cast<unsigned char *>(hash.data()))
        != 1)
        throw std::runtime_error("PBKDF2 failed");
    return hash;
}

// With 100000 iterations, a 16-byte salt and a 32-byte key, this gives pbkdf2-sha256$100000$
// followed by 32 and then 64 lowercase hex digits, separated by $.
QString format(const QByteArray &salt, const QByteArray &hash, int iterations)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(hash.toHex()));
}

} // namespace

QString PasswordHash::make(const std::string &password)
{
    QByteArray salt(SaltSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), SaltSize) != 1)
        throw std::runtime_error("the system's random source failed");
    return format(salt, derive(password, salt, Iterations), Iterations);
}

bool PasswordHash::matches(const QString &hash, const std::string &password)
{
    const QStringList parts = hash.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    bool numeric = false;
    const int iterations = parts[1].toInt(&numeric);
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    // Every field is checked before anything is derived. The key must decode to exactly HashSize
    // bytes, which also keeps the comparison below within both buffers.
    if (!numeric || iterations < 1 || iterations > MaxIterations || salt.isEmpty()
        || expected.size() != HashSize)
        return false;
    const QByteArray actual = derive(password, salt, iterations);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), HashSize) == 0;
}

QString PasswordHash::decoy()
{
    // Built on the first call only. If RAND_bytes throws, the static stays unset and the next call
    // tries again.
    static const QString hash = [] {
        std::string secret(32, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char *>(secret.data()), 32) != 1)
            throw std::runtime_error("the system's random source failed");
        return make(secret);
    }();
    return hash;
}
