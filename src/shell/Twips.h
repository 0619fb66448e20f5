#pragma once

// Window measures are kept in twips, 1/1440 inch: 15 twips to a pixel at 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return value / TwipsPerPixel;
}
