// What start-up restores from "pos.dat" and "data.dat": where the window
// opens (the rule over the stored corner and the screens, and the window
// started from a place off the screen), and state files that cannot be used.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "app/ScreenGeometry.h"
#include "storage/DataFiles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <climits>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace apptest;
using app::PlaceWindow;
using app::ScreenRect;
using app::WindowPlace;

namespace {

// A 1024 x 768 screen with a 30-pixel task bar at the bottom.
constexpr ScreenRect kLaptop{0, 0, 1024, 738};
// A second monitor to the laptop's right, taller.
constexpr ScreenRect kRightMonitor{1024, 0, 2944, 1080};
// A monitor to the left of the primary one: negative coordinates.
constexpr ScreenRect kLeftMonitor{-1920, 0, 0, 1080};
constexpr ScreenRect kTallScreen{0, 0, 1280, 1024};

constexpr int kWidth = 200;
constexpr int kTitle = 30;
// A frame with only a title bar (as the style's stand-in gives before the
// window manager's frame is known), and a window manager's frame with a
// border of one pixel on every side.
constexpr app::FrameMargins kTitleOnly{0, kTitle, 0, 0};
constexpr app::FrameMargins kBordered{1, kTitle, 1, 1};

struct PlaceCase {
    const char* tag;
    int left, top;
    std::vector<ScreenRect> screens;
    WindowPlace expected;
    int width = kWidth; // the client area's
    app::FrameMargins frame = kTitleOnly;
    int height = 0; // the client area's
};

class PlaceWindowTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceWindowTest, PutsTheTitleBarOnAScreen)
{
    const PlaceCase& c = GetParam();
    const WindowPlace p = PlaceWindow(c.left, c.top, c.width, c.height, c.frame, c.screens);
    EXPECT_EQ(p.left, c.expected.left);
    EXPECT_EQ(p.top, c.expected.top);
    EXPECT_EQ(p.asStored, c.expected.asStored);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlaceWindowTest,
    ::testing::Values(
        PlaceCase{"inside_kept", 312, 145, {kLaptop}, {312, 145, true}},
        PlaceCase{"top_left_corner_kept", 0, 0, {kLaptop}, {0, 0, true}},
        PlaceCase{"title_touching_bottom_kept", 824, 708, {kLaptop}, {824, 708, true}},
        PlaceCase{"one_pixel_low_moved_up", 100, 709, {kLaptop}, {100, 708, false}},
        PlaceCase{"one_pixel_right_moved_left", 825, 100, {kLaptop}, {824, 100, false}},
        PlaceCase{"top_1200_on_1024_screen", 5, 1200, {kTallScreen}, {5, 994, false}},
        PlaceCase{"far_bottom_right", 99999, 99999, {kLaptop}, {824, 708, false}},
        PlaceCase{"far_top_left", -5000, -5000, {kLaptop}, {0, 0, false}},
        PlaceCase{"int_max", INT_MAX, INT_MAX, {kLaptop}, {824, 708, false}},
        PlaceCase{"int_min", INT_MIN, INT_MIN, {kLaptop}, {0, 0, false}},
        PlaceCase{"int_min_left_int_max_top", INT_MIN, INT_MAX, {kLaptop}, {0, 708, false}},
        PlaceCase{"on_second_monitor_kept", 1500, 900, {kLaptop, kRightMonitor}, {1500, 900, true}},
        PlaceCase{"second_monitor_unplugged", 1500, 900, {kLaptop}, {824, 708, false}},
        PlaceCase{"past_second_monitor", 5000, 500, {kLaptop, kRightMonitor}, {2744, 500, false}},
        PlaceCase{"below_shorter_screen_nearest_move",
                  500,
                  900,
                  {kLaptop, kRightMonitor},
                  {500, 708, false}},
        PlaceCase{"across_the_seam_to_the_nearer_side",
                  900,
                  100,
                  {kLaptop, kRightMonitor},
                  {824, 100, false}},
        PlaceCase{
            "left_monitor_negative_kept", -1000, 100, {kLaptop, kLeftMonitor}, {-1000, 100, true}},
        PlaceCase{"tie_goes_to_the_first_screen",
                  -100,
                  100,
                  {kLaptop, {-1124, 0, -100, 738}},
                  {0, 100, false},
                  100},
        PlaceCase{"wider_than_the_screen_at_its_left", 50, 50, {kLaptop}, {0, 50, false}, 1100},
        // The whole frame, borders included, stays on the screen: a client
        // area that fits at the right edge may still leave its frame past it.
        PlaceCase{"frame_touching_right_edge_kept",
                  822,
                  100,
                  {kLaptop},
                  {822, 100, true},
                  kWidth,
                  kBordered},
        PlaceCase{"client_fits_but_frame_does_not",
                  824,
                  100,
                  {kLaptop},
                  {822, 100, false},
                  kWidth,
                  kBordered},
        PlaceCase{"far_right_frame_at_the_edge",
                  99999,
                  100,
                  {kLaptop},
                  {822, 100, false},
                  kWidth,
                  kBordered},
        PlaceCase{"frame_at_second_monitor_edge",
                  2744,
                  100,
                  {kLaptop, kRightMonitor},
                  {2742, 100, false},
                  kWidth,
                  kBordered},
        PlaceCase{"taller_title_bar_moved_up",
                  100,
                  700,
                  {kLaptop},
                  {100, 698, false},
                  kWidth,
                  {0, 40, 0, 0}},
        // A window that has to move comes on whole where it fits: not only
        // its title bar, with the body hanging below the screen.
        PlaceCase{"moved_up_from_the_bottom_whole",
                  100,
                  709,
                  {kLaptop},
                  {100, 319, false},
                  kWidth,
                  kBordered,
                  388},
        PlaceCase{"far_bottom_right_whole", 99999, 99999, {kLaptop}, {824, 320, false}, kWidth,
                  kTitleOnly, 388},
        PlaceCase{"below_shorter_screen_whole",
                  500,
                  900,
                  {kLaptop, kRightMonitor},
                  {500, 320, false},
                  kWidth,
                  kTitleOnly,
                  388},
        PlaceCase{"taller_than_the_screen_at_its_top", 100, 900, {kLaptop}, {100, 0, false},
                  kWidth, kTitleOnly, 800},
        // A stored place whose title bar is on a screen is kept as it was.
        PlaceCase{"title_on_screen_body_below_kept", 100, 600, {kLaptop}, {100, 600, true},
                  kWidth, kTitleOnly, 388},
        PlaceCase{"no_screen_at_all", 312, 145, {}, {0, 0, false}},
        PlaceCase{
            "screen_without_area_skipped", 312, 145, {{0, 0, 0, 0}, kLaptop}, {312, 145, true}}),
    qvtest::RowTag());

// --- The window ----------------------------------------------------------------

class PlacementTest : public CalcWindowTest {};

// The title bar's strip (style height, frame width) lies in the available area.
void ExpectTitleBarOnScreen(app::CCalculatorDlg& dlg)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = dlg.frameGeometry();
    const int title = dlg.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_TRUE(area.contains(QRect(frame.left(), frame.top(), frame.width(), title)))
        << frame.left() << "," << frame.top() << " " << frame.width() << "x" << title << " in "
        << area.width() << "x" << area.height();
}

struct StoredPosCase {
    const char* tag;
    const char* pos;
};

class OffScreenPosTest : public CalcWindowTest,
                         public ::testing::WithParamInterface<StoredPosCase> {};

TEST_P(OffScreenPosTest, OpensWithTheTitleBarOnTheScreenAndDoesNotSaveThePlaceBack)
{
    WriteBytes(DataPath("pos.dat"), GetParam().pos);
    Start();
    ExpectTitleBarOnScreen(Dlg());
    // Moved, it comes on whole: the screen has room for all of it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(Dlg().frameGeometry()))
        << Dlg().frameGeometry().top() << " to " << Dlg().frameGeometry().bottom() << " in "
        << area.top() << " to " << area.bottom();
    const QPoint opened = Dlg().pos();

    CloseBox();
    const auto saved = ReadBytes(DataPath("pos.dat"));
    ASSERT_TRUE(saved);
    EXPECT_NE(*saved, GetParam().pos);
    int left = 0;
    int top = 0;
    storage::ParseWindowPosText(*saved, left, top);
    EXPECT_EQ(QPoint(left, top), opened);

    // The next start opens at the same place.
    Restart();
    EXPECT_EQ(Dlg().pos(), opened);
}

INSTANTIATE_TEST_SUITE_P(Rows, OffScreenPosTest,
                         ::testing::Values(StoredPosCase{"top_1200", "5\r\n1200\r\n"},
                                           StoredPosCase{"far_bottom_right", "99999\r\n99999\r\n"},
                                           StoredPosCase{"far_top_left", "-5000\r\n-5000\r\n"},
                                           StoredPosCase{"int_max", "2147483647\r\n2147483647\r\n"},
                                           StoredPosCase{"int_min",
                                                         "-2147483648\r\n-2147483648\r\n"}),
                         qvtest::RowTag());

TEST_F(PlacementTest, AStoredPlaceOnTheScreenIsKept)
{
    WriteBytes(DataPath("pos.dat"), "40\r\n30\r\n");
    Start();
    EXPECT_EQ(Dlg().pos(), QPoint(40, 30));
    ExpectTitleBarOnScreen(Dlg());
}

// A FIFO would block start-up for ever, /dev/zero would fill memory: the
// window opens as on a first run.
struct UnusableCase {
    const char* tag;
    void (*make)(const std::string& path);
};

class UnusableStateFilesTest : public CalcWindowTest,
                               public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableStateFilesTest, StartUpOpensTheWindowWithTheFirstRunState)
{
    GetParam().make(storage::GetDataFilePath("pos.dat")); // makes the folder
    GetParam().make(DataPath("data.dat"));
    Start();
    EXPECT_TRUE(Dlg().isVisible());
    EXPECT_EQ(Dlg().pos(), QPoint(0, 0));
    EXPECT_TRUE(Dlg().TopMost());
    EXPECT_EQ(TemplateList()->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnusableStateFilesTest,
                         ::testing::Values(UnusableCase{"fifo",
                                                        [](const std::string& p) {
                                                            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                                        }},
                                           UnusableCase{
                                               "link_to_dev_zero",
                                               [](const std::string& p) {
                                                   ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0);
                                               }}),
                         qvtest::RowTag());

// A save killed part-way in an earlier run left temporary files beside the
// three files; start-up removes those whose process is gone.
TEST_F(PlacementTest, StartUpRemovesTemporaryFilesOfSavesThatWereKilled)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string gone = std::to_string(child);

    storage::GetDataFilePath("template.dat"); // makes the folder
    for (const std::string name : {"template.dat.tmp.", "pos.dat.tmp.", "data.dat.tmp."})
        WriteBytes(DataPath(name + gone + ".0"), "a copy");
    // Process 1 always runs: its save is left alone.
    WriteBytes(DataPath("template.dat.tmp.1.0"), "a running save's");

    Start();
    EXPECT_EQ(DataFolderEntries(),
              (std::vector<std::string>{"template.dat", "template.dat.tmp.1.0"}));
}

} // namespace
