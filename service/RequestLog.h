#pragma once

#include <httplib.h>

#include <QFile>

#include <mutex>
#include <string>

// The request log: one JSON line per request with the time, client, method, path, raw query,
// decoded query fields (null when the query is malformed), headers and status. A name sent more
// than once maps to an array of its values.
class RequestLog
{
public:
    // An empty path keeps no log.
    explicit RequestLog(const QString &path);

    bool isOpen() const { return m_file.isOpen(); }
    QString errorString() const { return m_file.errorString(); }

    void record(const httplib::Request &request, int status);
    // A request that was refused before it could be read whole.
    void recordRefusal(const std::string &remoteAddress, int status);

private:
    void write(const QByteArray &line);

    std::mutex m_mutex;
    QFile m_file;
};
