/*
 * Tests an account store that keeps the names and email address in a settings store and the
 * password in a credential keychain, all faked by the shell fixture. The helpers build a sample
 * account, load an account into a fresh object, and write one while capturing what the completion
 * callback reports. The tests cover first-run detection, the order of writes, moving a clear-text
 * password into the keychain, running without a keychain, a keychain that answers late, and stores
 * that cannot be read or written, which go through the error window.
 */
#include "ShellFixture.h"
#include "shell/SettingsKeys.h"

#include <gtest/gtest.h>

namespace {

// Settings group for every account key; the fake records each write as "group/key", which the
// expected write list relies on.
const QString User = QStringLiteral("User Settings");
// Routine tag handed to writeAccount; when the save fails it becomes the recorded
// LastErrorRoutine.
const QString SaveTag = QStringLiteral("UserSaveSettings");

// Only the password varies between tests; the names and email address stay fixed so that tests can
// compare them with what was loaded.
UserAccount ada(const QString &password)
{
    return { QStringLiteral("Ada"), QStringLiteral("Lovelace"), QStringLiteral("ada@example.com"),
             password };
}

// Starts from a default-constructed account and lets loadAccount fill it, so every field shown
// comes from the store.
UserAccount loaded(AccountStore &accounts)
{
    UserAccount account;
    accounts.loadAccount(account);
    return account;
}

// Writes the account and says whether everything was stored.
bool write(AccountStore &accounts, const UserAccount &account)
{
    // Stays false unless the callback runs before writeAccount returns, so with a keychain set to
    // answer later this helper reports failure; the test for a save during a pending load calls
    // writeAccount directly for that reason.
    bool stored = false;
    accounts.writeAccount(account, SaveTag, [&stored](bool ok) { stored = ok; });
    return stored;
}

TEST(AccountStore, FirstRunUntilAnyFirstRegValueIsStored)
{
    ShellFixture f;
    // A fresh fake settings store has no FirstReg value, so this is a first run.
    EXPECT_TRUE(f.accounts.IsFirstRun());
    // Any value counts: "x" ends the first run just as a real completion marker does.
    f.fake.settings.write(User, QStringLiteral("FirstReg"), QStringLiteral("x"));
    EXPECT_FALSE(f.accounts.IsFirstRun());
}

TEST(AccountStore, WritesFiveKeysInOrderWithThePasswordInTheKeychainOnly)
{
    ShellFixture f;
    ASSERT_TRUE(write(f.accounts, ada(QStringLiteral("s3cret"))));

    // Only four keys reach the settings store; the fifth write, the password, goes to the
    // keychain.
    EXPECT_EQ(f.fake.settings.writes,
              QStringList(
                  { User + QStringLiteral("/First Name"), User + QStringLiteral("/Last Name"),
                    User + QStringLiteral("/Email Address"), User + QStringLiteral("/FirstReg") }));
    EXPECT_EQ(f.fake.credentials.secrets.value(QStringLiteral("Password")),
              QStringLiteral("s3cret"));
    // Scans every stored settings value so that the password cannot hide under some other key.
    for (const QString &value : f.fake.settings.values)
        EXPECT_NE(value, QStringLiteral("s3cret"));
    EXPECT_EQ(loaded(f.accounts).Password, QStringLiteral("s3cret"));
    EXPECT_FALSE(f.accounts.IsFirstRun());
}

TEST(AccountStore, MovesAClearTextPasswordIntoTheKeychain)
{
    ShellFixture f;
    f.fake.settings.write(User, QStringLiteral("Password"), QStringLiteral("old-clear"));

    // Loading a legacy clear-text value returns it, removes it from the settings store and saves
    // it in the keychain, all without showing any message.
    EXPECT_EQ(loaded(f.accounts).Password, QStringLiteral("old-clear"));
    EXPECT_FALSE(f.fake.settings.contains(User, QStringLiteral("Password")));
    EXPECT_EQ(f.fake.credentials.secrets.value(QStringLiteral("Password")),
              QStringLiteral("old-clear"));
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
}

TEST(AccountStore, WithoutKeychainKeepsThePasswordForThisRunAndSaysSoOnce)
{
    ShellFixture f;
    // With no keychain the store cannot move the password anywhere lasting.
    f.fake.credentials.available = false;
    f.fake.settings.write(User, QStringLiteral("Password"), QStringLiteral("old-clear"));

    EXPECT_EQ(loaded(f.accounts).Password, QStringLiteral("old-clear"));
    EXPECT_FALSE(f.fake.settings.contains(User, QStringLiteral("Password")));

    // The write still counts as stored; the password is only held in memory for this run.
    ASSERT_TRUE(write(f.accounts, ada(QStringLiteral("new-one"))));
    EXPECT_EQ(loaded(f.accounts).Password, QStringLiteral("new-one"));
    // Exactly one message for the whole run, across both the load and the write.
    EXPECT_EQ(f.fake.messages.shown.size(), 1);
    for (const QString &value : f.fake.settings.values)
        EXPECT_FALSE(value.contains(QStringLiteral("new-one")));

    // The next start has no password to offer, and asks for it.
    ShellFixture nextStart;
    nextStart.fake.credentials.available = false;
    // Copying only the settings values simulates a restart: the password held in memory by the
    // first store is gone.
    nextStart.fake.settings.values = f.fake.settings.values;
    UserAccount account;
    int asked = 0;
    // The second argument is called when the password has to be asked for; the account gets the
    // placeholder in the meantime.
    nextStart.accounts.loadAccount(account, [&asked] { ++asked; });
    EXPECT_EQ(account.Password, QString::fromLatin1(PasswordPlaceholder));
    EXPECT_EQ(asked, 1);
}

TEST(AccountStore, SplashReadsOnlyTheNames)
{
    ShellFixture f;
    ASSERT_TRUE(write(f.accounts, ada(QStringLiteral("pw"))));
    UserAccount shown;
    // readNames fills the first and last names only, leaving the email address and password empty.
    f.accounts.readNames(shown);
    EXPECT_EQ(shown.FirstName, QStringLiteral("Ada"));
    EXPECT_EQ(shown.LastName, QStringLiteral("Lovelace"));
    EXPECT_TRUE(shown.EmailAddress.isEmpty());
    EXPECT_TRUE(shown.Password.isEmpty());
}

// A keychain that makes the user wait (a new keyring's password, an unlock prompt) holds
// nothing up: the account is there at once and the password follows when it answers.
TEST(AccountStore, ASlowKeychainDeliversThePasswordWhenItAnswers)
{
    ShellFixture f;
    f.fake.credentials.secrets.insert(QStringLiteral("Password"), QStringLiteral("s3cret"));
    f.fake.settings.write(User, QStringLiteral("FirstReg"), QStringLiteral("Complete"));
    f.fake.settings.write(User, QStringLiteral("Email Address"), QStringLiteral("ada@example.com"));
    // The fake keychain holds its answer until answer() is called.
    f.fake.credentials.answerLater = true;

    UserAccount account;
    int asked = 0;
    // loadAccount returns at once with the settings fields and the placeholder password.
    f.accounts.loadAccount(account, [&asked] { ++asked; });
    EXPECT_EQ(account.EmailAddress, QStringLiteral("ada@example.com"));
    EXPECT_EQ(account.Password, QString::fromLatin1(PasswordPlaceholder));

    // The late answer is written into the same account object given to loadAccount, so that object
    // has to stay alive until the keychain answers; the ask callback is not used when a password
    // arrives.
    f.fake.credentials.answer();
    EXPECT_EQ(account.Password, QStringLiteral("s3cret"));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(f.fake.messages.shown.isEmpty());
}

TEST(AccountStore, APasswordSavedWhileTheOldOneLoadsIsNotReplacedByIt)
{
    ShellFixture f;
    f.fake.credentials.secrets.insert(QStringLiteral("Password"), QStringLiteral("old"));
    f.fake.credentials.answerLater = true;
    UserAccount account;
    f.accounts.loadAccount(account);
    bool stored = false;
    // The save is queued behind the pending read; its callback also only runs once the keychain
    // answers.
    f.accounts.writeAccount(ada(QStringLiteral("new")), SaveTag,
                            [&stored](bool ok) { stored = ok; });
    account.Password = QStringLiteral("new");

    // The stale "old" answer arriving now must not overwrite the password the caller has already
    // set.
    f.fake.credentials.answer();
    EXPECT_TRUE(stored);
    EXPECT_EQ(account.Password, QStringLiteral("new"));
}

TEST(AccountStore, AStoreThatCannotBeWrittenIsAnErrorNotASave)
{
    ShellFixture f;
    // The settings store fails when it syncs, after the values have been written.
    f.fake.settings.failSync = true;
    EXPECT_FALSE(write(f.accounts, ada(QStringLiteral("pw"))));
    EXPECT_EQ(f.errorWindow.opened, 1);
    // A failed sync is recorded as error number 75 under the caller's routine tag, and the window
    // opens once.
    EXPECT_EQ(f.state.lastError.LastErrorNumber, 75);
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, SaveTag);
    // The password is not put into the keychain when the settings could not be stored.
    EXPECT_TRUE(f.fake.credentials.secrets.isEmpty());
}

TEST(AccountStore, AStoreThatCannotBeReadIsReportedAndNotTakenAsAFirstRun)
{
    ShellFixture f;
    f.fake.settings.unreadable = true;
    // An unreadable store answers "not a first run", so a broken store never triggers first-run
    // setup; it is reported under the routine "NoReg".
    EXPECT_FALSE(f.accounts.IsFirstRun());
    EXPECT_EQ(f.errorWindow.opened, 1);
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("NoReg"));
}

} // namespace
