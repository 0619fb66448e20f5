/*
 * Tests account registration by form POSTs to register.aspx, counting the accounts kept in the
 * state folder's accounts.json. Malformed addresses, passwords and names must each be refused with
 * 400 and leave only the demo account stored. Registrations from one client address are throttled
 * with 429 and Retry-After after RegistrationsPerMinute accounts, while a different source address
 * is still served.
 */
#include "AccountRoutes.h"
#include "ServiceFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Registration = ServiceFixture;

const char *const Register = "/orvane/register.aspx";

// Gives -1 when the file cannot be opened, and 0 when it holds anything other than a JSON array.
int accountCount(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        ? static_cast<int>(QJsonDocument::fromJson(file.readAll()).array().size())
        : -1;
}

TEST_F(Registration, RefusesMalformedAddressesPasswordsAndNamesAndKeepsNoneOfThem)
{
    struct Entry
    {
        const char *what;
        std::string fields;
    };
    const Entry refused[] = {
        { "a dot for a domain", "email=a%40.&password=pw" },
        { "only an at sign and a dot", "email=%40.&password=pw" },
        { "an empty domain label", "email=a%40b..org&password=pw" },
        { "a domain ending in a dot", "email=a%40b.&password=pw" },
        { "two at signs", "email=a%40b%40c.org&password=pw" },
        { "CR LF", "email=a%40b.org%0D%0ABcc%3A+x%40y.org&password=pw" },
        { "NUL", "email=a%00%40b.org&password=pw" },
        { "a right-to-left override", "email=a%40b.org%E2%80%AE&password=pw" },
        { "a direction isolate", "email=%E2%81%A6a%40b.org&password=pw" },
        { "a space inside", "email=a+b%40c.org&password=pw" },
        { "NUL in the password", "email=a%40b.org&password=p%00w" },
        { "no password", "email=a%40b.org&password=" },
        { "a line break in a name", "email=a%40b.org&password=pw&firstName=A%0D%0AB" },
    };
    for (const Entry &entry : refused) {
        const auto result = post(Register, entry.fields);
        ASSERT_TRUE(result) << entry.what;
        EXPECT_EQ(result->status, 400) << entry.what;
    }
    // A count of 1 means none of the refused entries was stored beside the demo account.
    EXPECT_EQ(accountCount(statePath(QStringLiteral("accounts.json"))), 1)
        << "only the demo account";
    EXPECT_EQ(post(Register, "email=a%40b.org&password=pw")->status, 200)
        << "the entry made well is taken";
}

TEST_F(Registration, EachAddressMakesOnlyAFewAccountsAMinute)
{
    const auto entry
        = [](int i) { return "email=user" + std::to_string(i) + "%40example.org&password=pw"; };
    // Distinct addresses, so each success counts against the client's limit and none hits a
    // duplicate.
    for (int i = 0; i < AccountRoutes::RegistrationsPerMinute; ++i)
        EXPECT_EQ(post(Register, entry(i))->status, 200) << i;
    // entry(100) is also a new address, so the 429 comes from the rate limit and not from a
    // duplicate.
    const auto throttled = post(Register, entry(100));
    ASSERT_TRUE(throttled);
    EXPECT_EQ(throttled->status, 429);
    EXPECT_TRUE(throttled->has_header("Retry-After"));
    EXPECT_EQ(accountCount(statePath(QStringLiteral("accounts.json"))),
              1 + AccountRoutes::RegistrationsPerMinute);

    const std::string body = entry(101);
    const RawExchange other = rawExchange(
        "127.0.0.1", port(),
        std::string("POST ") + Register
            + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
              "Content-Length: "
            + std::to_string(body.size()) + "\r\n\r\n" + body,
        "127.0.0.2");
    EXPECT_EQ(other.received.rfind("HTTP/1.1 200 ", 0), 0u)
        << "another address is not held back: " << other.received.substr(0, 60);
}

} // namespace
