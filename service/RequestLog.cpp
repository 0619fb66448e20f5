#include "RequestLog.h"

#include "QueryFields.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    QJsonArray values = existing->isArray() ? existing->toArray() : QJsonArray {*existing};
    values.append(value);
    object.insert(name, values);
}

bool isLibraryNote(const std::string &name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR"
        || name == "LOCAL_PORT";
}

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

} // namespace

RequestLog::RequestLog(const QString &path)
{
    if (path.isEmpty())
        return;
    m_file.setFileName(path);
    m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void RequestLog::record(const httplib::Request &request, int status)
{
    if (!m_file.isOpen())
        return;
    QJsonObject entry;
    entry.insert(QStringLiteral("time"), now());
    entry.insert(QStringLiteral("remote"), text(request.remote_addr));
    entry.insert(QStringLiteral("method"), text(request.method));
    entry.insert(QStringLiteral("path"), text(request.path));
    entry.insert(QStringLiteral("query"), text(QueryFields::rawQuery(request.target)));
    if (const auto fields = QueryFields::fromTarget(request.target)) {
        QJsonObject decoded;
        for (const auto &[name, value] : fields->all())
            add(decoded, text(name), text(value));
        entry.insert(QStringLiteral("fields"), decoded);
    } else {
        entry.insert(QStringLiteral("fields"), QJsonValue::Null);
    }
    QJsonObject headers;
    for (const auto &[name, value] : request.headers) {
        if (!isLibraryNote(name))
            add(headers, text(name), text(value));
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
    m_file.write(line + '\n');
    m_file.flush();
}
