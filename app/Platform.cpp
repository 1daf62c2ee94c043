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

FontConfigWarmup::FontConfigWarmup()
    : m_thread([this] {
          FcInit();
          m_fontsRead.set_value();
          // The windows grow the heap by about a megabyte while they are
          // built and drawn; have its pages ready for them.
          controls::PrefaultHeap(1024 * 1024);
          const std::lock_guard lock(m_affinityLock);
          m_finished = true;
      })
{
    // A new thread often starts on its creator's processor and waits there
    // for its turn while another one idles. Until the main thread waits for
    // the fonts, keep this one off the processor the main thread is on. (The
    // thread marks its end under the lock, so it is known to be there when
    // it is moved.)
    const int mainCpu = sched_getcpu();
    if (mainCpu < 0 || sched_getaffinity(0, sizeof m_allowedCpus, &m_allowedCpus) != 0 ||
        !CPU_ISSET(mainCpu, &m_allowedCpus))
        return;
    cpu_set_t others = m_allowedCpus;
    CPU_CLR(mainCpu, &others);
    if (CPU_COUNT(&others) == 0)
        return;
    const std::lock_guard lock(m_affinityLock);
    if (!m_finished)
        m_keptOffMainCpu =
            pthread_setaffinity_np(m_thread.native_handle(), sizeof others, &others) == 0;
}

FontConfigWarmup::~FontConfigWarmup()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FontConfigWarmup::Wait()
{
    {
        // The main thread waits from here, so its processor is free.
        const std::lock_guard lock(m_affinityLock);
        if (m_keptOffMainCpu && !m_finished) {
            pthread_setaffinity_np(m_thread.native_handle(), sizeof m_allowedCpus, &m_allowedCpus);
            m_keptOffMainCpu = false;
        }
    }
    if (m_fontsReadSeen.valid())
        m_fontsReadSeen.wait();
}

} // namespace app
