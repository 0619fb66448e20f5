/*
 * Checks that EventLoopPump keeps Qt timers and queued events running while the caller waits,
 * whether for a fixed time, until a predicate holds or a limit passes, or one yield at a time.
 */
#include "platform/qt/EventLoopPump.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(EventLoopPump, TimersKeepFiringDuringAWait)
{
    EventLoopPump pump;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);
    QElapsedTimer elapsed;
    elapsed.start();
    pump.waitFor(120);
    EXPECT_GE(elapsed.elapsed(), 120);
    // A 5 ms timer over 120 ms could fire about 24 times, so more than 3 only asks that it kept
    // firing through the wait.
    EXPECT_GT(ticks, 3);
}

TEST(EventLoopPump, WaitUntilEndsWhenThePredicateHoldsOrTheLimitPasses)
{
    EventLoopPump pump;
    bool done = false;
    QTimer::singleShot(20, [&] { done = true; });
    EXPECT_TRUE(pump.waitUntil([&] { return done; }, 5000));

    EXPECT_FALSE(pump.waitUntil([] { return false; }, 50));
}

TEST(EventLoopPump, YieldLetsPendingEventsRun)
{
    EventLoopPump pump;
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    while (!ran && elapsed.elapsed() < 2000)
        pump.yield();
    EXPECT_TRUE(ran);
}

} // namespace
