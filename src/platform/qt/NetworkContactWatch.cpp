/*
 * Hears every finished reply of the HTTP client and passes each verdict from reached on to the
 * ServiceContact, for as long as the watch lives.
 */
#include "platform/qt/NetworkContactWatch.h"

#include "platform/ServiceContact.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

NetworkContactWatch::NetworkContactWatch(QNetworkAccessManager &network, ServiceContact &contact)
    : m_finished(QObject::connect(&network, &QNetworkAccessManager::finished,
                                  [&contact](QNetworkReply *reply) {
                                      if (const std::optional<bool> answer = reached(*reply))
                                          contact.serviceReached(*answer);
                                  }))
{
}

NetworkContactWatch::~NetworkContactWatch()
{
    // Stops the manager from calling the lambda, which holds the contact by reference.
    QObject::disconnect(m_finished);
}

std::optional<bool> NetworkContactWatch::reached(const QNetworkReply &reply)
{
    // A status code means an answer came, so it wins over any later error such as an abort.
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return true;
    if (reply.error() != QNetworkReply::NoError)
        return false;
    return std::nullopt;
}
