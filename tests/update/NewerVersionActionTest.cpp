#include "update/NewerVersionAction.h"

#include <gtest/gtest.h>

namespace {

// A copy of its own asks to install; a packaged install announces, once per version at the
// automatic check and every time from the Tools menu.
TEST(NewerVersionAction, PackagedInstallsAnnounceAndOthersAskToInstall)
{
    const struct
    {
        bool packaged;
        bool askedFromMenu;
        const char *announced;
        NewerVersionAction action;
    } cases[] = {
        { false, false, "", NewerVersionAction::AskToInstall },
        { false, true, "1.10.1002", NewerVersionAction::AskToInstall },
        { true, false, "", NewerVersionAction::Announce },
        { true, false, "1.10.1001", NewerVersionAction::Announce },
        { true, false, "1.10.1002", NewerVersionAction::StayQuiet },
        { true, true, "1.10.1002", NewerVersionAction::Announce },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "packaged " << c.packaged << ", from the menu "
                                          << c.askedFromMenu << ", announced " << c.announced);
        EXPECT_EQ(newerVersionAction(c.packaged, c.askedFromMenu, QStringLiteral("1.10.1002"),
                                     QString::fromLatin1(c.announced)),
                  c.action);
    }
}

} // namespace
