/*
 * Places the popup from the taskbar's edges. The taskbar's edges come from the window system, or
 * from the screen's available area.
 */
#include "sync/AlertPlacement.h"

namespace AlertPlacement {

Place place(const Edges &taskbar, const Screen &screen)
{
    Place place;
    // Each rule that matches overwrites what earlier ones set. For example, with a 1920x1080
    // screen and taskbar {0,1040,1920,1080}, only this rule matches: top 15600, height 0, left
    // 28800-2790=26010.
    if (taskbar.top > 0) {
        place.top = taskbar.top * screen.twipsPerPixelY;
        place.height = 0;
        place.left = screen.widthPixels * screen.twipsPerPixelX - Width;
    }
    if (screen.widthPixels > taskbar.right) {
        place.top = 0;
        place.left = taskbar.right * screen.twipsPerPixelX;
    }
    if (screen.heightPixels > taskbar.bottom) {
        place.top = taskbar.bottom * screen.twipsPerPixelY;
        place.left = 0;
    }
    if (taskbar.left > 0) {
        place.top = 0;
        place.left = taskbar.left * screen.twipsPerPixelX - Width;
    }
    return place;
}

Edges taskbarFromScreen(const QRect &geometry, const QRect &available)
{
    const int width = geometry.width();
    const int height = geometry.height();
    // Offsets against the screen's own corner make a secondary screen's strip relative to that
    // screen.
    const int left = available.left() - geometry.left();
    const int top = available.top() - geometry.top();
    const int right = left + available.width();
    const int bottom = top + available.height();
    // For example, a 1920x1080 screen with 1040 rows available gives {0,1040,1920,1080}.
    if (bottom < height)
        return { 0, bottom, width, height };
    if (top > 0)
        return { 0, 0, width, top };
    if (left > 0)
        return { 0, 0, left, height };
    if (right < width)
        return { right, 0, width, height };
    // With top equal to height, the bottom rule in place() matches and gives a zero-height start
    // on the bottom edge.
    return { 0, height, width, height };
}

} // namespace AlertPlacement
