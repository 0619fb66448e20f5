#pragma once

#include <QString>
#include <string>

// What the registration form must hold before an account is made of it: an e-mail address of
// the form local@domain.tld without spaces, control or text-direction characters; names without
// such characters; a password of 1 to 256 bytes without NUL.
namespace RegistrationEntry {

bool isAcceptableEmail(const QString &email);
bool isAcceptableName(const QString &name);
bool isAcceptablePassword(const std::string &password);

} // namespace RegistrationEntry
