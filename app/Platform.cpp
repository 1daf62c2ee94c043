#include "Platform.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {

namespace {
QtMessageHandler g_previousHandler = nullptr;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type == QtFatalMsg) {
        std::fputs(i18n::Tr("Platform", kDisplayUnreachableMessage).c_str(), stderr);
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
