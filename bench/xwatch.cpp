// qv_xwatch: starts a program on the X display and measures how long it takes
// until its windows are on the screen, and its peak resident memory.
//
//   qv_xwatch [--windows N] [--quiet-ms Q] [--timeout-ms T] [--verbose] -- program [args...]
//
// It watches the X server, not the program: top-level windows being mapped
// (MapNotify on the root window's children) and every drawing on the screen
// (the DAMAGE extension on the root window, raw rectangles). Once N top-level
// windows have been mapped, the first Q ms without any map or drawing ends
// the measurement; the time of the last event before that quiet spell, from
// the moment just before the program was started, is its start-up time. Then
// the program is ended (SIGTERM, so it saves nothing) and its peak resident
// memory taken from the kernel's accounting of the finished child.
//
// Prints one line: "draw_ms=<ms> maps=<n> damages=<n> maxrss_kb=<kB> status=ok
// windows=<w>x<h>+<x>+<y>,..." (status "timeout" or "exited" when the program
// never got that far); "windows" gives each mapped top-level window's last
// place on the screen, in the order they were mapped.
// --verbose also lists every map and drawing with its time on stderr.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - t0).count();
}

int Usage()
{
    std::fprintf(stderr, "usage: qv_xwatch [--windows N] [--quiet-ms Q] [--timeout-ms T] -- "
                         "program [args...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int windows = 1;
    int quietMs = 300;
    int timeoutMs = 20000;
    bool verbose = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--verbose") {
            verbose = true;
            continue;
        }
        if (i + 1 >= argc)
            return Usage();
        if (a == "--windows")
            windows = std::atoi(argv[++i]);
        else if (a == "--quiet-ms")
            quietMs = std::atoi(argv[++i]);
        else if (a == "--timeout-ms")
            timeoutMs = std::atoi(argv[++i]);
        else
            return Usage();
    }
    if (i >= argc)
        return Usage();

    // Xvfb resets itself when its last client leaves and refuses connections
    // meanwhile, which on a busy machine can take a moment: try for a while.
    int screenNo = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNo);
    for (int attempt = 0; xcb_connection_has_error(c) && attempt < 250; ++attempt) {
        xcb_disconnect(c);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c = xcb_connect(nullptr, &screenNo);
    }
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "qv_xwatch: cannot open the X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "qv_xwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const int damageNotify = ext->first_event + XCB_DAMAGE_NOTIFY;

    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int s = 0; s < screenNo; ++s)
        xcb_screen_next(&it);
    const xcb_window_t root = it.data->root;

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // Round trip: the server has the selection and the damage object before the program starts.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    const Clock::time_point t0 = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("qv_xwatch: fork");
        return 1;
    }
    if (child == 0) {
        execvp(argv[i], argv + i);
        std::perror("qv_xwatch: exec");
        _exit(127);
    }

    int maps = 0;
    long damages = 0;
    // Top-level windows' places from their creation and configure events, so
    // that no request is made while the program starts.
    std::unordered_map<xcb_window_t, std::string> places;
    std::vector<xcb_window_t> mapped;
    const auto place = [&places](xcb_window_t w, int x, int y, int width, int height) {
        places[w] = std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(x) +
                    "+" + std::to_string(y);
    };
    Clock::time_point last = t0;
    const char* status = "timeout";
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
            const int type = ev->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* n = reinterpret_cast<xcb_create_notify_event_t*>(ev);
                if (n->parent == root)
                    place(n->window, n->x, n->y, n->width, n->height);
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* n = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
                if (n->event == root)
                    place(n->window, n->x, n->y, n->width, n->height);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(ev);
                if (m->event == root && !m->override_redirect) {
                    ++maps;
                    mapped.push_back(m->window);
                    last = Clock::now();
                    if (verbose)
                        std::fprintf(stderr, "%8.2f ms  map 0x%x\n", MsSince(t0, last), m->window);
                }
            } else if (type == damageNotify) {
                ++damages;
                last = Clock::now();
                if (verbose) {
                    const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(ev);
                    std::fprintf(stderr, "%8.2f ms  draw %dx%d at %d,%d\n", MsSince(t0, last),
                                 d->area.width, d->area.height, d->area.x, d->area.y);
                }
            }
            std::free(ev);
        }
        if (xcb_connection_has_error(c)) {
            status = "xerror";
            break;
        }
        const Clock::time_point now = Clock::now();
        if (maps >= windows && MsSince(last, now) >= quietMs) {
            status = "ok";
            break;
        }
        if (MsSince(t0, now) >= timeoutMs)
            break;
        int ws = 0;
        if (waitpid(child, &ws, WNOHANG) == child) {
            // Exited before it was done drawing; its rusage is gone with waitpid, so report 0.
            std::printf("draw_ms=%.2f maps=%d damages=%ld maxrss_kb=0 status=exited\n",
                        MsSince(t0, last), maps, damages);
            return 1;
        }
        int wait = quietMs;
        if (maps >= windows)
            wait = quietMs - static_cast<int>(MsSince(last, now)) + 1;
        if (wait > 50)
            wait = 50; // also notice the program ending early
        if (wait < 1)
            wait = 1;
        poll(&pfd, 1, wait);
    }

    kill(child, SIGTERM);
    int ws = 0;
    rusage ru{};
    wait4(child, &ws, 0, &ru);
    std::string windowPlaces;
    for (xcb_window_t w : mapped)
        windowPlaces += (windowPlaces.empty() ? "" : ",") + places[w];
    std::printf("draw_ms=%.2f maps=%d damages=%ld maxrss_kb=%ld status=%s windows=%s\n",
                MsSince(t0, last), maps, damages, ru.ru_maxrss, status, windowPlaces.c_str());
    xcb_damage_destroy(c, damage);
    xcb_disconnect(c);
    return std::strcmp(status, "ok") == 0 ? 0 : 1;
}
