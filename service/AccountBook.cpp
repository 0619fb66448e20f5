/*
 * Keeps subscriber accounts in a map keyed by normalised e-mail address and mirrors it to a JSON
 * array file. open loads the file and adds the demo account. add validates, hashes and inserts an
 * entry, then rewrites the whole file, undoing the insert if the write fails. verify checks a
 * password against the stored hash. All three take m_mutex around the map, and save expects its
 * caller to hold it already.
 */
#include "AccountBook.h"

#include "PasswordHash.h"
#include "RegistrationEntry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

QString normalEmail(const QString &email)
{
    return email.trimmed().toLower();
}

QString normalEmail(const std::string &email)
{
    return normalEmail(QString::fromUtf8(email.data(), static_cast<qsizetype>(email.size())));
}

} // namespace

AccountBook::AccountBook(const QString &filePath)
    : m_filePath(filePath)
{
}

bool AccountBook::open(QString &error)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    QFile file(m_filePath);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            error = file.errorString();
            return false;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        // A non-array top level stops opening; parseError names a cause only when the JSON itself
        // is malformed.
        if (!document.isArray()) {
            error = QStringLiteral("%1 is not an account list: %2")
                        .arg(m_filePath, parseError.errorString());
            return false;
        }
        for (const QJsonValue &value : document.array()) {
            const QJsonObject object = value.toObject();
            // Entries whose addresses normalise alike overwrite one another, and the later one is
            // kept; missing fields become empty strings.
            m_accounts[normalEmail(object.value(QStringLiteral("email")).toString())]
                = Account { object.value(QStringLiteral("firstName")).toString(),
                            object.value(QStringLiteral("lastName")).toString(),
                            object.value(QStringLiteral("password")).toString() };
        }
    }
    const QString demo = QString::fromLatin1(DemoEmail);
    // The file is rewritten only when the demo account had to be added.
    if (m_accounts.count(demo) == 0) {
        m_accounts[demo] = Account { QStringLiteral("Demo"), QStringLiteral("Subscriber"),
                                     PasswordHash::make(DemoPassword) };
        return save(error);
    }
    return true;
}

AccountBook::Outcome AccountBook::add(const QString &email, const QString &firstName,
                                      const QString &lastName, const std::string &password)
{
    const QString key = normalEmail(email);
    if (!RegistrationEntry::isAcceptableEmail(key)
        || !RegistrationEntry::isAcceptableName(firstName)
        || !RegistrationEntry::isAcceptableName(lastName)
        || !RegistrationEntry::isAcceptablePassword(password))
        return Outcome::Invalid;
    // The hash is made before the lock is taken, so a slow hash never blocks other callers; the
    // duplicate check therefore comes after it.
    Account account { firstName.trimmed(), lastName.trimmed(), PasswordHash::make(password) };
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_accounts.count(key) != 0)
        return Outcome::AlreadyExists;
    m_accounts[key] = std::move(account);
    QString error;
    if (!save(error)) {
        // Removing the entry again keeps the map equal to the file after a failed write.
        m_accounts.erase(key);
        return Outcome::NotSaved;
    }
    return Outcome::Added;
}

bool AccountBook::verify(const std::string &email, const std::string &password) const
{
    QString hash;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_accounts.find(normalEmail(email));
        if (found != m_accounts.end())
            hash = found->second.passwordHash;
    }
    // An unknown address costs as much as a wrong password, so timing tells nothing.
    const bool matches
        = PasswordHash::matches(hash.isEmpty() ? PasswordHash::decoy() : hash, password);
    // The empty-hash test is what rejects unknown addresses, even if the password happens to match
    // the decoy.
    return matches && !hash.isEmpty();
}

// QSaveFile replaces the file only on commit, so a failed write leaves the old file in place. The
// map is read here without locking, so callers must hold m_mutex.
bool AccountBook::save(QString &error) const
{
    QJsonArray list;
    for (const auto &[email, account] : m_accounts) {
        list.append(QJsonObject { { QStringLiteral("email"), email },
                                  { QStringLiteral("firstName"), account.firstName },
                                  { QStringLiteral("lastName"), account.lastName },
                                  { QStringLiteral("password"), account.passwordHash } });
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(list).toJson());
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
