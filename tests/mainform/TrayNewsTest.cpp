/*
 * Checks the tray's text for a number of unread reports. The tooltip count is empty at zero and
 * takes the plural form past one. The badge shows the number up to 99 and "99+" for 100 or more.
 */
#include "mainform/TrayNews.h"

#include <gtest/gtest.h>

TEST(TrayNews, CountsTheUnreadReportsInTheTooltipAndTheBadge)
{
    const struct
    {
        int unread;
        const char *count;
        const char *badge;
    } cases[] = {
        { 0, "", "" },
        { 1, "1 new report", "1" },
        { 2, "2 new reports", "2" },
        { 99, "99 new reports", "99" },
        { 100, "100 new reports", "99+" },
        { 4321, "4321 new reports", "99+" },
    };
    for (const auto &c : cases) {
        const TrayNews news = TrayNews::forUnread(c.unread);
        EXPECT_EQ(news.Count, QString::fromLatin1(c.count)) << c.unread;
        EXPECT_EQ(news.Badge, QString::fromLatin1(c.badge)) << c.unread;
    }
}
