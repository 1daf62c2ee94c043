// Quorvane, the trade calculator.
#include "CalculatorApp.h"
#include "Platform.h"
#include "StartupPhases.h"

#include "controls/WindowSystem.h"
#include "i18n/Language.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char** argv)
{
    app::startup::Begin();
    // The desktop's language, before anything is said: nothing is loaded in English.
    if (i18n::LoadDesktopLanguage())
        app::startup::Mark("catalogues loaded");
    using controls::PlatformChoice;
    // Xcb sets the platform variable before the application object is made, since that is when Qt
    // reads it. NoDisplay ends the process with status 1 and a translated message on stderr.
    // AsGiven leaves the environment as it was.
    switch (controls::ChoosePlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                     std::getenv("DISPLAY"))) {
    case PlatformChoice::Xcb: qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb")); break;
    case PlatformChoice::NoDisplay:
        std::fputs(i18n::Tr("Platform", app::kNoDisplayMessage).c_str(), stderr);
        return 1;
    case PlatformChoice::AsGiven: break;
    }
    app::FontConfigWarmup fonts;
    // The guard exists only while the application object is being made; reset() ends it right
    // after, not at the end of main.
    std::optional<app::StartupMessageGuard> guard(std::in_place);
    app::CCalculatorApp theApp(argc, argv);
    guard.reset();
    i18n::Install();
    app::startup::Mark("application object made");
    fonts.Wait();
    // This mark comes after Wait, so its time since the mark before is how long the wait blocked.
    app::startup::Mark("font configuration read");
    return theApp.InitInstance();
}
