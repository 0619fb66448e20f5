/*
 * Checks that alertNoticeBody lists at most three titles, one per line, and sums up the rest in an
 * "and N more" line. It uses prefixes of a single five-title list.
 */
#include "sync/AlertNoticeBody.h"

#include <gtest/gtest.h>

namespace {

TEST(AlertNoticeBody, NamesThreeTitlesAtMostAndCountsTheRest)
{
    const QStringList titles { QStringLiteral("Equity Strategy"), QStringLiteral("Bond Market Outlook"),
                               QStringLiteral("Morning Market Brief"), QStringLiteral("Metals"),
                               QStringLiteral("Grains") };
    const struct
    {
        qsizetype count;
        const char *body;
    } rows[] = {
        { 0, "" },
        { 1, "Equity Strategy" },
        { 3, "Equity Strategy\nBond Market Outlook\nMorning Market Brief" },
        { 4, "Equity Strategy\nBond Market Outlook\nMorning Market Brief\nand 1 more" },
        { 5, "Equity Strategy\nBond Market Outlook\nMorning Market Brief\nand 2 more" },
    };
    // titles.mid(0, count) takes the first count titles. Five titles end in "and 2 more", and no
    // titles give an empty body.
    for (const auto &row : rows)
        EXPECT_EQ(alertNoticeBody(titles.mid(0, row.count)).toStdString(), row.body) << row.count;
}

} // namespace
