#include "RegistrationEntry.h"

#include <QStringList>
#include <algorithm>

namespace {

// Control characters would split the address in a mail header or a log line; format characters
// (text-direction overrides among them) would make it read differently from what it is.
bool isHidden(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace RegistrationEntry {

bool isAcceptableEmail(const QString &email)
{
    if (email.size() > 254 || std::any_of(email.begin(), email.end(), [](QChar c) {
            return isHidden(c) || c.isSpace();
        }))
        return false;
    const QStringList parts = email.split(QLatin1Char('@'));
    if (parts.size() != 2 || parts[0].isEmpty())
        return false;
    const QStringList labels = parts[1].split(QLatin1Char('.'));
    return labels.size() >= 2
        && std::none_of(labels.begin(), labels.end(),
                        [](const QString &label) { return label.isEmpty(); });
}

bool isAcceptableName(const QString &name)
{
    return name.size() <= 100 && std::none_of(name.begin(), name.end(), isHidden);
}

bool isAcceptablePassword(const std::string &password)
{
    return !password.empty() && password.size() <= 256 && password.find('\0') == std::string::npos;
}

} // namespace RegistrationEntry
