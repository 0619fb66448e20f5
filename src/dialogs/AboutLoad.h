#pragma once

#include <QString>

struct UserAccount;
class SettingsStore;

// What the About box shows.
struct AboutTexts
{
    QString txtlicensedto;
    QString txtlicensedemailto;
    QString lblVersion;
};

// Reads the account holder under the About box's own defaults into `account`, replacing its
// names and address, and composes the box's texts.
AboutTexts AboutLoad(const SettingsStore &settings, UserAccount &account);
