// Typing into the real fields and pressing Enter computes; the mode buttons,
// the Version box and the direction errors.
#include "CalcWindowTest.h"

#include "RowTag.h"
#include "calc/CalcCore.h"

#include <QCursor>
#include <QTest>

using namespace apptest;

namespace {

// This fixture adds cost-free panel inputs, which keep the expected figures of the rows below easy
// to check by hand.
class CalculationTest : public CalcWindowTest {
  protected:
    // The six panel inputs: no costs, coefficient 1.
    void TypeCostFree()
    {
        // With these inputs, one lot comes out at 10.00 a pip in the rows below. For example,
        // 1.2000 to 1.2100 is 100 pips, which gives a profit of 1000.00.
        Type(calc::IDC_COEFFICIENT, "1");
        Type(calc::IDC_COMMISSION, "0");
        Type(calc::IDC_SWAP, "0");
        Type(calc::IDC_DAYS, "0");
        Type(calc::IDC_PIPS_COEFF, "10000");
        Type(calc::IDC_SIZE_OF_LOT, "1000");
    }
};

// Each ComputeTest row gives a mode, the Version answer if any, a direction, the typed fields and
// every figure expected after Enter.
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
    const int mainIds[7] = {calc::IDC_LEVERAGE,   calc::IDC_LOTS,     calc::IDC_OPENPOS,
                            calc::IDC_TAKEPROFIT, calc::IDC_STOPLOSS, calc::IDC_LOSS,
                            calc::IDC_PROFIT};
    for (int i = 0; i < 7; ++i)
        Type(mainIds[i], c.typed[i]);
    // The window starts on buy, so a single click on Sell gives a sell.
    if (c.sell)
        Click(calc::IDC_SELL);
    if (c.version) {
        // The answer is queued before the click because the Version box is modal: the click does
        // not return until the box has closed.
        guitest::AnswerNextModal([&](QWidget* box) { guitest::ClickButton(box, c.version); });
        Click(c.modeButton);
        // The row fails if no modal box ran its answer, that is, if the mode never asked for a
        // version.
        ASSERT_TRUE(guitest::LastAnswerRan());
    } else {
        Click(c.modeButton);
    }
    // With or without a Version box, the chosen mode must end up checked.
    EXPECT_TRUE(Button(c.modeButton)->isChecked());

    // Enter goes to the focused Lots field, and the window answers it by running Result in the
    // chosen mode.
    Edit(calc::IDC_LOTS)->setFocus();
    QTest::keyClick(Edit(calc::IDC_LOTS), Qt::Key_Return);

    const int outIds[11] = {calc::IDC_LEVERAGE,   calc::IDC_LOTS,       calc::IDC_OPENPOS,
                            calc::IDC_TAKEPROFIT, calc::IDC_STOPLOSS,   calc::IDC_LOSS,
                            calc::IDC_PROFIT,     calc::IDC_ONE_PIP,    calc::IDC_PROFIT_PIPS,
                            calc::IDC_LOSS_PIPS,  calc::IDC_PROFIT_LOSS};
    // A "?" marks a figure the row's inputs leave open, such as loss pips when no stop loss was
    // typed. In the universal row, 1000.00 profit over 500.00 loss shows as "2.000 : 1".
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Text(outIds[i]), c.expected[i]) << "field " << outIds[i];
    for (const int id : mainIds) {
        const bool result = id == c.resultFields[0] || id == c.resultFields[1];
        // Only the fields named in resultFields carry the result font; every other main field must
        // be on the field font.
        EXPECT_EQ(Widget(id)->property("figureFont").toString(), result ? "result" : "field") << id;
    }
}

// stop_loss_sell: a loss of 500 at 10.00 a pip is 50 pips, so a sell opened at 1.2000 stops at
// 1.20500. lots_by_loss_buy: 1.2000 down to 1.1950 is 50 pips, and a loss of 250 over 50 pips is
// 5.00 a pip, or 0.50 lots. open_by_profit_sell: a profit of 1000 is 100 pips, so a sell closing
// at 1.1900 was opened at 1.20000.
INSTANTIATE_TEST_SUITE_P(
    Rows, ComputeTest,
    ::testing::Values(
        ComputeCase{
            "profit_buy",
            calc::IDC_MODE_PROFIT,
            nullptr,
            false,
            {"100", "1", "1.2000", "1.2100", "", "", ""},
            {"100", "1", "1.2000", "1.2100", "", "", "1000.00", "10.00", "100.00", "?", "?"},
            {calc::IDC_PROFIT, 0}},
        ComputeCase{"stop_loss_sell",
                    calc::IDC_MODE_STOPLOSS,
                    nullptr,
                    true,
                    {"100", "1", "1.2000", "", "", "500", ""},
                    {"100", "1", "1.2000", "", "1.20500", "500", "", "10.00", "?", "50.00", "?"},
                    {calc::IDC_STOPLOSS, 0}},
        ComputeCase{"lots_by_loss_buy",
                    calc::IDC_MODE_LOTS,
                    "Loss version",
                    false,
                    {"100", "", "1.2000", "", "1.1950", "250", ""},
                    {"100", "0.50", "1.2000", "", "1.1950", "250", "", "5.00", "?", "50.00", "?"},
                    {calc::IDC_LOTS, 0}},
        ComputeCase{"open_by_profit_sell",
                    calc::IDC_MODE_OPENPOS,
                    "Profit version",
                    true,
                    {"100", "1", "", "1.1900", "", "", "1000"},
                    {"100", "1", "1.20000", "1.1900", "", "", "1000", "10.00", "100.00", "?", "?"},
                    {calc::IDC_OPENPOS, 0}},
        ComputeCase{"universal_loss_then_profit_buy",
                    calc::IDC_MODE_UNIVERSAL,
                    nullptr,
                    false,
                    {"100", "1", "1.2000", "1.2100", "1.1950", "", ""},
                    {"100", "1", "1.2000", "1.2100", "1.1950", "500.00", "1000.00", "10.00",
                     "100.00", "50.00", "2.000 : 1"},
                    {calc::IDC_LOSS, calc::IDC_PROFIT}}),
    qvtest::RowTag());

TEST_F(CalculationTest, BuyErrorPointsAtSellAndSelectsTakeProfit)
{
    Start();
    Panel().show();
    TypeCostFree();
    Type(calc::IDC_LEVERAGE, "100");
    Type(calc::IDC_LOTS, "1");
    Type(calc::IDC_OPENPOS, "1.2000");
    Type(calc::IDC_TAKEPROFIT, "1.1900"); // below the open price: wrong for a buy
    Type(calc::IDC_PROFIT, "123");
    // Profit mode with the direction still on buy, so Enter rejects a take profit below the open
    // price.
    Click(calc::IDC_MODE_PROFIT);

    QString caption, text;
    // The error box is modal, so its caption and text are read inside the answer, before OK closes
    // it.
    guitest::AnswerNextModal([&](QWidget* box) {
        caption = box->windowTitle();
        text = guitest::MessageBoxText(box);
        guitest::ClickButton(box, "OK");
    });
    Edit(calc::IDC_LOTS)->setFocus();
    QTest::keyClick(Edit(calc::IDC_LOTS), Qt::Key_Return);
    ASSERT_TRUE(guitest::LastAnswerRan());
    EXPECT_EQ(caption, "BUY Error");
    EXPECT_EQ(text, "Take Profit must be bigger then Current Position");

    QPushButton* sell = Button(calc::IDC_SELL);
    const QPoint tl = sell->mapToGlobal(QPoint(0, 0));
    // The cursor is expected at the centre of the Sell button. For example, left 100 and width 75
    // give (200 + 75) / 2 = 137.
    EXPECT_EQ(QCursor::pos(),
              QPoint((2 * tl.x() + sell->width()) / 2, (2 * tl.y() + sell->height()) / 2));
    // The focus goes back to the rejected field with its whole text selected.
    EXPECT_EQ(FocusIn(&Dlg()), Edit(calc::IDC_TAKEPROFIT));
    EXPECT_EQ(Edit(calc::IDC_TAKEPROFIT)->selectedText(), "1.1900");
    EXPECT_EQ(Text(calc::IDC_PROFIT), "123") << "the result field keeps its text";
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
        // Escape and Enter are sent to the box's focus widget, or to the box itself when nothing
        // in it has the focus, so the key reaches the box's own handling.
        if (a == "Escape")
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
        else if (a == "Enter")
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        else
            guitest::ClickButton(box, a);
    });
    // As in ComputeTest, the click returns only after the queued answer has closed the box.
    Click(c.button);
    ASSERT_TRUE(guitest::LastAnswerRan());
    EXPECT_EQ(title, "Version calculate");
    EXPECT_EQ(Dlg().Core().Mode(), c.mode);
    EXPECT_TRUE(Button(c.checked)->isChecked());
    const int ids[7] = {calc::IDC_LEVERAGE,   calc::IDC_LOTS, calc::IDC_OPENPOS, calc::IDC_STOPLOSS,
                        calc::IDC_TAKEPROFIT, calc::IDC_LOSS, calc::IDC_PROFIT};
    std::string states;
    for (const int id : ids) {
        QLineEdit* e = Edit(id);
        // A disabled field reads D whatever its read-only flag says.
        states += !e->isEnabled() ? 'D' : (e->isReadOnly() ? 'R' : 'E');
    }
    EXPECT_EQ(states, c.states);
}

// leverage_profit reads REEDEDE: leverage is read-only, stop loss and loss are disabled, and the
// rest stay editable. leverage_loss swaps the disabled side to take profit and profit. Escape and
// Enter both leave the earlier mode and its checked button in place.
INSTANTIATE_TEST_SUITE_P(
    Rows, VersionBoxTest,
    ::testing::Values(
        VersionCase{"leverage_profit", calc::IDC_MODE_UNIVERSAL, calc::IDC_MODE_LEVERAGE,
                    "Profit version", 1, calc::IDC_MODE_LEVERAGE, "REEDEDE"},
        VersionCase{"leverage_loss", calc::IDC_MODE_UNIVERSAL, calc::IDC_MODE_LEVERAGE,
                    "Loss version", 2, calc::IDC_MODE_LEVERAGE, "REEEDED"},
        VersionCase{"lots_profit", calc::IDC_MODE_UNIVERSAL, calc::IDC_MODE_LOTS, "Profit version",
                    7, calc::IDC_MODE_LOTS, "EREDEDE"},
        VersionCase{"open_pos_loss", calc::IDC_MODE_UNIVERSAL, calc::IDC_MODE_OPENPOS,
                    "Loss version", 4, calc::IDC_MODE_OPENPOS, "EEREDED"},
        VersionCase{"escape_keeps_stop_loss", calc::IDC_MODE_STOPLOSS, calc::IDC_MODE_OPENPOS,
                    "Escape", 5, calc::IDC_MODE_STOPLOSS, "EEERDED"},
        VersionCase{"enter_keeps_universal", calc::IDC_MODE_UNIVERSAL, calc::IDC_MODE_LOTS, "Enter",
                    0, calc::IDC_MODE_UNIVERSAL, "EEEEEEE"}),
    qvtest::RowTag());

// Each click flips the direction, even a click on the side already chosen. For example, Sell while
// on sell gives buy, and the two buttons are always checked as an opposite pair.
TEST_F(CalculationTest, EachDirectionClickReversesTheDirection)
{
    Start();
    struct Step {
        int button;
        bool buy;
    };
    for (const Step s : {Step{calc::IDC_SELL, false}, Step{calc::IDC_SELL, true},
                         Step{calc::IDC_BUY, false}, Step{calc::IDC_SELL, true}}) {
        Click(s.button);
        EXPECT_EQ(Dlg().Core().IsBuy(), s.buy);
        EXPECT_EQ(Button(calc::IDC_BUY)->isChecked(), s.buy);
        EXPECT_EQ(Button(calc::IDC_SELL)->isChecked(), !s.buy);
    }
}

TEST_F(CalculationTest, EnterOnAModeButtonRunsResultAndOnAPushButtonPressesIt)
{
    Start();
    Type(calc::IDC_OPENPOS, "1.2000");
    Type(calc::IDC_TAKEPROFIT, "1.2100");
    // Profit is emptied so that the check below can see Result fill it in.
    Type(calc::IDC_PROFIT, "");
    // Enter on the focused "Profit" mode button runs Result in universal mode.
    Button(calc::IDC_MODE_PROFIT)->setFocus();
    QTest::keyClick(Button(calc::IDC_MODE_PROFIT), Qt::Key_Return);
    EXPECT_FALSE(Text(calc::IDC_PROFIT).empty());
    EXPECT_TRUE(Button(calc::IDC_MODE_UNIVERSAL)->isChecked())
        << "Enter does not click the mode button";

    // Enter on "Clear" clears instead.
    Button(calc::IDC_CLEAR)->setFocus();
    QTest::keyClick(Button(calc::IDC_CLEAR), Qt::Key_Return);
    // Enter on Clear empties the computed profit and the typed open price alike.
    EXPECT_EQ(Text(calc::IDC_PROFIT), "");
    EXPECT_EQ(Text(calc::IDC_OPENPOS), "");
}

} // namespace
