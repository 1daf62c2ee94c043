// Which Qt platform the calculator runs on, chosen before the application
// object exists (Qt aborts when it finds no display).
#pragma once

namespace app {

enum class PlatformChoice {
    AsGiven,   // leave it to Qt (QT_QPA_PLATFORM set, plain X11, or Wayland only)
    Xcb,       // a Wayland session with XWayland: run as an X11 client so the panel can dock
    NoDisplay, // no desktop session at all
};

// The values of QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY (null or empty: unset).
PlatformChoice ChoosePlatform(const char* qpaPlatform, const char* waylandDisplay,
                              const char* display);

// The sentence printed when there is no display.
inline constexpr const char* kNoDisplayMessage =
    "Quorvane needs a desktop session to show its window: start it from a graphical desktop, "
    "or run it under xvfb-run.\n";

} // namespace app
