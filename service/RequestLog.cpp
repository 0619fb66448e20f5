/*
 * Writes one compact JSON line per request to a log file that only its owner may read. record
 * gathers the time, client, method, path, raw and decoded query and headers, passing each text
 * through TokenShortener and cutting token fields and cookie values to SecretDigits characters;
 * recordRefusal writes only time, client and status. Both go through write, which under the mutex
 * rotates the file near MaxBytes and appends the line, so threads never interleave lines. With an
 * empty path or a failed open both return at once.
 */
#include "RequestLog.h"

#include "QueryFields.h"
#include "TokenShortener.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString text(const std::string &bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Adds a value under the name; a second value makes the entry an array.
void add(QJsonObject &object, const QString &name, const QString &value)
{
    const auto existing = object.constFind(name);
    if (existing == object.constEnd()) {
        object.insert(name, value);
        return;
    }
    // The first repeat turns the stored string into an array: "x" then "y" gives ["x","y"], and a
    // third value "z" appends to make ["x","y","z"].
    QJsonArray values = existing->isArray() ? existing->toArray() : QJsonArray { *existing };
    values.append(value);
    object.insert(name, values);
}

bool isLibraryNote(const std::string &name)
{
    // httplib adds these entries to the request's headers itself; they are left out, as the client
    // did not send them.
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR"
        || name == "LOCAL_PORT";
}

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

std::string shortened(const std::string &secret)
{
    // "abcdef1234567" becomes "abcdef12"; a shorter text stays whole.
    return secret.substr(0, RequestLog::SecretDigits);
}

std::string withShortTokens(const std::string &text)
{
    return TokenShortener::shortenTokens(text, RequestLog::SecretDigits);
}

bool isTokenName(const std::string &name)
{
    // Query fields with these names hold a token as their whole value, so the value is cut
    // outright rather than searched.
    return name == "e" || name == "E";
}

// A Cookie header with each value shortened; a cookie without "=" is a value alone.
std::string withShortCookies(const std::string &header)
{
    std::string out;
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find(';', start);
        if (end == std::string::npos)
            end = header.size();
        const std::string cookie = header.substr(start, end - start);
        const std::size_t equals = cookie.find('=');
        // With "=" the value starts after it, otherwise at the first non-space: " abc123456789"
        // becomes " abc12345". A cookie of spaces alone has no value and is copied unchanged.
        const std::size_t value
            = equals == std::string::npos ? cookie.find_first_not_of(' ') : equals + 1;
        out += value == std::string::npos
            ? cookie
            : cookie.substr(0, value) + shortened(cookie.substr(value));
        // The separator is put back only between cookies, so "a=1; b=2" keeps its shape.
        if (end < header.size())
            out += ';';
        start = end + 1;
    }
    return out;
}

} // namespace

RequestLog::RequestLog(const QString &path)
    : m_path(path)
{
    if (!path.isEmpty())
        open();
}

bool RequestLog::open()
{
    // Created for the owner alone, and made so if it existed already.
    const int descriptor = ::open(QFile::encodeName(m_path).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0 || fchmod(descriptor, 0600) != 0) {
        m_errorString = QString::fromLocal8Bit(std::strerror(errno));
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    if (!m_file.open(descriptor, QIODevice::WriteOnly | QIODevice::Append,
                     QFileDevice::AutoCloseHandle)) {
        m_errorString = m_file.errorString();
        ::close(descriptor);
        return false;
    }
    return true;
}

void RequestLog::record(const httplib::Request &request, int status)
{
    if (!m_file.isOpen())
        return;
    QJsonObject entry;
    entry.insert(QStringLiteral("time"), now());
    entry.insert(QStringLiteral("remote"), text(request.remote_addr));
    entry.insert(QStringLiteral("method"), text(request.method));
    entry.insert(QStringLiteral("path"), text(withShortTokens(request.path)));
    entry.insert(QStringLiteral("query"),
                 text(withShortTokens(QueryFields::rawQuery(request.target))));
    // A malformed query gives null under "fields", which a reader can tell apart from an object of
    // decoded fields.
    if (const auto fields = QueryFields::fromTarget(request.target)) {
        QJsonObject decoded;
        for (const auto &[name, value] : fields->all())
            add(decoded, text(withShortTokens(name)),
                text(isTokenName(name) ? shortened(value) : withShortTokens(value)));
        entry.insert(QStringLiteral("fields"), decoded);
    } else {
        entry.insert(QStringLiteral("fields"), QJsonValue::Null);
    }
    QJsonObject headers;
    for (const auto &[name, value] : request.headers) {
        if (!isLibraryNote(name))
            add(headers, text(withShortTokens(name)),
                text(text(name).compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0
                         ? withShortCookies(value)
                         : withShortTokens(value)));
    }
    entry.insert(QStringLiteral("headers"), headers);
    entry.insert(QStringLiteral("status"), status);
    write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
}

void RequestLog::recordRefusal(const std::string &remoteAddress, int status)
{
    if (!m_file.isOpen())
        return;
    QJsonObject entry;
    entry.insert(QStringLiteral("time"), now());
    entry.insert(QStringLiteral("remote"), text(remoteAddress));
    entry.insert(QStringLiteral("status"), status);
    write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
}

void RequestLog::write(const QByteArray &line)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // At 4,194,000 bytes a 400-byte line reaches 4,194,400 ≥ 4,194,304 and starts a new file
    // first. Requiring a non-empty file lets a line longer than MaxBytes be written whole instead
    // of rotating an empty file.
    if (m_file.isOpen() && m_file.size() > 0 && m_file.size() + line.size() >= MaxBytes) {
        m_file.close();
        const QString previous = m_path + QStringLiteral(".1");
        // QFile::rename does not overwrite, so the older ".1" file is removed before the current
        // file takes its name.
        QFile::remove(previous);
        QFile::rename(m_path, previous);
        open();
    }
    if (!m_file.isOpen())
        return;
    m_file.write(line + '\n');
    m_file.flush();
}
