#include "platform/qt/KeychainCredentialStore.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

TEST(KeychainCredentialStore, StoresAndReadsASecret)
{
    KeychainCredentialStore store(QStringLiteral("Orvane test ")
                                  + QUuid::createUuid().toString(QUuid::WithoutBraces));
    using Status = CredentialStore::Status;

    EXPECT_EQ(store.read(QStringLiteral("Password")).status, Status::NotFound);
    ASSERT_EQ(store.write(QStringLiteral("Password"), QStringLiteral("pä55 wörd")), Status::Ok);
    const auto stored = store.read(QStringLiteral("Password"));
    EXPECT_EQ(stored.status, Status::Ok);
    EXPECT_EQ(stored.secret, QStringLiteral("pä55 wörd"));

    ASSERT_EQ(store.write(QStringLiteral("Password"), QString()), Status::Ok);
    EXPECT_EQ(store.read(QStringLiteral("Password")).status, Status::Ok);
    EXPECT_EQ(store.read(QStringLiteral("Password")).secret, QString());
}

} // namespace
