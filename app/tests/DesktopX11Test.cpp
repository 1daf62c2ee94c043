// The calculator's windows as the X server holds them (run under Xvfb, with
// no window manager, at the scale factor QT_SCALE_FACTOR gives): the hints
// that keep the panel out of the task bar, pager and switcher, the hints that
// say the fixed-size windows cannot be maximised or resized, and the panel
// placed edge to edge with the window's frame in device pixels.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "app/Variant.h"
#include "calc/CalcIds.h"
#include "controls/AboutDlg.h"
#include "controls/WindowSystem.h"
#include "res/DialogTemplates.h"
#include "templates/ui/EditTemplate.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

using namespace apptest;

namespace {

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

std::vector<std::uint32_t> Property(QWidget* w, const char* name, xcb_atom_t type)
{
    xcb_connection_t* c = Conn();
    const auto win = static_cast<xcb_window_t>(w->winId());
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, win, Atom(name), type, 0, 64), nullptr);
    std::vector<std::uint32_t> v;
    if (r && r->format == 32) {
        const auto* d = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        v.assign(d, d + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return v;
}

// A property read into its record: false unless it holds exactly as many
// 32-bit values as the record.
template <class Record> bool ReadRecord(QWidget* w, const char* name, xcb_atom_t type, Record& out)
{
    const std::vector<std::uint32_t> v = Property(w, name, type);
    if (v.size() * sizeof(std::uint32_t) != sizeof(Record))
        return false;
    static_assert(std::is_trivially_copyable_v<Record>);
    std::memcpy(static_cast<void*>(&out), v.data(), sizeof(Record));
    return true;
}

bool HasAtom(const std::vector<std::uint32_t>& atoms, const char* name)
{
    const xcb_atom_t a = Atom(name);
    return std::find(atoms.begin(), atoms.end(), a) != atoms.end();
}

// The client rectangle of a window on the screen, in device pixels.
QRect NativeClientRect(QWidget* w)
{
    xcb_connection_t* c = Conn();
    const auto win = static_cast<xcb_window_t>(w->winId());
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, win), nullptr);
    if (!g)
        return {};
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, win, g->root, 0, 0), nullptr);
    QRect r;
    if (t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(t);
    std::free(g);
    return r;
}

class X11Test : public CalcWindowTest {
  protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        ASSERT_NE(Conn(), nullptr) << "not on X11: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    }
    static void Sync()
    {
        xcb_aux_sync();
        QCoreApplication::processEvents();
    }
    static void xcb_aux_sync()
    {
        std::free(xcb_get_input_focus_reply(Conn(), xcb_get_input_focus(Conn()), nullptr));
    }
};

TEST_F(X11Test, PanelIsAUtilityWindowOutOfTheTaskBarPagerAndSwitcher)
{
    Start();
    Click(calc::IDC_MORE);
    Sync();
    const auto state = Property(&Panel(), "_NET_WM_STATE", XCB_ATOM_ATOM);
    EXPECT_TRUE(HasAtom(state, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(HasAtom(state, "_NET_WM_STATE_SKIP_PAGER"));
    EXPECT_TRUE(HasAtom(Property(&Panel(), "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM),
                        "_NET_WM_WINDOW_TYPE_UTILITY"));
    // Hidden and shown again, it says so again.
    Click(calc::IDC_MORE);
    Click(calc::IDC_MORE);
    Sync();
    EXPECT_TRUE(
        HasAtom(Property(&Panel(), "_NET_WM_STATE", XCB_ATOM_ATOM), "_NET_WM_STATE_SKIP_TASKBAR"));
    // The calculator itself stays in the task bar.
    EXPECT_FALSE(
        HasAtom(Property(&Dlg(), "_NET_WM_STATE", XCB_ATOM_ATOM), "_NET_WM_STATE_SKIP_TASKBAR"));
}

// The _MOTIF_WM_HINTS each fixed-size window gives, as numbers: flags 0x3
// (functions and decorations given). Functions: 0x04 move, 0x08 minimise,
// 0x20 close; never 0x02 resize or 0x10 maximise. Decorations: 0x02 border,
// 0x08 title, 0x10 window menu, 0x20 minimise button; never 0x04 resize
// handle or 0x40 maximise button.
struct MotifCase {
    const char* tag;
    int templateId;
    std::uint32_t functions;
    std::uint32_t decorations;
};

const MotifCase kMotifWindows[] = {
    // Caption, window menu, minimise button.
    {"Calculator", res::IDD_CALCULATOR, 0x2C, 0x3A},
    // A caption alone: no window menu, no close box.
    {"VersionCalculate", res::IDD_VARIANT, 0x04, 0x0A},
    // Caption and window menu (with its close box).
    {"EditTemplate", res::IDD_EDIT_TEMPLATE, 0x24, 0x1A},
    {"NewTemplate", res::IDD_NEW_TEMPLATE, 0x24, 0x1A},
    {"About", res::IDD_ABOUTBOX, 0x24, 0x1A},
};

class FixedWindowX11Test : public X11Test, public ::testing::WithParamInterface<MotifCase> {};

TEST_P(FixedWindowX11Test, SaysItCannotBeMaximisedOrResized)
{
    Start();
    const std::unique_ptr<controls::CDialog> dlg = MakeFixedDialog(GetParam().templateId, &Dlg());
    QWidget* w = &Dlg();
    if (dlg) {
        dlg->Create();
        dlg->show();
        w = dlg.get();
    }
    if (GetParam().templateId == res::IDD_CALCULATOR)
        Click(calc::IDC_TOP); // a change of band rewrites Qt's hints
    Sync();
    controls::MotifHints motif;
    ASSERT_TRUE(ReadRecord(w, "_MOTIF_WM_HINTS", Atom("_MOTIF_WM_HINTS"), motif));
    EXPECT_EQ(motif.flags, 0x3u);
    EXPECT_EQ(motif.functions, GetParam().functions) << std::hex << motif.functions;
    EXPECT_EQ(motif.decorations, GetParam().decorations) << std::hex << motif.decorations;
    // WM_NORMAL_HINTS: the minimum size is the maximum size.
    controls::NormalHints normal;
    ASSERT_TRUE(ReadRecord(w, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS, normal));
    EXPECT_NE(normal.flags & controls::icccm::kPMinSize, 0u);
    EXPECT_NE(normal.flags & controls::icccm::kPMaxSize, 0u);
    EXPECT_EQ(normal.minWidth, normal.maxWidth);
    EXPECT_EQ(normal.minHeight, normal.maxHeight);
    if (dlg)
        dlg->hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, FixedWindowX11Test, ::testing::ValuesIn(kMotifWindows),
                         qvtest::RowTag());

// The window manager's frame, as a window manager announces it: left, right,
// top, bottom in device pixels.
struct DockCase {
    const char* tag;
    bool nearRightEdge; // too little room on the right: the panel docks left
    std::uint32_t extents[4];
    bool announced = true; // false: no _NET_FRAME_EXTENTS (and, without a window manager, no frame)
};

class DockX11Test : public X11Test, public ::testing::WithParamInterface<DockCase> {};

TEST_P(DockX11Test, PanelIsEdgeToEdgeWithTheFrameAndAsTall)
{
    const DockCase& c = GetParam();
    Start();
    const auto win = static_cast<xcb_window_t>(Dlg().winId());
    if (c.announced)
        xcb_change_property(Conn(), XCB_PROP_MODE_REPLACE, win, Atom("_NET_FRAME_EXTENTS"),
                            XCB_ATOM_CARDINAL, 32, 4, c.extents);
    else
        xcb_delete_property(Conn(), win, Atom("_NET_FRAME_EXTENTS"));
    Sync();
    const QRect screen = Dlg().screen()->geometry();
    const int x = c.nearRightEdge ? screen.right() - Dlg().width() - 20 : 101;
    Dlg().move(x, 77);
    Sync();
    Click(calc::IDC_MORE);
    Sync();

    const QRect client = NativeClientRect(&Dlg());
    const int left = static_cast<int>(c.extents[0]), right = static_cast<int>(c.extents[1]);
    const int top = static_cast<int>(c.extents[2]), bottom = static_cast<int>(c.extents[3]);
    const QRect frame(client.x() - left, client.y() - top, client.width() + left + right,
                      client.height() + top + bottom);
    const int width = static_cast<int>(std::lround(Panel().width() * Dlg().devicePixelRatioF()));
    const QRect expected(c.nearRightEdge ? frame.x() - width : frame.x() + frame.width(), frame.y(),
                         width, frame.height());
    QRect panel;
    (void)QTest::qWaitFor(
        [&] {
            Sync();
            panel = NativeClientRect(&Panel());
            return panel == expected;
        },
        2000);
    EXPECT_EQ(panel, expected) << "frame " << frame.x() << "," << frame.y() << " " << frame.width()
                               << "x" << frame.height() << "; panel " << panel.x() << ","
                               << panel.y() << " " << panel.width() << "x" << panel.height()
                               << "; factor " << Dlg().devicePixelRatioF();
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DockX11Test,
    ::testing::Values(DockCase{"right_thin_border", false, {1, 1, 20, 1}},
                      DockCase{"right_wide_border", false, {3, 3, 27, 3}},
                      DockCase{"left_thin_border", true, {1, 1, 20, 1}},
                      DockCase{"right_no_frame", false, {0, 0, 0, 0}},
                      DockCase{"right_no_extents_announced", false, {0, 0, 0, 0}, false}),
    qvtest::RowTag());

} // namespace
