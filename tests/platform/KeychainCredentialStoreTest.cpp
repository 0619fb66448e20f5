/*
 * Tests KeychainCredentialStore against the system keychain. Its read and write answer through
 * callbacks, so the helpers pump events until the answer comes. A fresh service name per test
 * keeps runs apart.
 */
#include "platform/qt/KeychainCredentialStore.h"

#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Status = CredentialStore::Status;

// Waits for the keychain's answer while events flow, as the program does.
CredentialStore::ReadResult readNow(CredentialStore &store, const QString &key)
{
    std::optional<CredentialStore::ReadResult> answer;
    store.read(key, [&answer](const CredentialStore::ReadResult &result) { answer = result; });
    // qWaitFor runs the event loop for up to 60 seconds; without an answer the expectation fails
    // and Unavailable is returned so the test can go on.
    EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 60000));
    return answer.value_or(CredentialStore::ReadResult { Status::Unavailable, {} });
}

Status writeNow(CredentialStore &store, const QString &key, const QString &secret)
{
    std::optional<Status> answer;
    store.write(key, secret, [&answer](Status status) { answer = status; });
    EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 60000));
    return answer.value_or(Status::Unavailable);
}

TEST(KeychainCredentialStore, StoresAndReadsASecret)
{
    KeychainCredentialStore store(QStringLiteral("Orvane test ")
                                  + QUuid::createUuid().toString(QUuid::WithoutBraces));

    EXPECT_EQ(readNow(store, QStringLiteral("Password")).status, Status::NotFound);
    ASSERT_EQ(writeNow(store, QStringLiteral("Password"), QStringLiteral("pä55 wörd")), Status::Ok);
    const auto stored = readNow(store, QStringLiteral("Password"));
    EXPECT_EQ(stored.status, Status::Ok);
    EXPECT_EQ(stored.secret, QStringLiteral("pä55 wörd"));

    // An empty secret is stored as such, not taken as removal: it reads back Ok with an empty
    // string.
    ASSERT_EQ(writeNow(store, QStringLiteral("Password"), QString()), Status::Ok);
    EXPECT_EQ(readNow(store, QStringLiteral("Password")).status, Status::Ok);
    EXPECT_EQ(readNow(store, QStringLiteral("Password")).secret, QString());
}

// An answer that comes after the store has gone reaches nobody.
TEST(KeychainCredentialStore, AnAnswerAfterTheStoreHasGoneIsDropped)
{
    bool answered = false;
    {
        KeychainCredentialStore store(QStringLiteral("Orvane test ")
                                      + QUuid::createUuid().toString(QUuid::WithoutBraces));
        store.read(QStringLiteral("Password"),
                   [&answered](const CredentialStore::ReadResult &) { answered = true; });
    }
    // The wait gives a late answer time to arrive; the callback refers to a local by reference, so
    // it must not run once the store has gone.
    QTest::qWait(200);
    EXPECT_FALSE(answered);
}

} // namespace
