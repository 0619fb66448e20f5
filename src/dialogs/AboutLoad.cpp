/*
 * Fills the account's first name, last name and address from the settings, each falling back to
 * the About box's own default, and builds the box's three texts from them.
 */
#include "dialogs/AboutLoad.h"

#include "platform/SettingsStore.h"
#include "shell/SettingsKeys.h"
#include "shell/UserAccount.h"

using namespace SettingsKeys;

namespace {

QString readKey(const SettingsStore &settings, const SettingKey &key, const char *fallback)
{
    return key.read(settings, QString::fromLatin1(fallback));
}

} // namespace

AboutTexts AboutLoad(const SettingsStore &settings, UserAccount &account)
{
    account.FirstName = readKey(settings, FirstName, AboutFirstNameDefault);
    account.LastName = readKey(settings, LastName, AboutLastNameDefault);
    account.EmailAddress = readKey(settings, EmailAddress, AboutEmailDefault);
    // The names are joined by one space, and the version text comes from a macro fixed when the
    // program is built.
    return { account.FirstName + QLatin1Char(' ') + account.LastName, account.EmailAddress,
             QStringLiteral("Version: ") + QStringLiteral(ORVANE_VERSION_TEXT) };
}
