#include "Platform.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

namespace {
QtMessageHandler g_previousHandler = nullptr;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type == QtFatalMsg) {
        std::fputs(kDisplayUnreachableMessage, stderr);
        std::_Exit(1);
    }
    // "could not connect to display", "could not load the platform plugin": the
    // sentence above says it for the user.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, msg);
}
} // namespace

StartupMessageGuard::StartupMessageGuard()
{
    g_previousHandler = qInstallMessageHandler(StartupMessageHandler);
}

StartupMessageGuard::~StartupMessageGuard()
{
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}

FontConfigWarmup::FontConfigWarmup() : m_thread([] { FcInit(); }) {}

FontConfigWarmup::~FontConfigWarmup()
{
    Wait();
}

void FontConfigWarmup::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace app
