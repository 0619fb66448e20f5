#include "update/VersionNumber.h"

#include "shell/ErrorNumbers.h"
#include "shell/RuntimeError.h"

#include <QStringList>
#include <optional>

namespace {

// The fields as digit texts without leading zeros, so that fields of any length compare
// without overflow: a longer text is the larger number. Nothing when a field is not a whole
// number.
std::optional<QStringList> readFields(const QString &version)
{
    QStringList fields = version.trimmed().split(QLatin1Char('.'));
    for (QString &field : fields) {
        if (field.isEmpty())
            return std::nullopt;
        for (const QChar c : field) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        while (field.size() > 1 && field.startsWith(QLatin1Char('0')))
            field.remove(0, 1);
    }
    return fields;
}

QStringList fieldsOf(const QString &version)
{
    std::optional<QStringList> fields = readFields(version);
    if (!fields)
        throw RuntimeError(ErrorNumbers::TypeMismatch);
    return *fields;
}

int compareField(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

bool VersionNumber::isNewer(const QString &offered, const QString &own)
{
    const QStringList a = fieldsOf(offered);
    const QStringList b = fieldsOf(own);
    const QString zero = QStringLiteral("0");
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int order = compareField(i < a.size() ? a[i] : zero, i < b.size() ? b[i] : zero);
        if (order != 0)
            return order > 0;
    }
    return false;
}

bool VersionNumber::isReadable(const QString &version)
{
    return readFields(version).has_value();
}

QString VersionNumber::ownVersion()
{
    return QStringLiteral(ORVANE_VERSION_TEXT);
}
