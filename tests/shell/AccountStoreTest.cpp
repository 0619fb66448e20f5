#include "ShellFixture.h"
#include "shell/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

const QString User = QStringLiteral("User Settings");

UserAccount ada(const QString &password)
{
    return {QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada@example.com"),
            password};
}

TEST(AccountStore, FirstRunUntilAnyFirstRegValueIsStored)
{
    ShellFixture f;
    EXPECT_TRUE(f.accounts.IsFirstRun());
    f.fake.settings.write(User, QStringLiteral("FirstReg"), QStringLiteral("x"));
    EXPECT_FALSE(f.accounts.IsFirstRun());
}

TEST(AccountStore, WritesFiveKeysInOrderWithThePasswordInTheKeychainOnly)
{
    ShellFixture f;
    f.accounts.writeAccount(ada(QStringLiteral("s3cret")));

    EXPECT_EQ(f.fake.settings.writes,
              QStringList({User + QStringLiteral("/First Name"), User + QStringLiteral("/Last Name"),
                           User + QStringLiteral("/Email Address"), User + QStringLiteral("/FirstReg")}));
    EXPECT_EQ(f.fake.credentials.secrets.value(QStringLiteral("Password")), QStringLiteral("s3cret"));
    for (const QString &value : f.fake.settings.values)
        EXPECT_NE(value, QStringLiteral("s3cret"));
    EXPECT_EQ(f.accounts.readAccount().Password, QStringLiteral("s3cret"));
    EXPECT_FALSE(f.accounts.IsFirstRun());
}

TEST(AccountStore, MovesAClearTextPasswordIntoTheKeychain)
{
    ShellFixture f;
    f.fake.settings.write(User, QStringLiteral("Password"), QStringLiteral("old-clear"));

    EXPECT_EQ(f.accounts.readAccount().Password, QStringLiteral("old-clear"));
    EXPECT_FALSE(f.fake.settings.contains(User, QStringLiteral("Password")));
    EXPECT_EQ(f.fake.credentials.secrets.value(QStringLiteral("Password")), QStringLiteral("old-clear"));
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
}

TEST(AccountStore, WithoutKeychainKeepsThePasswordForThisRunAndSaysSoOnce)
{
    ShellFixture f;
    f.fake.credentials.available = false;
    f.fake.settings.write(User, QStringLiteral("Password"), QStringLiteral("old-clear"));

    EXPECT_EQ(f.accounts.readAccount().Password, QStringLiteral("old-clear"));
    EXPECT_FALSE(f.fake.settings.contains(User, QStringLiteral("Password")));

    f.accounts.writeAccount(ada(QStringLiteral("new-one")));
    EXPECT_EQ(f.accounts.readAccount().Password, QStringLiteral("new-one"));
    EXPECT_EQ(f.fake.messages.shown.size(), 1);
    for (const QString &value : f.fake.settings.values)
        EXPECT_FALSE(value.contains(QStringLiteral("new-one")));

    // The next start has no password to offer.
    ShellFixture nextStart;
    nextStart.fake.credentials.available = false;
    nextStart.fake.settings.values = f.fake.settings.values;
    EXPECT_EQ(nextStart.accounts.readAccount().Password, QString::fromLatin1(PasswordPlaceholder));
}

TEST(AccountStore, SplashReadsOnlyTheNames)
{
    ShellFixture f;
    f.accounts.writeAccount(ada(QStringLiteral("pw")));
    UserAccount shown;
    f.accounts.readNames(shown);
    EXPECT_EQ(shown.FirstName, QStringLiteral("Ada"));
    EXPECT_EQ(shown.LastName, QStringLiteral("Lovelace"));
    EXPECT_TRUE(shown.EmailAddress.isEmpty());
    EXPECT_TRUE(shown.Password.isEmpty());
}

} // namespace
