// What the program's windows tell the window manager beyond Qt's own flags,
// and their places in device pixels, on X11. Elsewhere (Wayland, the offscreen
// platform of the tests) the functions that need X11 do nothing and say so.
#pragma once

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace controls {

// The _MOTIF_WM_HINTS record (five 32-bit values) and its bits.
struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::uint32_t inputMode = 0;
    std::uint32_t status = 0;
    constexpr bool operator==(const MotifHints&) const = default;
};
namespace mwm {
inline constexpr std::uint32_t kHintsFunctions = 1u << 0;
inline constexpr std::uint32_t kHintsDecorations = 1u << 1;
inline constexpr std::uint32_t kFuncResize = 1u << 1;
inline constexpr std::uint32_t kFuncMove = 1u << 2;
inline constexpr std::uint32_t kFuncMinimize = 1u << 3;
inline constexpr std::uint32_t kFuncMaximize = 1u << 4;
inline constexpr std::uint32_t kFuncClose = 1u << 5;
inline constexpr std::uint32_t kDecorBorder = 1u << 1;
inline constexpr std::uint32_t kDecorResizeH = 1u << 2;
inline constexpr std::uint32_t kDecorTitle = 1u << 3;
inline constexpr std::uint32_t kDecorMenu = 1u << 4;
inline constexpr std::uint32_t kDecorMinimize = 1u << 5;
inline constexpr std::uint32_t kDecorMaximize = 1u << 6;
} // namespace mwm

// The hints of a window with a caption that cannot be resized: it can be
// moved, and minimised and closed when its flags offer those buttons; it has
// a border, a title and (with a system menu) the window menu, and neither a
// resize handle nor a maximise button.
MotifHints FixedSizeMotifHints(Qt::WindowFlags flags);

// A window whose minimum and maximum sizes are the same.
bool IsFixedSize(const QWidget* window);

// Sets the hints of a top-level window of ours, before it is mapped and again
// after Qt rewrote them (a change of the native window's flags does):
//  - a fixed-size window with a caption gets FixedSizeMotifHints, so the
//    window manager offers no maximise button and no resizing;
//  - a tool window (Qt::Tool, the docked panel) is left out of the task bar,
//    the pager and the window switcher (_NET_WM_STATE_SKIP_TASKBAR and
//    _NET_WM_STATE_SKIP_PAGER).
// Returns false when the window is not on X11.
bool ApplyWindowManagerHints(QWidget* window);

// The window's outer rectangle on the screen, its frame included, in device
// pixels: the client area as the X server has it plus the frame extents the
// window manager announces (or, without them, Qt's frame margins scaled).
// Nothing when not on X11.
std::optional<QRect> NativeFrameGeometry(QWidget* window);

// Moves and sizes a frameless top-level window to `rect` in device pixels,
// and tells the window manager that this is its one size (replacing Qt's size
// hints until Qt next moves or sizes it). Returns false when not on X11.
bool SetNativeGeometry(QWidget* window, const QRect& rect);

} // namespace controls
