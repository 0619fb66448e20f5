/*
 * nextCheckTime adds seconds to a date-time and formats the result as fourteen digits, year to
 * second, so comparing the text compares the times.
 */
#include "shell/NextCheckTime.h"

#include <gtest/gtest.h>

namespace {

TEST(NextCheckTime, UsesCalendarArithmeticAcrossTheYearEnd)
{
    const QDateTime lastSeconds(QDate(2026, 12, 31), QTime(23, 59, 30));
    // Thirty seconds before midnight plus sixty seconds gives 00:00:30 on the first day of the
    // next year.
    EXPECT_EQ(nextCheckTime(lastSeconds, 60), QStringLiteral("20270101000030"));
}

TEST(NextCheckTime, KeepsFixedWidthSoTextOrderIsTimeOrder)
{
    const QDateTime morning(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(nextCheckTime(morning, 0), QStringLiteral("20260304050607"));
    // Leading zeros keep every field the same width, so string order matches time order.
    EXPECT_LT(nextCheckTime(morning, 59), nextCheckTime(morning, 60));
    EXPECT_LT(nextCheckTime(morning, 3600 * 20), nextCheckTime(morning, 3600 * 24 * 30));
}

} // namespace
