#pragma once

#include <QString>

#include <map>
#include <mutex>
#include <string>

// The demo service's subscriber accounts, kept in a JSON file with salted PBKDF2-SHA-256
// password hashes ("pbkdf2-sha256$iterations$salt$hash", hexadecimal); no password is ever
// stored. E-mail addresses are compared without surrounding spaces and without regard to case.
class AccountBook
{
public:
    // The published login of the demo, created when missing.
    static constexpr const char *DemoEmail = "demo@orvane.test";
    static constexpr const char *DemoPassword = "orvane-demo";

    explicit AccountBook(const QString &filePath);

    // Reads the file (a missing file is an empty book) and adds the demo account when missing.
    bool open(QString &error);

    enum class Outcome { Added, AlreadyExists, Invalid, NotSaved };
    Outcome add(const QString &email, const QString &firstName, const QString &lastName,
                const std::string &password);
    bool verify(const std::string &email, const std::string &password) const;

private:
    struct Account
    {
        QString firstName;
        QString lastName;
        QString passwordHash;
    };

    bool save(QString &error) const;

    const QString m_filePath;
    mutable std::mutex m_mutex;
    std::map<QString, Account> m_accounts;
};
