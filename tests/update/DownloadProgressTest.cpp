/*
 * Checks the download window's progress presenter against a view that logs each call as "what
 * text". showTimes is the per-second tick: it advances the elapsed count and fills the remaining
 * and speed labels only while bytes, a length and a rate are all non-zero. showCounts fills the
 * received and size labels and the percent, and UpdateProgress sets the percent. A label or
 * percent is sent again only when its text or value changes.
 */
#include "update/DownloadProgress.h"

#include "update/DownloadWindowView.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Every call the window gets, as "what text".
struct CallLog : DownloadWindowView
{
    void showStatusText(const QString &text) override { calls << "status " + text; }
    void showProgressBar() override { calls << QStringLiteral("bar"); }
    void setPercent(int percent) override { calls << "percent " + QString::number(percent); }
    void setSpeedText(const QString &text) override { calls << "speed " + text; }
    void setReceivedText(const QString &text) override { calls << "received " + text; }
    void setSizeText(const QString &text) override { calls << "size " + text; }
    void setRemainingText(const QString &text) override { calls << "remaining " + text; }
    void setElapsedText(const QString &text) override { calls << "elapsed " + text; }
    void closeWindow() override { calls << QStringLiteral("close"); }

    // Returns the calls logged so far and clears them, so each step is compared only with the
    // calls it caused.
    QStringList takeCalls() { return std::exchange(calls, {}); }

    QStringList calls;
};

// Seconds count only while bytes, a length and a rate are all there; a label is set again only
// when its text changes.
TEST(DownloadProgress, theSecondsTickCountsAndShowsOnlyARunningTransfer)
{
    // Remaining time is the bytes left divided by the rate in KB per second, with the fraction
    // dropped. For example, 500000 left at 10 × 1024 B/s gives 48.8, shown as 00:00:48, and 400000
    // left at 0.5 × 1024 gives 781 s, shown as 00:13:01. The first three rows each lack one value,
    // so they log nothing and the elapsed count starts at 00:00:01 on the fourth. The speed label
    // is skipped when unchanged, and the rate 0.5 shows as ".50".
    const struct
    {
        qint64 received;
        qint64 total;
        double rateK;
        QStringList calls;
    } seconds[] = {
        { 0, 1000000, 10.0, {} },
        { 500000, 0, 10.0, {} },
        { 500000, 1000000, 0, {} },
        { 500000, 1000000, 10.0, { "elapsed 00:00:01", "remaining 00:00:48", "speed 10.00 Kbps" } },
        { 600000, 1000000, 10.0, { "elapsed 00:00:02", "remaining 00:00:39" } },
        { 600000, 1000000, 0.5, { "elapsed 00:00:03", "remaining 00:13:01", "speed .50 Kbps" } },
        { 1000000, 1000000, 0.5, { "elapsed 00:00:04", "remaining 00:00:00" } },
    };
    CallLog window;
    DownloadProgress progress(window);
    for (const auto &second : seconds) {
        SCOPED_TRACE(second.received);
        progress.showTimes(second.received, second.total, second.rateK);
        EXPECT_EQ(window.takeCalls(), second.calls);
    }
    // Stopping sets the speed to "0" and nothing else.
    progress.showStopped();
    EXPECT_EQ(window.takeCalls(), QStringList { "speed 0" });
}

// Without a length the size says so and the bar stays as it is.
TEST(DownloadProgress, theCountsTickShowsAnUnknownSizeAndLeavesTheBar)
{
    CallLog window;
    DownloadProgress progress(window);
    // These two calls together send only "percent 0".
    progress.UpdateProgress(0);
    progress.showCounts(0, 0);
    EXPECT_EQ(window.takeCalls(), QStringList { "percent 0" });
    // A zero length shows the size as "Unknown" and sends no percent. With a length, the percent
    // follows, e.g. 2048 of 4096 gives 50.
    progress.showCounts(100, 0);
    EXPECT_EQ(window.takeCalls(), (QStringList { "received 100 Bytes", "size Unknown" }));
    progress.showCounts(2048, 4096);
    EXPECT_EQ(window.takeCalls(),
              (QStringList { "received 2.00 KB", "size 4.00 KB", "percent 50" }));
    // The percent is already 50, so setting 50 again sends nothing.
    progress.UpdateProgress(50);
    EXPECT_TRUE(window.takeCalls().isEmpty());
}

} // namespace
