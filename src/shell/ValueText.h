#pragma once

#include <QString>

// The text forms of stored values. Conversions that fail raise run-time error 13.
namespace ValueText {

QString fromBool(bool value);
// "True"/"False" in any letter case, or a decimal number (0 is false, anything else true).
bool toBool(const QString &text);
// A 32-bit signed decimal; fractions round to the nearest even number, out of range is 6.
qint32 toInt32(const QString &text);

} // namespace ValueText
