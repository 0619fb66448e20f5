/*
 * Joins at most three titles, one per line; five titles give three lines followed by "and 2 more".
 */
#include "sync/AlertNoticeBody.h"

namespace {

constexpr int titlesNamed = 3;

} // namespace

QString alertNoticeBody(const QStringList &titles)
{
    QStringList lines = titles.mid(0, titlesNamed);
    if (titles.size() > titlesNamed)
        lines << QStringLiteral("and %1 more").arg(titles.size() - titlesNamed);
    return lines.join(QLatin1Char('\n'));
}
