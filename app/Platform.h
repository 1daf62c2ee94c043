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

// The sentence printed when a display is named but cannot be reached.
inline constexpr const char* kDisplayUnreachableMessage =
    "Quorvane cannot reach the desktop session's display: start it from a graphical desktop, "
    "or run it under xvfb-run.\n";

// While the application object is being made: the platform's warnings are
// kept quiet, and a failure to start the platform ends the program with
// kDisplayUnreachableMessage instead of an abort. Restores Qt's own handling
// when it goes out of scope.
class StartupMessageGuard {
  public:
    StartupMessageGuard();
    ~StartupMessageGuard();
    StartupMessageGuard(const StartupMessageGuard&) = delete;
    StartupMessageGuard& operator=(const StartupMessageGuard&) = delete;
};

} // namespace app
