/*
 * Lets Qt's events run in three ways. yield processes pending events at most once per time slice,
 * and the two waits each run a local event loop that a timer ends. Every wait restarts the yield
 * clock, since events were just processed.
 */
#include "platform/qt/EventLoopPump.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int yieldSliceMs = 8;
// Reading the clock costs more than a loop step; look at it only every so many calls.
constexpr int callsPerClockLook = 256;
constexpr int predicatePollMs = 10;

} // namespace

EventLoopPump::EventLoopPump()
{
    m_sinceYield.start();
}

void EventLoopPump::yield()
{
    // With 256 calls per clock look and an 8 ms slice, events run only on every 256th call, and
    // only once 8 ms have passed.
    if (++m_callsSinceClockLook < callsPerClockLook)
        return;
    m_callsSinceClockLook = 0;
    if (m_sinceYield.elapsed() < yieldSliceMs)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_sinceYield.restart();
}

void EventLoopPump::waitFor(int milliseconds)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(qMax(0, milliseconds));
    loop.exec();
    m_sinceYield.restart();
}

bool EventLoopPump::waitUntil(const std::function<bool()> &predicate, int limitMilliseconds)
{
    const QDeadlineTimer deadline(qMax(0, limitMilliseconds), Qt::PreciseTimer);
    // Checked before any loop runs, so a predicate that already holds returns without waiting for
    // the first 10 ms poll.
    if (predicate())
        return true;
    QEventLoop loop;
    QTimer poll;
    bool held = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        held = predicate();
        // The deadline is seen only on poll ticks: a 25 ms limit ends at the tick near 30 ms, and
        // a limit of 0 ends at the first tick.
        if (held || deadline.hasExpired())
            loop.quit();
    });
    poll.start(predicatePollMs);
    loop.exec();
    m_sinceYield.restart();
    return held;
}
