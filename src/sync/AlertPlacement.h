#pragma once

#include <QRect>

// Where the new-report popup first stands, from the taskbar's place on the screen. Measures of
// the window are in twips.
namespace AlertPlacement {

// The popup's full size.
inline constexpr int Width = 2790;
inline constexpr int Height = 1980;

// A rectangle in screen pixels by its edges, as the window system reports one: right and bottom
// lie just outside it. All zeros when there is no taskbar.
struct Edges
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Screen
{
    int widthPixels = 0;
    int heightPixels = 0;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

struct Place
{
    int left = 0;
    int top = 0;
    int height = Height;

    bool operator==(const Place &other) const
    {
        return left == other.left && top == other.top && height == other.height;
    }
};

// The four rules in their order, a later one overriding an earlier one: taskbar along the
// bottom (the popup starts with no height on its top edge, to rise from it), along the left,
// along the top, along the right.
Place place(const Edges &taskbar, const Screen &screen);

// Where no taskbar window can be asked: the strip of the screen that its available area leaves
// out (both relative to the screen's top left corner). When nothing is left out, as on a desktop
// without a panel, a strip of no height along the bottom, so that the popup rises from the
// bottom right corner as users expect of a notice.
Edges taskbarFromScreen(const QRect &geometry, const QRect &available);

} // namespace AlertPlacement
