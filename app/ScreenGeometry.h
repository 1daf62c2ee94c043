// Where the calculator window and its panel stand on the screens: pure
// geometry, so every rule can be tried without any window. Coordinates are
// Qt's pixels unless a caller scales them (the panel is docked in device
// pixels too, by the same rule).
#pragma once

#include <algorithm>
#include <span>

namespace app {

// A screen rectangle; right and bottom are exclusive (right - left is the width).
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool operator==(const ScreenRect&) const = default;
};

// --- The panel beside the window ------------------------------------------------

// The panel keeps its own width and takes the window's top and height. It
// goes on the window's right side, or on its left side when the room between
// the window's right edge and the desktop's right edge is no more than half
// the panel's width (integer division). There is no test for room on the
// left: near the left edge of the screen the panel may reach past it.
constexpr ScreenRect DockPanelRect(const ScreenRect& window, const ScreenRect& panel,
                                   const ScreenRect& desktop)
{
    const int w = panel.Width();
    const int half = w / 2;
    const int x = (desktop.right - window.right <= half) ? window.left - w : window.right;
    return {x, window.top, x + w, window.bottom};
}

// --- The window's corner after a move -------------------------------------------

// Open bounds on the window's top-left corner, kept from the original design.
struct CornerBounds {
    int low;
    int high;
    constexpr bool Contains(int v) const { return low < v && v < high; }
};
// A shown panel docks afresh after a move when x or y lies inside these (a
// minimised window, parked far off the screen, does not).
inline constexpr CornerBounds kDockingBounds{-100, 2000};
// The corner is recorded (and saved in "pos.dat") when x and y both lie inside
// these: from 0, a window at the screen's left or top edge (where a window
// manager keeping windows on the screen puts one) is where it is shown.
inline constexpr CornerBounds kRecordingBounds{-1, 2000};

constexpr bool PanelFollowsCorner(int x, int y)
{
    return kDockingBounds.Contains(x) || kDockingBounds.Contains(y);
}

constexpr bool IsRecordedCorner(int x, int y)
{
    return kRecordingBounds.Contains(x) && kRecordingBounds.Contains(y);
}

// --- Where the window opens -------------------------------------------------------

// The frame the window manager puts around the window's client area: its
// thickness on each side; the top one holds the title bar.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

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

// (left, top) is the corner of the window's frame. The title bar is the strip
// `frame.top` high across the whole frame (the client area's `clientWidth`
// and the frame's left and right sides) at its top; it must lie wholly inside
// one screen's available area. A stored corner that puts it so is kept.
// Otherwise the window goes onto the screen it needs the shortest move to
// reach (the first such in `screens`, which lists the primary screen first),
// the whole frame (`clientHeight` and the frame's top and bottom) on it: each
// coordinate is brought into that screen's area, and a frame wider or taller
// than the area starts at its left or top edge. Any int is a valid stored
// corner; no sum overflows. With no screen at all the window opens at (0, 0).
constexpr WindowPlace PlaceWindow(int left, int top, int clientWidth, int clientHeight,
                                  const FrameMargins& frame, std::span<const ScreenRect> screens)
{
    const long long w = static_cast<long long>(std::max(clientWidth, 0)) + std::max(frame.left, 0) +
                        std::max(frame.right, 0);
    const long long title = std::max(frame.top, 0);
    const long long h = title + std::max(clientHeight, 0) + std::max(frame.bottom, 0);
    for (const ScreenRect& a : screens) {
        if (left >= a.left && left + w <= a.right && top >= a.top && top + title <= a.bottom)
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
