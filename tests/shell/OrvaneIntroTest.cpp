/*
 * Tests the OrvaneIntro splash window, built from the account, the home address, an instance check
 * and channel, the message box, a URL launcher, the account store, the error trap and a hand-over
 * callback. start() refuses to run when another instance is found, warning after the running
 * instance has been asked to come forward; otherwise it shows the subscriber's name and starts an
 * unload timer. A click hides the window and hands over once, and the web link opens the home
 * page, reporting any failure through the trap.
 */
#include "shell/ui/OrvaneIntro.h"

#include "FakeInstanceChannel.h"
#include "ShellFixture.h"
#include "catalogue/ServiceAddresses.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(OrvaneIntro, SecondInstanceBringsTheRunningOneForwardAndIsRefusedBeforeAnyWindowOpens)
{
    ShellFixture f;
    FakeInstanceChannel channel;
    f.fake.instance.otherRunning = true;
    // Checks the order of steps: the running instance must already have been asked when the
    // warning appears.
    f.fake.messages.onShow = [&] { EXPECT_EQ(channel.asked, 1); };
    int handedOver = 0;
    OrvaneIntro intro(f.state.account, ServiceAddresses(f.state.serviceBaseUrl).home(), f.fake.instance,
                      channel, f.fake.messages, f.fake.launcher, f.accounts, f.trap, [&] { ++handedOver; });

    // start() returns false, no window is ever shown, and there is no hand-over.
    EXPECT_FALSE(intro.start());
    EXPECT_FALSE(intro.isVisible());
    ASSERT_EQ(f.fake.messages.shown.size(), 1);
    EXPECT_EQ(f.fake.messages.shown[0].text, QStringLiteral("Orvane software is already running."));
    EXPECT_EQ(f.fake.messages.shown[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(f.fake.messages.shown[0].icon, MessageBox::Icon::Warning);
    EXPECT_EQ(handedOver, 0);
    EXPECT_EQ(channel.asked, 1);
}

TEST(OrvaneIntro, GreetsTheSubscriberAndHandsOverOnceOnAClick)
{
    ShellFixture f;
    FakeInstanceChannel channel;
    // The names are written to settings before start(), which reads them through the account store
    // for the greeting.
    f.fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("First Name"),
                          QStringLiteral("Ada"));
    f.fake.settings.write(QStringLiteral("User Settings"), QStringLiteral("Last Name"),
                          QStringLiteral("Lovelace"));
    int handedOver = 0;
    OrvaneIntro intro(f.state.account, ServiceAddresses(f.state.serviceBaseUrl).home(), f.fake.instance,
                      channel, f.fake.messages, f.fake.launcher, f.accounts, f.trap, [&] { ++handedOver; });

    ASSERT_TRUE(intro.start());
    EXPECT_TRUE(intro.isVisible());
    EXPECT_EQ(intro.size(), QSize(326, 234));
    EXPECT_EQ(intro.findChild<QLabel *>("UserNameLabel")->text(), QStringLiteral("Ada Lovelace"));
    auto *unload = intro.findChild<QTimer *>("tUnload");
    ASSERT_NE(unload, nullptr);
    // The unload timer runs for 3000 ms from the start.
    EXPECT_EQ(unload->interval(), 3000);
    EXPECT_TRUE(unload->isActive());

    QTest::mouseClick(&intro, Qt::LeftButton, {}, QPoint(20, 20));
    // Two clicks give only one hand-over; the first one hides the window and stops the timer.
    QTest::mouseClick(&intro, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(handedOver, 1);
    // The channel to another instance is not used when none is running.
    EXPECT_EQ(channel.asked, 0);
    EXPECT_FALSE(intro.isVisible());
    EXPECT_FALSE(unload->isActive());
}

TEST(OrvaneIntro, WebLinkOpensTheHomePageAndReportsAFailure)
{
    ShellFixture f;
    FakeInstanceChannel channel;
    OrvaneIntro intro(f.state.account, ServiceAddresses(f.state.serviceBaseUrl).home(), f.fake.instance,
                      channel, f.fake.messages, f.fake.launcher, f.accounts, f.trap, [] {});
    ASSERT_TRUE(intro.start());
    auto *link = intro.findChild<QLabel *>("WebLink");
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(f.fake.launcher.opened.size(), 1);
    // The home address comes from the fixture's service base address.
    EXPECT_EQ(f.fake.launcher.opened[0], QUrl(QStringLiteral("http://127.0.0.1:8750")));

    f.fake.launcher.succeed = false;
    QTest::mouseClick(link, Qt::LeftButton);
    // A launcher failure is recorded under "OrvaneIntroWebLink" and opens the error window.
    EXPECT_EQ(f.state.lastError.LastErrorRoutine, QStringLiteral("OrvaneIntroWebLink"));
    EXPECT_EQ(f.errorWindow.opened, 1);
}

} // namespace
