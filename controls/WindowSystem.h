// The window system as the program meets it: which Qt platform to run on,
// how the program's windows can be placed, and what the window manager is
// told beyond Qt's own flags. Whatever depends on X11 is decided in
// WindowSystem.cpp, beside the X server calls; the rest of the program asks
// here and knows nothing of X11. A build without libxcb (QV_X11=OFF, or no
// xcb found) gives everywhere the answers for "not on X11".
#pragma once

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace controls {

// --- Before the application object exists ------------------------------------

enum class PlatformChoice {
    AsGiven,   // leave it to Qt (QT_QPA_PLATFORM set, plain X11, or Wayland only)
    Xcb,       // a Wayland session with XWayland: run as an X11 client so the panel can dock
    NoDisplay, // no desktop session at all
};

// The values of QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY (null or empty: unset).
PlatformChoice ChoosePlatform(const char* qpaPlatform, const char* waylandDisplay,
                              const char* display);

// True when this build talks to the X server itself (it was built with libxcb).
bool BuiltWithX11();

// --- Placing windows ----------------------------------------------------------

// How the program can put its top-level windows where it wants them.
enum class WindowPlacing {
    // Not at all (Wayland): the compositor places every window and tells no
    // client where it is, so a window can neither be put beside another nor
    // have its place recorded.
    None,
    // Moved and sized in Qt's pixels (the offscreen platform, a build without X11).
    QtPixels,
    // X11: also placed in device pixels, against the window manager's frame,
    // where Qt's pixels (device pixels over the scale factor) can fall between
    // two device pixels.
    DevicePixels,
};
WindowPlacing HowWindowsArePlaced();
// Anything but WindowPlacing::None.
bool CanPlaceWindows();

// Whether a window can be kept above all ordinary windows (the "Top"
// button). Not on Wayland, where the compositor alone decides the stacking.
bool CanKeepWindowsOnTop();

// Whether the program draws the captions of its windows itself. On Wayland
// Qt would draw them (the client draws its own decorations there), with a
// title cut short on a narrow window and a maximise button whatever the
// window's flags, which a fixed-size window cannot follow: the compositor
// ends the program when a maximised window keeps its size. Such windows get
// the program's own caption bar instead (CCaptionBar).
bool DrawsOwnCaptions();

// What the window system answers, as tests may pretend it to be: windows
// that cannot be placed, kept on top or captioned by the desktop. The real
// answers come back with ResetDesktopForTesting.
struct DesktopAnswers {
    bool placesWindows = true;
    bool keepsOnTop = true;
    bool drawsCaptions = true;
};
void SetDesktopForTesting(const DesktopAnswers& answers);
void ResetDesktopForTesting();

// The window's outer rectangle on the screen, its frame included, in device
// pixels: the client area as the X server has it plus the frame extents the
// window manager announces (or, without them, Qt's frame margins scaled).
// Nothing unless windows are placed in DevicePixels, and nothing while the
// window manager is moving the frame on its own: openbox draws minimising
// and restoring as the frame shrinking to and growing from the bottom of the
// screen, which takes the client area with it, away from where the window
// manager last said the window is (Qt's geometry); it is the place again
// once the drawing is over.
std::optional<QRect> NativeFrameGeometry(QWidget* window);

// Moves and sizes a frameless top-level window to `rect` in device pixels,
// and tells the window manager that this is its one size (replacing Qt's size
// hints until Qt next moves or sizes it). False unless windows are placed in
// DevicePixels.
bool SetNativeGeometry(QWidget* window, const QRect& rect);

// The size a window of ours is made at, its caption bar included. Where the
// program draws the captions (DrawsOwnCaptions: Wayland) the compositor may
// make any window maximised or full screen, and ends a program whose window
// then does not take the size it gives: such a window takes any size from
// this one up while it is in one of those states, its controls staying where
// they are and its caption spanning it, and this size again in no such state
// (a size the compositor proposes then, as for a tiled window or one resized
// with the compositor's keys, it may decline). Elsewhere the window has this
// size and no other, which the window manager is told (IsFixedSize). A
// control (not a window) always has this size and no other.
void SetDesignedSize(QWidget* window, const QSize& size);

// --- What the window manager is told -----------------------------------------

// A window whose minimum and maximum sizes are the same.
bool IsFixedSize(const QWidget* window);

// Tells the window manager what a top-level window of ours offers; called
// when it is about to be shown, before it is mapped:
//  - a fixed-size window with a caption gets _MOTIF_WM_HINTS that let it be
//    moved, and minimised, closed and given the window menu as its flags
//    offer, but neither maximised nor resized;
//  - a tool window (Qt::Tool, the docked panel) is left out of the task bar,
//    the pager and the window switcher (_NET_WM_STATE_SKIP_TASKBAR and
//    _NET_WM_STATE_SKIP_PAGER).
// False when the window is not on X11.
bool ApplyWindowManagerHints(QWidget* window);

// Puts a top-level window into the band of windows that stay on top, or
// takes it out, through its native window's flags: the native window is not
// destroyed and re-created (which a change of the widget's flags would do,
// leaving the windows it owns with an owner that no longer exists). The
// widget's own flags are kept in step. On X11 the hints of
// ApplyWindowManagerHints are given again, as Qt rewrites its own with the
// new flags.
void SetStaysOnTop(QWidget* window, bool onTop);

// --- The records the window manager reads ------------------------------------

// _MOTIF_WM_HINTS (five 32-bit values) and its bits.
struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::uint32_t inputMode = 0;
    std::uint32_t status = 0;
    constexpr bool operator==(const MotifHints&) const = default;
};
static_assert(sizeof(MotifHints) == 5 * sizeof(std::uint32_t));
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

// WM_NORMAL_HINTS (WM_SIZE_HINTS: eighteen 32-bit values) and the bits of
// its flags, which say which of the other fields count.
struct NormalHints {
    std::uint32_t flags = 0;
    std::int32_t x = 0; // the place and size asked for, read by old window managers
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t minWidth = 0;
    std::int32_t minHeight = 0;
    std::int32_t maxWidth = 0;
    std::int32_t maxHeight = 0;
    std::int32_t widthIncrement = 0;
    std::int32_t heightIncrement = 0;
    std::int32_t minAspectX = 0;
    std::int32_t minAspectY = 0;
    std::int32_t maxAspectX = 0;
    std::int32_t maxAspectY = 0;
    std::int32_t baseWidth = 0;
    std::int32_t baseHeight = 0;
    std::uint32_t winGravity = 0;
};
static_assert(sizeof(NormalHints) == 18 * sizeof(std::uint32_t));
namespace icccm {
inline constexpr std::uint32_t kUSPosition = 1u << 0; // the user chose the place
inline constexpr std::uint32_t kUSSize = 1u << 1;     // the user chose the size
inline constexpr std::uint32_t kPPosition = 1u << 2;
inline constexpr std::uint32_t kPSize = 1u << 3;
inline constexpr std::uint32_t kPMinSize = 1u << 4;
inline constexpr std::uint32_t kPMaxSize = 1u << 5;
inline constexpr std::uint32_t kPResizeInc = 1u << 6;
inline constexpr std::uint32_t kPWinGravity = 1u << 9;
inline constexpr std::uint32_t kGravityNorthWest = 1;
} // namespace icccm

} // namespace controls
