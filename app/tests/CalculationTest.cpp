// Typing into the real fields and pressing Enter computes; the mode buttons,
// the Version box and the direction errors.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "calc/CalcCore.h"

#include <QCursor>
#include <QTest>

using namespace apptest;

namespace {

class CalculationTest : public CalcWindowTest {
  protected:
    // The six panel inputs: no costs, coefficient 1.
    void TypeCostFree()
    {
        Type(1024, "1");
        Type(1011, "0");
        Type(1012, "0");
        Type(1013, "0");
        Type(1045, "10000");
        Type(1046, "1000");
    }
};

struct ComputeCase {
    const char* tag;
    int modeButton;      // 1009, 1002, ...
    const char* version; // answer of the Version box, or nullptr when none opens
    bool sell;
    // Typed: leverage, lots, open, take profit, stop loss, loss, profit.
    const char* typed[7];
    // Expected afterwards: the same seven fields, then one pip, profit pips,
    // loss pips, profit / loss.
    const char* expected[11];
    int resultFields[2]; // fields carrying the result font (0: none)
};

class ComputeTest : public CalculationTest, public ::testing::WithParamInterface<ComputeCase> {};

TEST_P(ComputeTest, EnterInLotsComputes)
{
    const ComputeCase& c = GetParam();
    Start();
    Panel().show(); // typing needs the panel's fields on screen
    TypeCostFree();
    const int mainIds[7] = {1016, 1018, 1015, 1017, 1014, 1019, 1020};
    for (int i = 0; i < 7; ++i)
        Type(mainIds[i], c.typed[i]);
    if (c.sell)
        Click(1027);
    if (c.version) {
        guitest::AnswerNextModal([&](QWidget* box) { guitest::ClickButton(box, c.version); });
        Click(c.modeButton);
        ASSERT_TRUE(guitest::LastAnswerRan());
    } else {
        Click(c.modeButton);
    }
    EXPECT_TRUE(Button(c.modeButton)->isChecked());

    Edit(1018)->setFocus();
    QTest::keyClick(Edit(1018), Qt::Key_Return);

    const int outIds[11] = {1016, 1018, 1015, 1017, 1014, 1019, 1020, 1029, 1028, 1031, 1030};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Text(outIds[i]), c.expected[i]) << "field " << outIds[i];
    for (const int id : mainIds) {
        const bool result = id == c.resultFields[0] || id == c.resultFields[1];
        EXPECT_EQ(Widget(id)->property("figureFont").toString(), result ? "result" : "field") << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ComputeTest,
    ::testing::Values(
        ComputeCase{
            "profit_buy",
            1007,
            nullptr,
            false,
            {"100", "1", "1.2000", "1.2100", "", "", ""},
            {"100", "1", "1.2000", "1.2100", "", "", "1000.00", "10.00", "100.00", "?", "?"},
            {1020, 0}},
        ComputeCase{"stop_loss_sell",
                    1004,
                    nullptr,
                    true,
                    {"100", "1", "1.2000", "", "", "500", ""},
                    {"100", "1", "1.2000", "", "1.20500", "500", "", "10.00", "?", "50.00", "?"},
                    {1014, 0}},
        ComputeCase{"lots_by_loss_buy",
                    1002,
                    "Loss version",
                    false,
                    {"100", "", "1.2000", "", "1.1950", "250", ""},
                    {"100", "0.50", "1.2000", "", "1.1950", "250", "", "5.00", "?", "50.00", "?"},
                    {1018, 0}},
        ComputeCase{"open_by_profit_sell",
                    1003,
                    "Profit version",
                    true,
                    {"100", "1", "", "1.1900", "", "", "1000"},
                    {"100", "1", "1.20000", "1.1900", "", "", "1000", "10.00", "100.00", "?", "?"},
                    {1015, 0}},
        ComputeCase{"universal_loss_then_profit_buy",
                    1009,
                    nullptr,
                    false,
                    {"100", "1", "1.2000", "1.2100", "1.1950", "", ""},
                    {"100", "1", "1.2000", "1.2100", "1.1950", "500.00", "1000.00", "10.00",
                     "100.00", "50.00", "2.000 : 1"},
                    {1019, 1020}}),
    qvtest::RowTag());

TEST_F(CalculationTest, BuyErrorPointsAtSellAndSelectsTakeProfit)
{
    Start();
    Panel().show();
    TypeCostFree();
    Type(1016, "100");
    Type(1018, "1");
    Type(1015, "1.2000");
    Type(1017, "1.1900"); // below the open price: wrong for a buy
    Type(1020, "123");
    Click(1007);

    QString caption, text;
    guitest::AnswerNextModal([&](QWidget* box) {
        caption = box->windowTitle();
        text = guitest::MessageBoxText(box);
        guitest::ClickButton(box, "OK");
    });
    Edit(1018)->setFocus();
    QTest::keyClick(Edit(1018), Qt::Key_Return);
    ASSERT_TRUE(guitest::LastAnswerRan());
    EXPECT_EQ(caption, "BUY Error");
    EXPECT_EQ(text, "Take Profit must be bigger then Current Position");

    QPushButton* sell = Button(1027);
    const QPoint tl = sell->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(QCursor::pos(),
              QPoint((2 * tl.x() + sell->width()) / 2, (2 * tl.y() + sell->height()) / 2));
    EXPECT_EQ(FocusIn(&Dlg()), Edit(1017));
    EXPECT_EQ(Edit(1017)->selectedText(), "1.1900");
    EXPECT_EQ(Text(1020), "123") << "the result field keeps its text";
}

// The Version box of "Leverage", "Open Pos" and "Lots".
struct VersionCase {
    const char* tag;
    int before;         // mode button clicked first
    int button;         // the button that opens the box
    const char* answer; // "Profit version", "Loss version", "Escape" or "Enter"
    int mode;           // mode afterwards
    int checked;        // radio button checked afterwards
    const char* states; // 1016 1018 1015 1014 1017 1019 1020: E, R or D
};

class VersionBoxTest : public CalculationTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionBoxTest, GivesTheModeAndFieldStates)
{
    const VersionCase& c = GetParam();
    Start();
    Click(c.before);
    QString title;
    guitest::AnswerNextModal([&](QWidget* box) {
        title = box->windowTitle();
        const QString a = QString::fromUtf8(c.answer);
        if (a == "Escape")
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        else if (a == "Enter")
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        else
            guitest::ClickButton(box, a);
    });
    Click(c.button);
    ASSERT_TRUE(guitest::LastAnswerRan());
    EXPECT_EQ(title, "Version calculate");
    EXPECT_EQ(Dlg().Core().Mode(), c.mode);
    EXPECT_TRUE(Button(c.checked)->isChecked());
    const int ids[7] = {1016, 1018, 1015, 1014, 1017, 1019, 1020};
    std::string states;
    for (const int id : ids) {
        QLineEdit* e = Edit(id);
        states += !e->isEnabled() ? 'D' : (e->isReadOnly() ? 'R' : 'E');
    }
    EXPECT_EQ(states, c.states);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, VersionBoxTest,
    ::testing::Values(
        VersionCase{"leverage_profit", 1009, 1008, "Profit version", 1, 1008, "REEDEDE"},
        VersionCase{"leverage_loss", 1009, 1008, "Loss version", 2, 1008, "REEEDED"},
        VersionCase{"lots_profit", 1009, 1002, "Profit version", 7, 1002, "EREDEDE"},
        VersionCase{"open_pos_loss", 1009, 1003, "Loss version", 4, 1003, "EEREDED"},
        VersionCase{"escape_keeps_stop_loss", 1004, 1003, "Escape", 5, 1004, "EEERDED"},
        VersionCase{"enter_keeps_universal", 1009, 1002, "Enter", 0, 1009, "EEEEEEE"}),
    qvtest::RowTag());

TEST_F(CalculationTest, EachDirectionClickReversesTheDirection)
{
    Start();
    struct Step {
        int button;
        bool buy;
    };
    for (const Step s :
         {Step{1027, false}, Step{1027, true}, Step{1026, false}, Step{1027, true}}) {
        Click(s.button);
        EXPECT_EQ(Dlg().Core().IsBuy(), s.buy);
        EXPECT_EQ(Button(1026)->isChecked(), s.buy);
        EXPECT_EQ(Button(1027)->isChecked(), !s.buy);
    }
}

TEST_F(CalculationTest, EnterOnAModeButtonRunsResultAndOnAPushButtonPressesIt)
{
    Start();
    Type(1015, "1.2000");
    Type(1017, "1.2100");
    Type(1020, "");
    // Enter on the focused "Profit" mode button runs Result in universal mode.
    Button(1007)->setFocus();
    QTest::keyClick(Button(1007), Qt::Key_Return);
    EXPECT_FALSE(Text(1020).empty());
    EXPECT_TRUE(Button(1009)->isChecked()) << "Enter does not click the mode button";

    // Enter on "Clear" clears instead.
    Button(1065)->setFocus();
    QTest::keyClick(Button(1065), Qt::Key_Return);
    EXPECT_EQ(Text(1020), "");
    EXPECT_EQ(Text(1015), "");
}

} // namespace
