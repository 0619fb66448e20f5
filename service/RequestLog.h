#pragma once

#include <QFile>
#include <httplib.h>
#include <mutex>
#include <string>

// The request log: one JSON line per request with the time, client, method, path, raw query,
// decoded query fields (null when the query is malformed), headers and status. A name sent more
// than once maps to an array of its values. Access tokens, wherever they appear (path, query,
// fields, the names and values of headers, Referer included), and cookie values appear by their
// first SecretDigits characters only. Only the owner may read the file; past MaxBytes it is
// renamed with ".1" appended (replacing the earlier one) and a new file begun.
class RequestLog
{
public:
    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;
    static constexpr std::size_t SecretDigits = 8;

    // An empty path keeps no log.
    explicit RequestLog(const QString &path);

    bool isOpen() const { return m_file.isOpen(); }
    QString errorString() const { return m_errorString; }

    void record(const httplib::Request &request, int status);
    // A request that was refused before it could be read whole.
    void recordRefusal(const std::string &remoteAddress, int status);

private:
    bool open();
    void write(const QByteArray &line);

    const QString m_path;
    std::mutex m_mutex;
    QFile m_file;
    QString m_errorString;
};
