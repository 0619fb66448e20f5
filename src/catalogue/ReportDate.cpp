#include "catalogue/ReportDate.h"

#include "shell/ErrorNumbers.h"
#include "shell/RuntimeError.h"

#include <QDate>
#include <QStringList>

namespace {

// The month whose name `format` gives `name` in `language`; 0 when none does.
int monthNamed(const QString &name, const QLocale &language, const QString &format)
{
    for (int month = 1; month <= 12; ++month) {
        if (language.toString(QDate(2000, month, 1), format) == name)
            return month;
    }
    return 0;
}

int number(const QString &digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : -1;
}

QString dayText(const QString &fullPath, const QString &after, bool dropClosingBrackets)
{
    const qsizetype start = fullPath.indexOf(after);
    if (start < 0)
        throw RuntimeError(ErrorNumbers::TypeMismatch);
    QString text = fullPath.mid(start + after.size());
    if (dropClosingBrackets)
        text.remove(QLatin1Char(')'));
    else
        text.remove(QLatin1Char(','));
    return text.section(QLatin1Char('\\'), 0, 0);
}

// "dd-MMM-yy", the year read between 1930 and 2029.
QDate freeDay(const QString &text, const QLocale &language)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3 || parts[2].size() != 2)
        return QDate();
    const int shortYear = number(parts[2]);
    if (shortYear < 0)
        return QDate();
    const int year = shortYear < 30 ? 2000 + shortYear : 1900 + shortYear;
    return QDate(year, monthNamed(parts[1], language, QStringLiteral("MMM")), number(parts[0]));
}

// "dd MMMM yyyy", what is left of a regular day's text without its weekday and comma.
QDate regularDay(const QString &text, const QLocale &language)
{
    const QString trimmed = text.trimmed();
    const qsizetype firstSpace = trimmed.indexOf(QLatin1Char(' '));
    const qsizetype lastSpace = trimmed.lastIndexOf(QLatin1Char(' '));
    if (firstSpace < 0 || lastSpace <= firstSpace)
        return QDate();
    const QString month = trimmed.mid(firstSpace + 1, lastSpace - firstSpace - 1);
    return QDate(number(trimmed.mid(lastSpace + 1)),
                 monthNamed(month, language, QStringLiteral("MMMM")),
                 number(trimmed.left(firstSpace)));
}

} // namespace

QDate ReportDate::day() const
{
    // The month's abbreviation is English, as dates are read without a locale.
    return QDate::fromString(YYYY + Mmm + DD, QStringLiteral("yyyyMMMdd"));
}

QString ReportDate::dashed() const
{
    return YYYY + QLatin1Char('-') + Mmm + QLatin1Char('-') + DD;
}

ReportDate RecoverReportDate(const QString &fullPath, const QLocale &displayLanguage)
{
    const bool free = fullPath.contains(QStringLiteral("Free"));
    const QDate date = free
        ? freeDay(dayText(fullPath, QStringLiteral("("), true), displayLanguage)
        : regularDay(dayText(fullPath, QStringLiteral(" "), false), displayLanguage);
    if (!date.isValid())
        throw RuntimeError(ErrorNumbers::TypeMismatch);
    // The service's folders are named in English, whatever language the trees are shown in.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return { english.toString(date, QStringLiteral("yyyy")),
             english.toString(date, QStringLiteral("MMM")),
             english.toString(date, QStringLiteral("dd")) };
}
