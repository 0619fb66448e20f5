/*
 * Checks AccountSaver, which validates an entered account and then writes it through the account
 * store and the keychain. save returns whether the entry was accepted and also reports the outcome
 * through a callback. A refusal shows one message box with an OK button and writes nothing. A
 * table of cases fixes the rules for address and password, and a separate test fixes the order and
 * place of each stored value.
 */
#include "dialogs/AccountSaver.h"

#include "ShellFixture.h"

#include <gtest/gtest.h>

namespace {

// Reads a key from the "User Settings" section of the in-memory store, giving "<absent>" when the
// key was never written.
QString stored(const MemorySettingsStore &settings, const char *key)
{
    return settings.values.value({ QStringLiteral("User Settings"), QString::fromLatin1(key) },
                                 QStringLiteral("<absent>"));
}

using Rule = AccountSaver::PasswordRule;

// The tag passed to save, under which write failures are reported.
const QString SaveTag = QStringLiteral("UserSaveSettings");

const char BadEmailText[] = "Please insert a valid email address";
const char NoPasswordText[] = "Please insert your password.";

struct SaveCase
{
    const char *name;
    const char *email;
    const char *password;
    Rule rule;
    // Title and text of the refusal; both empty when the entry is stored.
    const char *refusalTitle;
    const char *refusalText;
};

// An address passes with at least one at sign and one full stop anywhere in it, so "@." and ".@"
// pass while "a@b" and "" fail. A Required password must not be empty. The address is checked
// first, so "jane" with no password gets only the address refusal.
const SaveCase saveCases[] = {
    { "AtSignWithoutFullStop", "a@b", "pw", Rule::Optional, "Bad Email", BadEmailText },
    { "FullStopWithoutAtSign", "a.b", "pw", Rule::Required, "Bad Email", BadEmailText },
    { "EmptyAddress", "", "pw", Rule::Optional, "Bad Email", BadEmailText },
    { "JustTheTwoSigns", "@.", "pw", Rule::Required, "", "" },
    { "SignsInEitherOrder", ".@", "pw", Rule::Optional, "", "" },
    { "NormalAddress", "jane.doe@example.com", "pw", Rule::Required, "", "" },
    { "OptionalPasswordMayBeEmpty", "jane.doe@example.com", "", Rule::Optional, "", "" },
    { "RequiredPasswordMustNotBeEmpty", "jane.doe@example.com", "", Rule::Required, "No Password",
      NoPasswordText },
    { "AddressIsCheckedFirst", "jane", "", Rule::Required, "Bad Email", BadEmailText },
};

void PrintTo(const SaveCase &c, std::ostream *out)
{
    *out << c.name;
}

class AccountSaverRules : public testing::TestWithParam<SaveCase>
{
};

TEST_P(AccountSaverRules, StoresOrRefusesTheEntry)
{
    const SaveCase &c = GetParam();
    // Each case gets its own fixture, so writes and shown messages start empty.
    ShellFixture bench;
    const UserAccount before { QStringLiteral("Old"), QStringLiteral("Name"),
                               QStringLiteral("old@example.com"), QStringLiteral("old") };
    bench.state.account = before;
    AccountSaver saver(bench.accounts, bench.fake.messages, bench.state.account);
    const UserAccount entered { QStringLiteral("Jane"), QStringLiteral("Doe"),
                                QString::fromLatin1(c.email), QString::fromLatin1(c.password) };

    const bool refused = *c.refusalTitle != '\0';
    bool saved = false;
    // On a refusal, saved stays false whether or not the callback runs; on success the callback
    // must report true.
    EXPECT_EQ(saver.save(entered, c.rule, SaveTag, [&saved](bool ok) { saved = ok; }), !refused);
    EXPECT_EQ(saved, !refused);

    if (refused) {
        ASSERT_EQ(bench.fake.messages.shown.size(), 1);
        EXPECT_EQ(bench.fake.messages.shown[0].title, QLatin1String(c.refusalTitle));
        EXPECT_EQ(bench.fake.messages.shown[0].text, QLatin1String(c.refusalText));
        EXPECT_EQ(bench.fake.messages.shown[0].buttons, MessageBox::Buttons::Ok);
        EXPECT_TRUE(bench.fake.settings.writes.isEmpty());
        EXPECT_TRUE(bench.fake.credentials.secrets.isEmpty());
        // A refused entry leaves the shared account as it was before.
        EXPECT_EQ(bench.state.account.EmailAddress, before.EmailAddress);
        EXPECT_EQ(bench.state.account.Password, before.Password);
    } else {
        EXPECT_TRUE(bench.fake.messages.shown.isEmpty());
        EXPECT_EQ(stored(bench.fake.settings, "Email Address"), entered.EmailAddress);
        EXPECT_EQ(bench.fake.credentials.secrets.value(QStringLiteral("Password"), "<absent>"),
                  entered.Password);
        EXPECT_EQ(bench.state.account.EmailAddress, entered.EmailAddress);
        EXPECT_EQ(bench.state.account.Password, entered.Password);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, AccountSaverRules, testing::ValuesIn(saveCases),
                         [](const testing::TestParamInfo<SaveCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(AccountSaver, WritesTheKeysInOrderWithThePasswordInTheKeychainOnly)
{
    ShellFixture bench;
    AccountSaver saver(bench.accounts, bench.fake.messages, bench.state.account);
    const UserAccount entered { QStringLiteral("Jane"), QStringLiteral("Doe"),
                                QStringLiteral("jane.doe@example.com"), QStringLiteral("s3cret") };

    bool saved = false;
    ASSERT_TRUE(saver.save(entered, Rule::Required, SaveTag, [&saved](bool ok) { saved = ok; }));
    ASSERT_TRUE(saved);

    // FirstReg is written last, with the value "Complete", after the two name keys and the
    // address; once it is written the store no longer reports a first run.
    EXPECT_EQ(bench.fake.settings.writes,
              QStringList({ QStringLiteral("User Settings/First Name"),
                            QStringLiteral("User Settings/Last Name"),
                            QStringLiteral("User Settings/Email Address"),
                            QStringLiteral("User Settings/FirstReg") }));
    EXPECT_EQ(stored(bench.fake.settings, "First Name"), QStringLiteral("Jane"));
    EXPECT_EQ(stored(bench.fake.settings, "Last Name"), QStringLiteral("Doe"));
    EXPECT_EQ(stored(bench.fake.settings, "FirstReg"), QStringLiteral("Complete"));
    // The password never goes into the settings store; it is kept only in the keychain under
    // "Password".
    EXPECT_EQ(stored(bench.fake.settings, "Password"), QStringLiteral("<absent>"));
    EXPECT_EQ(
        bench.fake.credentials.secrets,
        (QMap<QString, QString> { { QStringLiteral("Password"), QStringLiteral("s3cret") } }));
    EXPECT_FALSE(bench.accounts.IsFirstRun());
    EXPECT_EQ(bench.state.account.FirstName, QStringLiteral("Jane"));
    EXPECT_EQ(bench.state.account.LastName, QStringLiteral("Doe"));
}

} // namespace
