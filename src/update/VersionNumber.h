#pragma once

#include <QString>

// Program versions such as "1.10.1001": fields of digits separated by dots.
namespace VersionNumber {

// Whether `offered` names a later version than `own`. The fields are compared as whole numbers
// from the left, a missing field counting as 0, so 2.0.0 and 1.11.1 are later than 1.10.1001.
// A field that is not a whole number (an empty text, a word, an error page) is run-time error 13.
bool isNewer(const QString &offered, const QString &own);

// Whether `version` has that form, so that isNewer can compare it.
bool isReadable(const QString &version);

// This program's own version.
QString ownVersion();

} // namespace VersionNumber
