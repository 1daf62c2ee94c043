// The calculator and its panel under a real window manager (openbox, xfwm4,
// mutter: run-under-wm.sh starts one on a private Xvfb), at the scale factor
// QT_SCALE_FACTOR gives. The window manager frames, moves, minimises and
// restores the window as it does for a person: the requests go to it as a
// pager or task bar sends them. After each, the panel must stand edge to edge
// with the window's frame and be as tall, in device pixels, or be hidden
// while the window is.
#include "CalcWindowTest.h"

#include "calc/CalcIds.h"
#include "controls/WindowSystem.h"
#include "storage/DataFiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

using namespace apptest;

namespace {

// Long enough for a window manager on a loaded machine.
constexpr int kSettleMs = 20000;

xcb_connection_t* Conn()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name)
{
    xcb_connection_t* c = Conn();
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

xcb_window_t Root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Conn())).data->root;
}

xcb_window_t Id(QWidget* w)
{
    return static_cast<xcb_window_t>(w->winId());
}

void Sync()
{
    std::free(xcb_get_input_focus_reply(Conn(), xcb_get_input_focus(Conn()), nullptr));
    QCoreApplication::processEvents();
}

// A request to the window manager about `w`, sent as pagers and task bars
// send them: a client message to the root window.
void AskWindowManager(QWidget* w, const char* type, std::uint32_t d0, std::uint32_t d1 = 0,
                      std::uint32_t d2 = 0, std::uint32_t d3 = 0)
{
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = Id(w);
    ev.type = Atom(type);
    ev.data.data32[0] = d0;
    ev.data.data32[1] = d1;
    ev.data.data32[2] = d2;
    ev.data.data32[3] = d3;
    xcb_send_event(Conn(), 0, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(Conn());
}

// The ICCCM state the window manager gives a window (WM_STATE): 1 normal,
// 3 iconic (minimised), 0 withdrawn or not managed.
std::uint32_t WmState(QWidget* w)
{
    xcb_connection_t* c = Conn();
    const xcb_atom_t wmState = Atom("WM_STATE");
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, Id(w), wmState, wmState, 0, 2), nullptr);
    std::uint32_t state = 0;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        state = *static_cast<const std::uint32_t*>(xcb_get_property_value(r));
    std::free(r);
    return state;
}

bool Viewable(QWidget* w)
{
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
        Conn(), xcb_get_window_attributes(Conn(), Id(w)), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return viewable;
}

// The client rectangle of a window on the screen, in device pixels.
QRect NativeClientRect(QWidget* w)
{
    xcb_connection_t* c = Conn();
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, Id(w)), nullptr);
    if (!g)
        return {};
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, Id(w), g->root, 0, 0), nullptr);
    QRect r;
    if (t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(t);
    std::free(g);
    return r;
}

std::string Show(const QRect& r)
{
    std::ostringstream s;
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
}

class WindowManagerTest : public CalcWindowTest {
  protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        ASSERT_NE(Conn(), nullptr) << "not on X11: run under run-under-wm.sh";
        // The panel was open when the calculator last closed.
        WriteBytes(DataPath("data.dat"), ""); // makes the data folder
        ASSERT_TRUE(storage::SaveStateData(DataPath("data.dat"), 0, false, false));
    }

    // The window's frame, as the window manager announces it.
    QRect Frame() { return controls::NativeFrameGeometry(&Dlg()).value_or(QRect()); }

    // Where the panel belongs: right of the frame (or left of it, near the
    // screen's right edge), as tall as the frame.
    QRect DockedPlace()
    {
        const QRect frame = Frame();
        const int width = static_cast<int>(std::lround(Panel().width() * Dlg().devicePixelRatioF()));
        const int screenRight = static_cast<int>(
            std::lround((Dlg().screen()->geometry().right() + 1) * Dlg().devicePixelRatioF()));
        const bool left = screenRight - (frame.x() + frame.width()) <= width / 2;
        return QRect(left ? frame.x() - width : frame.x() + frame.width(), frame.y(), width,
                     frame.height());
    }

    // Waits until the panel is shown where it belongs, with the window framed
    // by the window manager; says where everything is when it is not.
    ::testing::AssertionResult Docked(const char* when)
    {
        QRect panel, expected, frame;
        const bool ok = QTest::qWaitFor(
            [&] {
                Sync();
                frame = Frame();
                panel = NativeClientRect(&Panel());
                expected = DockedPlace();
                return Viewable(&Dlg()) && Viewable(&Panel()) && !Dlg().isMinimized() &&
                       frame.size() != NativeClientRect(&Dlg()).size() && panel == expected;
            },
            kSettleMs);
        if (ok)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << when << ": frame " << Show(frame) << ", panel " << Show(panel) << " (viewable "
               << Viewable(&Panel()) << "), expected " << Show(expected) << ", window viewable "
               << Viewable(&Dlg()) << ", factor " << Dlg().devicePixelRatioF();
    }

    // Asks the window manager to move the window's frame to (x, y) in device
    // pixels, as a pager does (_NET_MOVERESIZE_WINDOW), and waits for the move.
    ::testing::AssertionResult MoveFrameTo(int x, int y)
    {
        constexpr std::uint32_t kNorthWest = 1, kX = 1u << 8, kY = 1u << 9, kFromPager = 2u << 12;
        const QRect before = Frame();
        AskWindowManager(&Dlg(), "_NET_MOVERESIZE_WINDOW", kNorthWest | kX | kY | kFromPager,
                         static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
        if (QTest::qWaitFor(
                [&] {
                    Sync();
                    return Frame().topLeft() != before.topLeft();
                },
                kSettleMs))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window manager did not move the window from "
                                             << Show(before) << " to " << x << "," << y;
    }

    // Minimises the window as a task bar does (WM_CHANGE_STATE to IconicState)
    // and waits until the window manager has unmapped it.
    ::testing::AssertionResult Minimise()
    {
        constexpr std::uint32_t kIconicState = 3;
        AskWindowManager(&Dlg(), "WM_CHANGE_STATE", kIconicState);
        if (QTest::qWaitFor(
                [&] {
                    Sync();
                    return WmState(&Dlg()) == 3 && Dlg().isMinimized();
                },
                kSettleMs))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "not minimised: WM_STATE " << WmState(&Dlg()) << ", viewable "
               << Viewable(&Dlg()) << ", minimised for Qt " << Dlg().isMinimized();
    }

    // Brings the window back as a task bar does (_NET_ACTIVE_WINDOW from a
    // pager) and waits until it is on the screen again.
    ::testing::AssertionResult Restore()
    {
        constexpr std::uint32_t kFromPager = 2, kCurrentTime = 0;
        AskWindowManager(&Dlg(), "_NET_ACTIVE_WINDOW", kFromPager, kCurrentTime);
        if (QTest::qWaitFor(
                [&] {
                    Sync();
                    return WmState(&Dlg()) == 1 && Viewable(&Dlg()) && !Dlg().isMinimized();
                },
                kSettleMs))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "not restored: WM_STATE " << WmState(&Dlg()) << ", viewable " << Viewable(&Dlg())
               << ", minimised for Qt " << Dlg().isMinimized();
    }

    void MinimiseAndRestore(const char* round)
    {
        ASSERT_TRUE(Minimise());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                Sync();
                return !Viewable(&Panel());
            },
            kSettleMs))
            << "the panel stays on the screen while the window is minimised";
        ASSERT_TRUE(Restore());
        EXPECT_TRUE(Docked(round));
        EXPECT_FALSE(Dlg().PanelHidden());
        EXPECT_EQ(Button(calc::IDC_MORE)->text(), "<<");
    }
};

// Opened with the panel, minimised and restored, moved across the screen,
// and minimised and restored again: the panel stays docked, and goes and
// comes back with the window.
TEST_F(WindowManagerTest, PanelStaysDockedThroughOpenMoveMinimiseAndRestore)
{
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg(), kSettleMs));
    EXPECT_FALSE(Dlg().PanelHidden());
    ASSERT_TRUE(Docked("opened"));
    MinimiseAndRestore("restored where it opened");

    const qreal dpr = Dlg().devicePixelRatioF();
    const auto device = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
    ASSERT_TRUE(MoveFrameTo(device(300), device(120)));
    EXPECT_TRUE(Docked("moved"));
    // Near the right edge the panel goes to the window's left.
    const int right = device(Dlg().screen()->geometry().right() + 1);
    ASSERT_TRUE(MoveFrameTo(right - Frame().width() - device(30), device(60)));
    EXPECT_TRUE(Docked("moved near the right edge"));
    MinimiseAndRestore("restored near the right edge");
    ASSERT_TRUE(MoveFrameTo(device(140), device(90)));
    EXPECT_TRUE(Docked("moved back"));
    MinimiseAndRestore("restored after the moves");
    MinimiseAndRestore("restored again");

    // Moved after the restore, it still follows.
    ASSERT_TRUE(MoveFrameTo(device(220), device(150)));
    EXPECT_TRUE(Docked("moved after the restore"));
}

// A closed panel stays closed through the same.
TEST_F(WindowManagerTest, ClosedPanelStaysHiddenThroughMoveMinimiseAndRestore)
{
    ASSERT_TRUE(storage::SaveStateData(DataPath("data.dat"), 0, false, true));
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg(), kSettleMs));
    ASSERT_TRUE(MoveFrameTo(200, 100));
    ASSERT_TRUE(Minimise());
    ASSERT_TRUE(Restore());
    Sync();
    QTest::qWait(200); // the panel has had its chance to show wrongly
    Sync();
    EXPECT_FALSE(Viewable(&Panel()));
    EXPECT_TRUE(Dlg().PanelHidden());
    Click(calc::IDC_MORE);
    EXPECT_TRUE(Docked("opened after the restore"));
}

} // namespace
