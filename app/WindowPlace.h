// Where the calculator window opens from its stored top-left corner: pure
// geometry over the screens' available areas, so the rule can be tried
// without any window.
#pragma once

#include "Docking.h"

#include <algorithm>
#include <span>

namespace app {

struct WindowPlace {
    int left = 0;
    int top = 0;
    bool asStored = false; // the stored corner was kept as it was
};

namespace detail {

constexpr long long Clamp(long long v, long long low, long long high)
{
    return high < low ? low : std::clamp(v, low, high);
}

constexpr long long Distance(long long a, long long b)
{
    return a < b ? b - a : a - b;
}

} // namespace detail

// The title bar is the strip `titleHeight` high across the window's `width`
// at its top; it must lie wholly inside one screen's available area. A stored
// corner that puts it so is kept. Otherwise the window goes onto the screen
// it needs the shortest move to reach (the first such in `screens`, which
// lists the primary screen first): each coordinate is brought into that
// screen's area, and a window wider than the area starts at its left edge.
// Any int is a valid stored corner; no sum overflows. With no screen at all
// the window opens at (0, 0).
constexpr WindowPlace PlaceWindow(int left, int top, int width, int titleHeight,
                                  std::span<const ScreenRect> screens)
{
    const long long w = std::max(width, 0);
    const long long h = std::max(titleHeight, 0);
    for (const ScreenRect& a : screens) {
        if (left >= a.left && left + w <= a.right && top >= a.top && top + h <= a.bottom)
            return {left, top, true};
    }
    WindowPlace best{0, 0, false};
    long long bestMove = -1;
    for (const ScreenRect& a : screens) {
        if (a.right <= a.left || a.bottom <= a.top)
            continue; // a screen with no area takes no window
        const long long x = detail::Clamp(left, a.left, a.right - w);
        const long long y = detail::Clamp(top, a.top, a.bottom - h);
        const long long move = detail::Distance(x, left) + detail::Distance(y, top);
        if (bestMove < 0 || move < bestMove) {
            bestMove = move;
            best = {static_cast<int>(x), static_cast<int>(y), false};
        }
    }
    return best;
}

} // namespace app
