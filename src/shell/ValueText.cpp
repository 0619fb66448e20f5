/*
 * Converts between stored text and bool or 32-bit integers. It throws RuntimeError when the text
 * is not a plain decimal or does not fit. Both parsers run one pattern check before Qt's number
 * conversion.
 */
#include "shell/ValueText.h"

#include "shell/ErrorNumbers.h"
#include "shell/RuntimeError.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ValueText {

namespace {

bool parseDecimal(const QString &text, double &value)
{
    // Allows an optional sign and surrounding spaces around digits with at most one point, as in "
    // -12.5 " or ".5". Exponents, empty text and letters fail.
    static const QRegularExpression decimal(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!decimal.match(text).hasMatch())
        return false;
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

QString fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool toBool(const QString &text)
{
    // The words are checked first, so "TRUE" gives true. "0.0" gives false and "-3" gives true.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    double value = 0;
    if (!parseDecimal(text, value))
        throw RuntimeError(ErrorNumbers::TypeMismatch);
    return value != 0;
}

qint32 toInt32(const QString &text)
{
    double value = 0;
    if (!parseDecimal(text, value))
        throw RuntimeError(ErrorNumbers::TypeMismatch);
    // Rounds half to even in the default mode: "2.5" gives 2 and "3.5" gives 4. "2147483648" lies
    // past the maximum and throws Overflow.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        throw RuntimeError(ErrorNumbers::Overflow);
    return static_cast<qint32>(rounded);
}

} // namespace ValueText
