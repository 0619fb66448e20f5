#pragma once

#include <QMetaObject>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class ServiceContact;

// Tells a ServiceContact how each request of the program's HTTP client ended; every request the
// client makes goes to the service.
class NetworkContactWatch
{
public:
    NetworkContactWatch(QNetworkAccessManager &network, ServiceContact &contact);
    ~NetworkContactWatch();
    NetworkContactWatch(const NetworkContactWatch &) = delete;
    NetworkContactWatch &operator=(const NetworkContactWatch &) = delete;

    // Whether a finished request reached the server: yes once any HTTP answer came, even one the
    // program then cut off; no when it failed before one came; nothing to tell otherwise.
    static std::optional<bool> reached(const QNetworkReply &reply);

private:
    QMetaObject::Connection m_finished;
};
