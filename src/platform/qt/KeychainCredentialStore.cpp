/*
 * Runs each read or write as a QtKeychain job under the store's service name. When the job
 * finishes, its error is mapped to a store status and handed, with the secret on a successful
 * read, to the caller's callback.
 */
#include "platform/qt/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

namespace {

CredentialStore::Status statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return CredentialStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Status::NotFound;
    // Any other keychain error, such as denied access or no backend, counts as Unavailable.
    default:
        return CredentialStore::Status::Unavailable;
    }
}

// Starts a job with no time limit of our own: the keychain's prompts may wait for the user as
// long as they need. The job deletes itself once it has answered.
template<typename Job, typename OnFinished>
void start(Job *job, QObject *receiver, OnFinished onFinished)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, receiver,
                     [job, onFinished](QKeychain::Job *) { onFinished(job); });
    job->start();
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service)
    : m_service(service)
{
}

void KeychainCredentialStore::read(const QString &key, ReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    start(job, &m_answers, [done = std::move(done)](QKeychain::ReadPasswordJob *finished) {
        ReadResult result;
        result.status = statusOf(finished->error());
        // The secret is taken only on success; on NotFound or Unavailable the result keeps its
        // default secret.
        if (result.status == Status::Ok)
            result.secret = finished->textData();
        done(result);
    });
}

void KeychainCredentialStore::write(const QString &key, const QString &secret, WriteDone done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    start(job, &m_answers, [done = std::move(done)](QKeychain::WritePasswordJob *finished) {
        done(statusOf(finished->error()));
    });
}
