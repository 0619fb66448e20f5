/*
 * Checks alertRoute's choice: the notice is used only when popup windows cannot be placed and a
 * notice service takes notices. The other three combinations keep the popup.
 */
#include "sync/AlertRoute.h"

#include <gtest/gtest.h>

namespace {

TEST(AlertRoute, TheNoticeOnlyWhereThePopupCannotBePlacedAndAServiceTakesIt)
{
    const struct
    {
        bool windowsPlaced;
        bool noticesTaken;
        AlertRoute route;
    } rows[] = {
        { true, true, AlertRoute::Popup },
        { true, false, AlertRoute::Popup },
        { false, true, AlertRoute::Notice },
        { false, false, AlertRoute::Popup },
    };
    for (const auto &row : rows)
        EXPECT_EQ(alertRoute(row.windowsPlaced, row.noticesTaken), row.route)
            << row.windowsPlaced << row.noticesTaken;
}

} // namespace
