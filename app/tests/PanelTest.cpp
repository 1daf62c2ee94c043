// The more-settings panel: docking geometry, show and hide, following the
// window, the comments placeholder, and a failing panel field.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "app/ScreenGeometry.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace apptest;
using app::DockPanelRect;
using app::ScreenRect;

namespace {

struct DockCase {
    const char* tag;
    ScreenRect window, panel, desktop;
    ScreenRect expected;
};

class DockPanelRectTest : public ::testing::TestWithParam<DockCase> {};

TEST_P(DockPanelRectTest, PlacesThePanelBesideTheWindow)
{
    const DockCase& c = GetParam();
    EXPECT_EQ(DockPanelRect(c.window, c.panel, c.desktop), c.expected);
}

constexpr ScreenRect kDesktop{0, 0, 1024, 768};
constexpr ScreenRect kPanel176{5, 5, 181, 405};

INSTANTIATE_TEST_SUITE_P(Rows, DockPanelRectTest,
                         ::testing::Values(
                             // Room 124 > 88: right side, edge to edge.
                             DockCase{"right_edge_900_docks_right",
                                      {700, 100, 900, 460},
                                      kPanel176,
                                      kDesktop,
                                      {900, 100, 1076, 460}},
                             // Room 88 = half the width: left side.
                             DockCase{"right_edge_936_docks_left",
                                      {736, 100, 936, 460},
                                      kPanel176,
                                      kDesktop,
                                      {560, 100, 736, 460}},
                             DockCase{"room_one_past_half_docks_right",
                                      {735, 100, 935, 460},
                                      kPanel176,
                                      kDesktop,
                                      {935, 100, 1111, 460}},
                             // Half of an odd width is truncated: 177 / 2 = 88.
                             DockCase{"odd_width_half_truncated",
                                      {735, 0, 935, 300},
                                      {0, 0, 177, 400},
                                      kDesktop,
                                      {935, 0, 1112, 300}},
                             // No test for room on the left.
                             DockCase{"left_side_may_leave_the_screen",
                                      {0, 20, 1000, 400},
                                      kPanel176,
                                      kDesktop,
                                      {-176, 20, 0, 400}},
                             DockCase{"second_screen_to_the_right",
                                      {1700, 50, 1900, 350},
                                      kPanel176,
                                      {1024, 0, 2048, 768},
                                      {1900, 50, 2076, 350}}),
                         qvtest::RowTag());

class PanelTest : public CalcWindowTest {};

TEST_F(PanelTest, ButtonShowsThePanelDockedRightAndHidesIt)
{
    Start();
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_TRUE(Dlg().PanelHidden());
    EXPECT_EQ(Panel().windowFlags() & (Qt::Tool | Qt::FramelessWindowHint),
              Qt::Tool | Qt::FramelessWindowHint);
    EXPECT_EQ(Panel().parentWidget(), &Dlg()) << "owned by the main window";
    const int designedWidth = Panel().width();

    Dlg().move(40, 30);
    Click(calc::IDC_MORE);
    const QRect w = Dlg().frameGeometry();
    const QRect p = Panel().frameGeometry();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(Dlg().PanelHidden());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), "<<");
    EXPECT_EQ(p.left(), w.right() + 1);
    EXPECT_EQ(p.top(), w.top());
    EXPECT_EQ(p.height(), w.height());
    EXPECT_EQ(p.width(), designedWidth);
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));

    Click(calc::IDC_MORE);
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_TRUE(Dlg().PanelHidden());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), ">>");
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));
}

TEST_F(PanelTest, ShownPanelFollowsTheWindowAndDocksLeftAtTheScreenEdge)
{
    Start();
    Click(calc::IDC_MORE);
    Dlg().move(150, 60);
    EXPECT_EQ(Panel().frameGeometry().topLeft(), QPoint(Dlg().frameGeometry().right() + 1, 60));

    // Too little room on the right: the panel goes to the left side.
    const QRect screen = Dlg().screen()->geometry();
    const int x = screen.right() + 1 - Dlg().frameGeometry().width() - Panel().width() / 2;
    Dlg().move(x, 80);
    EXPECT_EQ(Panel().frameGeometry().right() + 1, Dlg().frameGeometry().left());
    EXPECT_EQ(Panel().frameGeometry().top(), 80);
    EXPECT_EQ(FocusIn(&Dlg()), Button(calc::IDC_RESULT));

    // Hidden, it stays hidden when the window moves.
    Click(calc::IDC_MORE);
    Dlg().move(200, 90);
    EXPECT_FALSE(Panel().isVisible());
}

// Positions are recorded only when 0 <= x < 2000 and 0 <= y < 2000: a window
// at the screen's left or top edge is recorded where it is shown.
TEST_F(PanelTest, WindowPositionIsRecordedOnlyInsideTheRange)
{
    Start();
    struct Move {
        QPoint to;
        QPoint recorded;
    };
    for (const Move m : {Move{{150, 60}, {150, 60}}, Move{{0, 70}, {0, 70}},
                         Move{{160, 0}, {160, 0}}, Move{{2000, 70}, {160, 0}},
                         Move{{-1, 70}, {160, 0}}, Move{{170, -1}, {160, 0}},
                         Move{{170, 1999}, {170, 1999}}, Move{{-50, 70}, {170, 1999}}}) {
        Dlg().move(m.to);
        EXPECT_EQ(QPoint(Dlg().WindowX(), Dlg().WindowY()), m.recorded)
            << m.to.x() << "," << m.to.y();
    }
    CloseBox();
    EXPECT_EQ(ReadBytes(DataPath("pos.dat")), std::string("170\r\n1999\r\n"));
}

TEST_F(PanelTest, MinimisingHidesThePanelAndRestoringDocksItAgain)
{
    Start();
    Dlg().move(100, 100);
    Click(calc::IDC_MORE);
    Dlg().setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_FALSE(Dlg().PanelHidden()) << "still open as far as the state file goes";
    // The window manager minimises an owned window with its owner.
    Panel().setWindowState(Qt::WindowMinimized);
    Dlg().setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(Panel().windowState() & Qt::WindowMinimized)
        << "a panel shown as minimised would take the window down again";
    EXPECT_EQ(Panel().frameGeometry().left(), Dlg().frameGeometry().right() + 1);
}

TEST_F(PanelTest, FailingSwapWithThePanelHiddenRevealsIt)
{
    Start();
    Type(calc::IDC_OPENPOS, "1.2000");
    Type(calc::IDC_TAKEPROFIT, "1.2100");
    Click(calc::IDC_MODE_PROFIT); // Profit mode reads the panel's fields
    Edit(calc::IDC_SWAP)->setText("0.0x02");
    ASSERT_FALSE(Panel().isVisible());
    Edit(calc::IDC_LOTS)->setFocus();
    QTest::keyClick(Edit(calc::IDC_LOTS), Qt::Key_Return);

    EXPECT_TRUE(Panel().isVisible());
    EXPECT_FALSE(Dlg().PanelHidden());
    EXPECT_EQ(Button(calc::IDC_MORE)->text(), "<<");
    EXPECT_EQ(FocusIn(&Panel()), Edit(calc::IDC_SWAP));
    EXPECT_EQ(Edit(calc::IDC_SWAP)->selectedText(), "x");
}

TEST_F(PanelTest, CommentsPlaceholderGoesAtTheFirstFocusOnly)
{
    Start();
    Click(calc::IDC_MORE);
    QPlainTextEdit* box = Comments();
    EXPECT_EQ(box->toPlainText(), "Comments...");
    FocusPanelField(box);
    EXPECT_EQ(box->toPlainText(), "");
    QTest::keyClicks(box, "long EURUSD");
    QTest::keyClick(box, Qt::Key_Return); // a line break in the comments box
    QTest::keyClicks(box, "news at 14:30");
    FocusPanelField(Edit(calc::IDC_COEFFICIENT));
    FocusPanelField(box);
    EXPECT_EQ(Text(calc::IDC_COMMENTS), "long EURUSD\r\nnews at 14:30");

    // A text that only begins with the placeholder stays.
    box->setPlainText("Comments... and more");
    FocusPanelField(Edit(calc::IDC_COEFFICIENT));
    FocusPanelField(box);
    EXPECT_EQ(Text(calc::IDC_COMMENTS), "Comments... and more");
}

TEST_F(PanelTest, EnterInAPanelFieldRunsResultAndEscapeLeavesThePanelOpen)
{
    Start();
    Click(calc::IDC_MORE);
    Type(calc::IDC_OPENPOS, "1.2000");
    Type(calc::IDC_TAKEPROFIT, "1.2100");
    Type(calc::IDC_PROFIT, "");
    Type(calc::IDC_COMMISSION, "0");
    QTest::keyClick(Edit(calc::IDC_COMMISSION), Qt::Key_Return);
    EXPECT_FALSE(Text(calc::IDC_PROFIT).empty()) << "Enter in Commission ran Result";
    EXPECT_TRUE(Panel().isVisible());

    QTest::keyClick(Edit(calc::IDC_COMMISSION), Qt::Key_Escape);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_TRUE(Dlg().isVisible());
    EXPECT_FALSE(Dlg().PanelHidden());
}

// --- The panel's fields within its height -----------------------------------------

// The window manager's frame around the window, in device pixels, at a scale
// factor: the panel docked beside it is as tall as the frame, which in Qt's
// pixels is the window's height plus title bar and bottom border over the
// factor. A title bar that does not grow with the factor leaves the panel
// less room at 2x than at 1x; no frame at all (the panel part of the window)
// leaves it the least.
struct FrameCase {
    const char* tag;
    double scale;
    int title;  // device pixels
    int bottom; // device pixels
};

class PanelHeightTest : public PanelTest, public ::testing::WithParamInterface<FrameCase> {};

// Every field and label lies wholly inside the panel, in its designed order and
// spacing; only the comments box at the top is shorter, and only when the
// panel is.
TEST_P(PanelHeightTest, NoFieldIsCutWhateverTheFrame)
{
    const FrameCase& c = GetParam();
    Start();
    const int designedHeight = Panel().height();
    Click(calc::IDC_MORE);
    Panel().setFixedSize(Panel().width(), 10000); // well above the designed height
    QCoreApplication::processEvents();
    std::vector<std::pair<QWidget*, QRect>> designed;
    for (QObject* o : Panel().children()) {
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            designed.emplace_back(w, w->geometry());
    }
    const QRect designedBox = Comments()->geometry();

    const int frame =
        Dlg().height() + static_cast<int>(std::lround((c.title + c.bottom) / c.scale));
    Panel().setFixedSize(Panel().width(), frame);
    QCoreApplication::processEvents();

    // The comments box gives up what the panel is short of its design, so the
    // designed margin below the last field stays too.
    const int shortBy = std::max(0, designedHeight - frame);
    EXPECT_LE(Widget(calc::IDC_PROFIT_LOSS)->geometry().bottom(), Panel().height() - 1);
    const QRect box = Comments()->geometry();
    EXPECT_EQ(box.top(), designedBox.top());
    EXPECT_EQ(box.height(), designedBox.height() - shortBy);
    for (const auto& [w, rect] : designed) {
        const QRect now = w->geometry();
        EXPECT_TRUE(Panel().rect().contains(now))
            << w->objectName().toStdString() << " at " << now.y() << ".." << now.bottom()
            << " in a panel " << Panel().height() << " high";
        if (w != Comments()) {
            // All move up together, by what the comments box gave.
            EXPECT_EQ(now.size(), rect.size()) << w->objectName().toStdString();
            EXPECT_EQ(rect.top() - now.top(), designedBox.height() - box.height())
                << w->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, PanelHeightTest,
                         ::testing::Values(FrameCase{"scale_1_no_frame", 1.0, 0, 0},
                                           FrameCase{"scale_1_thin_title", 1.0, 18, 1},
                                           FrameCase{"scale_1_title", 1.0, 20, 1},
                                           FrameCase{"scale_1_tall_title", 1.0, 30, 4},
                                           FrameCase{"scale_1_25_title", 1.25, 20, 1},
                                           FrameCase{"scale_1_25_scaled_title", 1.25, 25, 1},
                                           FrameCase{"scale_1_5_title", 1.5, 20, 1},
                                           FrameCase{"scale_1_5_scaled_title", 1.5, 30, 2},
                                           FrameCase{"scale_2_title", 2.0, 20, 1},
                                           FrameCase{"scale_2_thin_title", 2.0, 18, 0},
                                           FrameCase{"scale_2_scaled_title", 2.0, 40, 2}),
                         qvtest::RowTag());

// Docked by the program itself, with the frame the platform gives.
TEST_F(PanelTest, DockedPanelShowsItsLastFieldWhole)
{
    Start();
    Dlg().move(40, 30);
    Click(calc::IDC_MORE);
    ASSERT_EQ(Panel().height(), Dlg().frameGeometry().height());
    EXPECT_LE(Widget(calc::IDC_PROFIT_LOSS)->geometry().bottom(), Panel().height() - 1);
}

} // namespace
