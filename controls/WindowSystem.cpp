#include "WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#if QV_HAVE_X11
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>
#endif

namespace controls {

// --- The X server --------------------------------------------------------------
// The few requests the program makes of the X server itself. They are reached
// only through the decisions further down, which ask x11::Connected() first.

namespace x11 {
namespace {

#if QV_HAVE_X11

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

bool Connected()
{
    return Connection() != nullptr;
}

xcb_window_t WindowId(QWidget* window)
{
    return static_cast<xcb_window_t>(window->winId());
}

// The atoms this file uses, interned together (one wait for the X server) the
// first time one is needed.
enum class AtomId { NetWmState, SkipTaskbar, SkipPager, MotifWmHints, NetFrameExtents, Count };
constexpr const char* kAtomNames[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                      "_NET_WM_STATE_SKIP_PAGER", "_MOTIF_WM_HINTS",
                                      "_NET_FRAME_EXTENTS"};
static_assert(std::size(kAtomNames) == static_cast<std::size_t>(AtomId::Count));

xcb_atom_t Atom(xcb_connection_t* c, AtomId id)
{
    static xcb_connection_t* internedOn = nullptr;
    static xcb_atom_t atoms[std::size(kAtomNames)] = {};
    if (internedOn != c) {
        xcb_intern_atom_cookie_t cookies[std::size(kAtomNames)];
        for (std::size_t i = 0; i < std::size(kAtomNames); ++i)
            cookies[i] = xcb_intern_atom(
                c, 0, static_cast<std::uint16_t>(std::strlen(kAtomNames[i])), kAtomNames[i]);
        for (std::size_t i = 0; i < std::size(kAtomNames); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            atoms[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
            std::free(reply);
        }
        internedOn = c;
    }
    return atoms[static_cast<std::size_t>(id)];
}

// The root window of `w`. With one screen, as nearly every display has, it is
// that screen's root, known from the connection's setup; with more, the X
// server is asked.
xcb_window_t RootWindow(xcb_connection_t* c, xcb_window_t w)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup && xcb_setup_roots_length(setup) == 1)
        return xcb_setup_roots_iterator(setup).data->root;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    const xcb_window_t root = g ? g->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
    std::free(g);
    return root;
}

xcb_get_property_cookie_t AskProperty32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop,
                                        xcb_atom_t type)
{
    return xcb_get_property(c, 0, w, prop, type, 0, 1024);
}

// The 32-bit values of a property of `type` asked for with AskProperty32, or
// nothing when it is not set.
std::vector<std::uint32_t> Property32(xcb_connection_t* c, xcb_get_property_cookie_t cookie,
                                      xcb_atom_t type)
{
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// Adds states to _NET_WM_STATE: written on the window while it is unmapped
// (Qt keeps what it finds there when it maps the window), asked of the
// window manager once it is mapped.
void AddNetWmStates(QWidget* window, const std::vector<AtomId>& ids)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = WindowId(window);
    const xcb_atom_t netWmState = Atom(c, AtomId::NetWmState);
    std::vector<xcb_atom_t> states;
    for (const AtomId id : ids)
        states.push_back(Atom(c, id));
    // Qt maps the native window when the widget is shown, after its show
    // event: until then the window is unmapped.
    const QWindow* handle = window->windowHandle();
    if (!handle || !handle->isVisible()) {
        std::vector<std::uint32_t> atoms =
            Property32(c, AskProperty32(c, w, netWmState, XCB_ATOM_ATOM), XCB_ATOM_ATOM);
        for (const xcb_atom_t s : states) {
            if (std::find(atoms.begin(), atoms.end(), s) == atoms.end())
                atoms.push_back(s);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netWmState, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(atoms.size()), atoms.data());
        xcb_flush(c);
        return;
    }
    const xcb_window_t root = RootWindow(c, w);
    for (std::size_t i = 0; i < states.size(); i += 2) {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = w;
        ev.type = netWmState;
        ev.data.data32[0] = 1; // _NET_WM_STATE_ADD
        ev.data.data32[1] = states[i];
        ev.data.data32[2] = i + 1 < states.size() ? states[i + 1] : 0;
        ev.data.data32[3] = 1; // a normal application
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ev));
    }
    xcb_flush(c);
}

void KeepOutOfTaskbarAndPager(QWidget* window)
{
    AddNetWmStates(window, {AtomId::SkipTaskbar, AtomId::SkipPager});
}

void SetMotifHints(QWidget* window, const MotifHints& hints)
{
    xcb_connection_t* c = Connection();
    const xcb_atom_t motif = Atom(c, AtomId::MotifWmHints);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, WindowId(window), motif, motif, 32,
                        sizeof(hints) / sizeof(std::uint32_t), &hints);
    xcb_flush(c);
}

// The client area as the X server has it and the frame extents the window
// manager announces (left, right, top, bottom), or Qt's frame margins
// scaled when it announces none.
std::optional<QRect> FrameGeometry(QWidget* window)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = WindowId(window);
    // The size, the place and the frame are asked for together.
    const xcb_window_t root = RootWindow(c, w);
    const xcb_get_geometry_cookie_t geometry = xcb_get_geometry(c, w);
    const xcb_translate_coordinates_cookie_t place = xcb_translate_coordinates(c, w, root, 0, 0);
    const xcb_get_property_cookie_t frame =
        AskProperty32(c, w, Atom(c, AtomId::NetFrameExtents), XCB_ATOM_CARDINAL);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, geometry, nullptr);
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(c, place, nullptr);
    const std::vector<std::uint32_t> extents = Property32(c, frame, XCB_ATOM_CARDINAL);
    if (!g || !t) {
        std::free(g);
        std::free(t);
        return std::nullopt;
    }
    const int width = g->width;
    const int height = g->height;
    const int x = t->dst_x;
    const int y = t->dst_y;
    std::free(g);
    std::free(t);
    if (const QWindow* handle = window->windowHandle()) {
        // Qt's place of the window is the one the window manager last told
        // (or the X server gave); in Qt's pixels, so within a device pixel
        // per unit of the scale factor. Qt scales a place from its screen's
        // corner, which it keeps in device pixels.
        const qreal dpr = handle->devicePixelRatio();
        const QPoint told = handle->geometry().topLeft();
        const QPoint corner = handle->screen() ? handle->screen()->geometry().topLeft() : QPoint();
        const auto device = [dpr](int v, int from) { return from + std::lround((v - from) * dpr); };
        const long slack = std::lround(std::ceil(dpr));
        if (std::abs(x - device(told.x(), corner.x())) > slack ||
            std::abs(y - device(told.y(), corner.y())) > slack)
            return std::nullopt;
    }
    int left = 0, right = 0, top = 0, bottom = 0;
    if (extents.size() >= 4) {
        left = static_cast<int>(extents[0]);
        right = static_cast<int>(extents[1]);
        top = static_cast<int>(extents[2]);
        bottom = static_cast<int>(extents[3]);
    } else if (const QWindow* handle = window->windowHandle()) {
        // A window manager that announces no extents: the frame as Qt found
        // it (from the window's parents), in device pixels.
        const QMargins m = handle->frameMargins();
        const qreal dpr = handle->devicePixelRatio();
        const auto scaled = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
        left = scaled(m.left());
        right = scaled(m.right());
        top = scaled(m.top());
        bottom = scaled(m.bottom());
    }
    return QRect(x - left, y - top, width + left + right, height + top + bottom);
}

void SetNormalHintsAndGeometry(QWidget* window, const NormalHints& hints, const QRect& rect)
{
    xcb_connection_t* c = Connection();
    const xcb_window_t w = WindowId(window);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, sizeof(hints) / sizeof(std::uint32_t), &hints);
    const std::uint32_t values[4] = {
        static_cast<std::uint32_t>(rect.x()), static_cast<std::uint32_t>(rect.y()),
        static_cast<std::uint32_t>(rect.width()), static_cast<std::uint32_t>(rect.height())};
    xcb_configure_window(c, w,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
}

#else

// Built without libxcb: there is never an X server to talk to, and nothing
// below Connected() is reached.
bool Connected()
{
    return false;
}
void KeepOutOfTaskbarAndPager(QWidget*) {}
void SetMotifHints(QWidget*, const MotifHints&) {}
std::optional<QRect> FrameGeometry(QWidget*)
{
    return std::nullopt;
}
void SetNormalHintsAndGeometry(QWidget*, const NormalHints&, const QRect&) {}

#endif

} // namespace
} // namespace x11

bool BuiltWithX11()
{
    return QV_HAVE_X11 != 0;
}

// --- Which platform --------------------------------------------------------------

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
    if (!wayland && !x11)
        return PlatformChoice::NoDisplay;
    // A Wayland client cannot place its own windows, so the panel could not
    // follow the calculator; XWayland can. A build without X11 is for a Qt
    // that has no X11 platform to turn to.
    if (wayland && x11 && BuiltWithX11())
        return PlatformChoice::Xcb;
    return PlatformChoice::AsGiven;
}

// --- Placing windows ------------------------------------------------------------

namespace {
// On Wayland (wayland, wayland-egl, ...): windows are placed, stacked and,
// unless the program does it, captioned by Qt and the compositor.
bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

std::optional<DesktopAnswers> g_pretended;

DesktopAnswers Answers()
{
    if (g_pretended)
        return *g_pretended;
    const bool wayland = OnWayland();
    return {!wayland, !wayland, !wayland};
}
} // namespace

void SetDesktopForTesting(const DesktopAnswers& answers)
{
    g_pretended = answers;
}

void ResetDesktopForTesting()
{
    g_pretended.reset();
}

WindowPlacing HowWindowsArePlaced()
{
    if (!Answers().placesWindows)
        return WindowPlacing::None;
    return x11::Connected() ? WindowPlacing::DevicePixels : WindowPlacing::QtPixels;
}

bool CanPlaceWindows()
{
    return HowWindowsArePlaced() != WindowPlacing::None;
}

bool CanKeepWindowsOnTop()
{
    return Answers().keepsOnTop;
}

bool DrawsOwnCaptions()
{
    return !Answers().drawsCaptions;
}

namespace {
bool PlacedInDevicePixels(const QWidget* window)
{
    return window && window->isWindow() && HowWindowsArePlaced() == WindowPlacing::DevicePixels;
}
} // namespace

std::optional<QRect> NativeFrameGeometry(QWidget* window)
{
    if (!PlacedInDevicePixels(window))
        return std::nullopt;
    return x11::FrameGeometry(window);
}

bool SetNativeGeometry(QWidget* window, const QRect& rect)
{
    if (!PlacedInDevicePixels(window) || rect.width() <= 0 || rect.height() <= 0)
        return false;
    // Qt's size hints give the size in its own pixels and, at a scale factor,
    // a resize step of that factor: the window manager would round the size
    // to it. The window asks for exactly this size and place instead.
    NormalHints h;
    h.flags = icccm::kUSPosition | icccm::kUSSize | icccm::kPPosition | icccm::kPSize |
              icccm::kPMinSize | icccm::kPMaxSize | icccm::kPWinGravity;
    h.x = rect.x();
    h.y = rect.y();
    h.width = h.minWidth = h.maxWidth = rect.width();
    h.height = h.minHeight = h.maxHeight = rect.height();
    h.winGravity = icccm::kGravityNorthWest;
    x11::SetNormalHintsAndGeometry(window, h, rect);
    return true;
}

namespace {
// A window maximised or full screen takes the size the compositor gives it.
bool InSizedState(const QWidget* window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// Keeps a window at its designed size (its minimum) while it is in no state
// that gives it another: back from maximised or full screen, Qt gives it the
// size it had before (the panel may have closed since), and a compositor may
// resize any window whose size is not fixed. A size it chose itself is no
// fault in those states.
class CDesignedSizeKeeper : public QObject {
  public:
    explicit CDesignedSizeKeeper(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("qv_designed_size"));
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window &&
            (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) &&
            !InSizedState(m_window) && m_window->size() != m_window->minimumSize())
            m_window->resize(m_window->minimumSize());
        return false;
    }

  private:
    QWidget* m_window;
};
} // namespace

void SetDesignedSize(QWidget* window, const QSize& size)
{
    if (!window->isWindow() || !DrawsOwnCaptions()) {
        window->setFixedSize(size);
        return;
    }
    // Qt's Wayland plugin gives the window the size the compositor asks for,
    // held within the window's minimum and maximum: a maximum of the designed
    // size would hold a maximised window to it, and the compositor ends a
    // client whose maximised window is not the size it gave.
    window->setMinimumSize(size);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!window->findChild<QObject*>(QStringLiteral("qv_designed_size"),
                                     Qt::FindDirectChildrenOnly))
        new CDesignedSizeKeeper(window);
    if (!InSizedState(window))
        window->resize(size);
}

// --- What the window manager is told ---------------------------------------------

namespace {
// The hints of a window with a caption that cannot be resized: it can be
// moved, and minimised and closed when its flags offer those buttons; it has
// a border, a title and (with a system menu) the window menu, and neither a
// resize handle nor a maximise button.
MotifHints FixedSizeMotifHints(Qt::WindowFlags flags)
{
    MotifHints h;
    h.flags = mwm::kHintsFunctions | mwm::kHintsDecorations;
    h.functions = mwm::kFuncMove;
    h.decorations = mwm::kDecorBorder | mwm::kDecorTitle;
    if (flags & Qt::WindowSystemMenuHint)
        h.decorations |= mwm::kDecorMenu;
    if (flags & Qt::WindowMinimizeButtonHint) {
        h.functions |= mwm::kFuncMinimize;
        h.decorations |= mwm::kDecorMinimize;
    }
    if (flags & Qt::WindowCloseButtonHint)
        h.functions |= mwm::kFuncClose;
    return h;
}
} // namespace

bool IsFixedSize(const QWidget* window)
{
    return window->minimumSize() == window->maximumSize();
}

bool ApplyWindowManagerHints(QWidget* window)
{
    // Other window systems take what Qt's flags say.
    if (!x11::Connected() || !window || !window->isWindow())
        return false;
    const Qt::WindowFlags flags = window->windowFlags();
    if ((flags & Qt::WindowType_Mask) == Qt::Tool)
        x11::KeepOutOfTaskbarAndPager(window);
    else if (IsFixedSize(window) && !(flags & Qt::FramelessWindowHint))
        x11::SetMotifHints(window, FixedSizeMotifHints(flags));
    return true;
}

void SetStaysOnTop(QWidget* window, bool onTop)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow* handle = window->windowHandle()) {
        Qt::WindowFlags handleFlags = handle->flags();
        handleFlags.setFlag(Qt::WindowStaysOnTopHint, onTop);
        handle->setFlags(handleFlags);
        ApplyWindowManagerHints(window);
    }
    window->overrideWindowFlags(flags);
}

} // namespace controls
