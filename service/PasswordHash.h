#pragma once

#include <QString>

#include <string>

// Salted password hashes with PBKDF2-HMAC-SHA-256: "pbkdf2-sha256$iterations$salt$hash" with
// the salt and hash in hexadecimal. The iteration count travels with each hash, so it can be
// raised without invalidating older ones.
class PasswordHash
{
public:
    static constexpr int Iterations = 100000;

    static QString make(const std::string &password);
    // Compares in constant time; false for a hash that is not of this form.
    static bool matches(const QString &hash, const std::string &password);
    // A well-formed hash that no password is known for.
    static QString decoy();
};
