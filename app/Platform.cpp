#include "Platform.h"

#include "controls/PageWarmup.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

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

namespace {
// The processors the calling thread may run on; false if it can't be told.
bool AllowedCpus(cpu_set_t& cpus)
{
    CPU_ZERO(&cpus);
    return sched_getaffinity(0, sizeof cpus, &cpus) == 0;
}
} // namespace

FontConfigWarmup::FontConfigWarmup()
    : m_thread([this] {
          FcInit();
          m_fontsRead.set_value();
          // The windows grow the heap by about a megabyte while they are
          // built and drawn; have its pages ready for them.
          controls::PrefaultHeap(1024 * 1024);
      })
{
    // A new thread often starts on its creator's processor and waits there
    // for its turn while another one idles. Until the main thread needs the
    // fonts, keep this one off the processor the main thread is on.
    cpu_set_t cpus;
    const int mainCpu = sched_getcpu();
    if (mainCpu >= 0 && AllowedCpus(cpus) && CPU_ISSET(mainCpu, &cpus)) {
        CPU_CLR(mainCpu, &cpus);
        if (CPU_COUNT(&cpus) > 0)
            pthread_setaffinity_np(m_thread.native_handle(), sizeof cpus, &cpus);
    }
}

FontConfigWarmup::~FontConfigWarmup()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FontConfigWarmup::Wait()
{
    // From here the main thread waits, so the font thread may run anywhere
    // it is allowed to (the main thread's processors are the process's own).
    if (cpu_set_t cpus; m_thread.joinable() && AllowedCpus(cpus))
        pthread_setaffinity_np(m_thread.native_handle(), sizeof cpus, &cpus);
    if (m_fontsReadSeen.valid())
        m_fontsReadSeen.wait();
}

} // namespace app
