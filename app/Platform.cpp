#include "Platform.h"

namespace app {

namespace {
bool IsSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}
} // namespace

PlatformChoice ChoosePlatform(const char* qpaPlatform, const char* waylandDisplay,
                              const char* display)
{
    if (IsSet(qpaPlatform))
        return PlatformChoice::AsGiven;
    const bool wayland = IsSet(waylandDisplay);
    const bool x11 = IsSet(display);
    // A Wayland client cannot place its own windows, so the panel could not
    // follow the calculator; XWayland can.
    if (wayland && x11)
        return PlatformChoice::Xcb;
    if (!wayland && !x11)
        return PlatformChoice::NoDisplay;
    return PlatformChoice::AsGiven;
}

} // namespace app
