#include "platform/qt/KeychainCredentialStore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

// A keychain that does not answer within this time counts as unavailable.
constexpr int answerLimitMs = 10000;

CredentialStore::Status statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return CredentialStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Status::NotFound;
    default:
        return CredentialStore::Status::Unavailable;
    }
}

// Runs a job to its end while events keep flowing. The job deletes itself when it finishes,
// also after the caller has given up waiting for it.
template<typename Job, typename OnFinished>
CredentialStore::Status runJob(Job *job, OnFinished onFinished)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    CredentialStore::Status status = CredentialStore::Status::Unavailable;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *) {
        status = statusOf(job->error());
        onFinished(job);
        loop.quit();
    });
    QTimer::singleShot(answerLimitMs, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();
    QObject::disconnect(job, nullptr, &loop, nullptr);
    return status;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service)
    : m_service(service)
{
}

CredentialStore::ReadResult KeychainCredentialStore::read(const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    ReadResult result;
    result.status = runJob(job, [&result](QKeychain::ReadPasswordJob *finished) {
        result.secret = finished->textData();
    });
    if (result.status != Status::Ok)
        result.secret.clear();
    return result;
}

CredentialStore::Status KeychainCredentialStore::write(const QString &key, const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(secret);
    return runJob(job, [](QKeychain::WritePasswordJob *) {});
}
