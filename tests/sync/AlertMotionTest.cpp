#include "sync/AlertAnimation.h"
#include "sync/AlertPlacement.h"

#include <gtest/gtest.h>

namespace {

using AlertPlacement::Edges;
using AlertPlacement::Place;

// A 1280 x 900 screen at 15 twips to the pixel.
const AlertPlacement::Screen screen { 1280, 900, 15, 15 };

struct PlacementCase
{
    const char *name;
    Edges taskbar;
    Place expected;
};

const PlacementCase placementCases[] = {
    // Rises from the taskbar's top edge at the right, starting with no height.
    { "bottom", { 0, 860, 1280, 900 }, { 1280 * 15 - 2790, 860 * 15, 0 } },
    { "top", { 0, 0, 1280, 40 }, { 0, 40 * 15, 1980 } },
    { "left", { 0, 0, 50, 900 }, { 50 * 15, 0, 1980 } },
    { "right", { 1230, 0, 1280, 900 }, { 1230 * 15 - 2790, 0, 1980 } },
    // No taskbar reads as all zeros: the top left corner at full height.
    { "none", { 0, 0, 0, 0 }, { 0, 0, 1980 } },
};

TEST(AlertPlacement, FourRulesOnTheTaskbarsRectangle)
{
    for (const PlacementCase &c : placementCases) {
        SCOPED_TRACE(c.name);
        const Place place = AlertPlacement::place(c.taskbar, screen);
        EXPECT_EQ(place.left, c.expected.left);
        EXPECT_EQ(place.top, c.expected.top);
        EXPECT_EQ(place.height, c.expected.height);
    }
}

struct TaskbarCase
{
    const char *name;
    QRect available;
    Edges expected;
};

TEST(AlertPlacement, TaskbarIsWhatTheAvailableAreaLeavesOut)
{
    // A second screen to the right of the first: edges are the screen's own.
    const QRect geometry(1920, 0, 1280, 900);
    const TaskbarCase cases[] = {
        { "bottom", QRect(1920, 0, 1280, 860), { 0, 860, 1280, 900 } },
        { "top", QRect(1920, 40, 1280, 860), { 0, 0, 1280, 40 } },
        { "left", QRect(1970, 0, 1230, 900), { 0, 0, 50, 900 } },
        { "right", QRect(1920, 0, 1230, 900), { 1230, 0, 1280, 900 } },
        { "none: rises from the bottom right", geometry, { 0, 900, 1280, 900 } },
    };
    for (const TaskbarCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Edges edges = AlertPlacement::taskbarFromScreen(geometry, c.available);
        EXPECT_EQ(edges.left, c.expected.left);
        EXPECT_EQ(edges.top, c.expected.top);
        EXPECT_EQ(edges.right, c.expected.right);
        EXPECT_EQ(edges.bottom, c.expected.bottom);
        // Placed from the derived rectangle as from the one it stands for.
        EXPECT_TRUE(AlertPlacement::place(edges, screen)
                    == AlertPlacement::place(c.expected, screen));
    }
}

// The whole slide counted tick by tick: intervals, topmost and the closing tick.
struct Slide
{
    int risingSteps = 0;
    int rests = 0;
    int fallingSteps = 0;
    int firstClearTopmost = -1;
    int ticks = 0;
    int fullHeightTop = 0;
    int maxHeight = 0;
    AlertAnimation::Step last;
};

Slide run(AlertAnimation animation)
{
    Slide slide;
    for (; slide.ticks < 10000; ++slide.ticks) {
        const AlertAnimation::Step step = animation.tick();
        slide.maxHeight = std::max(slide.maxHeight, step.height);
        // Rising steps grow the window, up to the one that starts the rest.
        if (slide.rests == 0)
            ++slide.risingSteps;
        else
            ++slide.fallingSteps;
        if (step.interval == AlertAnimation::RestInterval) {
            ++slide.rests;
            slide.fullHeightTop = step.top;
        }
        if (step.clearTopmost && slide.firstClearTopmost < 0)
            slide.firstClearTopmost = slide.ticks;
        EXPECT_TRUE(step.interval == AlertAnimation::StepInterval
                    || step.interval == AlertAnimation::RestInterval);
        slide.last = step;
        if (step.close)
            break;
    }
    return slide;
}

TEST(AlertAnimation, RisesFromTheBottomTaskbarRestsAndFallsOffTheScreen)
{
    const int taskbarTop = 860 * 15;
    const Slide slide = run(AlertAnimation(taskbarTop, 0, 900 * 15));
    // 99 steps of 20 bring the height to 1980, the bottom edge staying on the taskbar.
    EXPECT_EQ(slide.risingSteps, 99);
    EXPECT_EQ(slide.maxHeight, 1980);
    EXPECT_EQ(slide.fullHeightTop, taskbarTop - 1980);
    EXPECT_EQ(slide.rests, 1);
    // Topmost is let go from the first falling step on.
    EXPECT_EQ(slide.firstClearTopmost, 99);
    EXPECT_TRUE(slide.last.close);
    EXPECT_GE(slide.last.top, 900 * 15 + 10);
    EXPECT_LT(slide.last.top - 25, 900 * 15 + 10);
    EXPECT_EQ(slide.fallingSteps, (900 * 15 + 10 - (taskbarTop - 1980) + 24) / 25);
}

TEST(AlertAnimation, ShownAtFullHeightRisesOnceThenCrossesTheWholeScreen)
{
    // Taskbar along the top: shown below it at full height.
    const Slide slide = run(AlertAnimation(40 * 15, 1980, 900 * 15));
    EXPECT_EQ(slide.risingSteps, 1);
    EXPECT_EQ(slide.maxHeight, 2000);
    EXPECT_EQ(slide.fullHeightTop, 40 * 15 - 20);
    EXPECT_EQ(slide.rests, 1);
    EXPECT_TRUE(slide.last.close);
    EXPECT_EQ(slide.fallingSteps, (900 * 15 + 10 - (40 * 15 - 20) + 24) / 25);
}

} // namespace
