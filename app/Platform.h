// What start-up does before the application object exists and while it is
// being made. (Which Qt platform to run on is the window system's choice,
// controls::ChoosePlatform; Qt aborts when it finds no display.)
#pragma once

#include "i18n/Text.h"

#include <thread>

namespace app {

// Reads the system's font configuration (fontconfig's rules and font cache)
// on a thread of its own while the application object is set up, the largest
// single step of start-up. Wait() joins the thread; call it before the first
// use of a font so Qt finds the configuration ready.
class FontConfigWarmup {
  public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    void Wait();
    FontConfigWarmup(const FontConfigWarmup&) = delete;
    FontConfigWarmup& operator=(const FontConfigWarmup&) = delete;

  private:
    std::thread m_thread;
};

// The sentence printed when there is no display (a text of the "Platform"
// context, printed in the reader's language).
inline constexpr const char* kNoDisplayMessage = QT_TRANSLATE_NOOP(
    "Platform",
    "Quorvane needs a desktop session to show its window: start it from a graphical desktop, "
    "or run it under xvfb-run.\n");

// The sentence printed when a display is named but cannot be reached.
inline constexpr const char* kDisplayUnreachableMessage = QT_TRANSLATE_NOOP(
    "Platform",
    "Quorvane cannot reach the desktop session's display: start it from a graphical desktop, "
    "or run it under xvfb-run.\n");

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
