#include "StartupPhases.h"

#include "storage/FileRead.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

namespace app::startup {

namespace {
bool g_on = false;
double g_startMs = 0; // the process's start on the boot-time clock
double g_lastMs = 0;

double BootClockMs()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The process's start time, from /proc/self/stat (field 22, in clock ticks
// since boot: a resolution of 10 ms), read as every file is, by storage. The
// time of main entry when unknown.
double ProcessStartMs()
{
    std::string text;
    if (storage::ReadFileBytes("/proc/self/stat", text, 1023) != storage::ReadOutcome::Ok)
        return BootClockMs();
    // The fields after the command name, which may hold spaces, in parentheses.
    const char* p = std::strrchr(text.c_str(), ')');
    unsigned long long ticks = 0;
    if (!p || std::sscanf(p + 2,
                          "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d "
                          "%*d %*d %*d %*d %llu",
                          &ticks) != 1)
        return BootClockMs();
    return static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget* window, const char* phase) : QObject(window), m_phase(phase)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            Mark(m_phase);
            // Once the paint is done and the events it started are handled.
            QTimer::singleShot(0, [] { Mark("painting done"); });
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    const char* m_phase;
};

// `ms` with one decimal, right-aligned in `width` characters, whatever the
// process's locale.
std::string Millis(double ms, std::size_t width)
{
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, ms, std::chars_format::fixed, 1).ptr;
    std::string text(buf, end);
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}
} // namespace

void Begin()
{
    const char* v = std::getenv("QUORVANE_STARTUP_PHASES");
    g_on = v && v[0] != '\0' && std::strcmp(v, "0") != 0;
    if (!g_on)
        return;
    g_startMs = ProcessStartMs();
    g_lastMs = g_startMs;
    Mark("main entry");
}

void Mark(const char* phase)
{
    if (!g_on)
        return;
    const double now = BootClockMs();
    const std::string line = "quorvane startup: " + Millis(now - g_startMs, 8) + " ms (+" +
                             Millis(now - g_lastMs, 6) + ")  " + phase + "\n";
    std::fputs(line.c_str(), stderr);
    g_lastMs = now;
}

void MarkFirstPaint(QWidget* window, const char* phase)
{
    if (g_on && window)
        new FirstPaint(window, phase);
}

} // namespace app::startup
