// Where the more-settings panel goes beside the calculator window: pure
// geometry, so the rule can be tried without any window.
#pragma once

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

} // namespace app
