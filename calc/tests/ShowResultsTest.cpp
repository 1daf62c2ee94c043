// Calculate, ShowResult, PointAtDirection and SelectField: the ten modes for a
// buy and a sell with costs shown in their fields, the direction errors with
// their box, pointer and selection, the zero result and the result formats.
#include "RowTag.h"
#include "TestSupport.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace calc::test {
namespace {

// FindMode gives the mode's pointer to a TradeFigures member. Applying it to the core's held
// figures reads the value that mode computes.
double FigureOfMode(const CCalculatorCore& core, int mode)
{
    return CoreProbe::Figures(core).*FindMode(mode)->figure;
}

// Coefficient 0.8, 1.5 lots of 1000, leverage 100: F = 120000. Commission
// 0.00025 and swap 0.0001 for 2 days: C = 0.0007.
FieldTexts Costs(bool buy)
{
    // Worked for the buy rows: C = 2 x 0.0001 + 2 x 0.00025 = 0.0007. Profit is then 120000 x
    // (1.21 - 1.2 - 0.0007) = 1116, and loss is 120000 x (1.2 - 1.195 + 0.0007) = 684.
    FieldTexts t = BaseTexts();
    t.insert(t.end(), {{IDC_COEFFICIENT, "0.8"},
                       {IDC_LOTS, "1.5"},
                       {IDC_COMMISSION, "0.00025"},
                       {IDC_SWAP, "0.0001"},
                       {IDC_DAYS, "2"}});
    // A sell puts stop loss and take profit on the far sides of the open price, mirroring the buy
    // levels. The amounts, lots and leverage match the buy rows, and the prices mirror, e.g.
    // 1.20097 and 1.19903.
    if (!buy)
        t.insert(t.end(), {{IDC_STOPLOSS, "1.2050"}, {IDC_TAKEPROFIT, "1.1900"}});
    return t;
}

// One case: the mode entered, buy or sell, the texts typed into the form, and the text the result
// field must end with.
struct ModeRow {
    const char* tag;
    int mode;
    bool buy;
    FieldTexts texts;
    std::string expected;
};

class CalculateTest : public testing::TestWithParam<ModeRow> {};

// Result pressed in a single mode: the figure is computed and written into
// the mode's result field only, with no message and no focus change.
TEST_P(CalculateTest, ComputesTheFigureOfTheMode)
{
    const ModeRow& row = GetParam();
    FakeForm form;
    SetTexts(form, row.texts);
    // A copy taken before the press, used to show afterwards that only the result field changed.
    const FakeForm before = form;
    CCalculatorCore core(form);
    Prepare(core, form, row.mode, row.buy);

    core.OnResult();

    const int field = ResultFieldOfMode(row.mode);
    EXPECT_EQ(form.Text(field), row.expected);
    // Exactly one write to the result field, so the figure is not written twice.
    EXPECT_EQ(form.Effects("text " + std::to_string(field)).size(), 1u);
    // The figure held afterwards is the one shown.
    EXPECT_EQ(FormatFixed(
                  FigureOfMode(core, row.mode),
                  field == IDC_OPENPOS || field == IDC_STOPLOSS || field == IDC_TAKEPROFIT ? 5 : 2),
              row.expected);
    // A successful press shows no box and moves neither focus nor pointer.
    EXPECT_TRUE(form.Effects("box").empty());
    EXPECT_TRUE(form.Effects("focus").empty());
    EXPECT_TRUE(form.Effects("cursor").empty());
    // Every main field except the result must keep the text it had before the press.
    for (const int id :
         {IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS, IDC_TAKEPROFIT, IDC_LOSS, IDC_PROFIT})
        if (id != field) {
            EXPECT_EQ(form.Text(id), before.Text(id)) << id;
        }
}

// Quiet NaN, fed to ShowResult to check that an undefined value is written as "?".
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Takes the texts by value and appends the extra entries after them, leaving the caller's list
// untouched.
FieldTexts With(FieldTexts t, const FieldTexts& more)
{
    t.insert(t.end(), more.begin(), more.end());
    return t;
}

// Base trade: 1 lot of 1000 at leverage 100, i.e. 100000 per unit of price. Buy profit is 100000 x
// 0.01 = 1000, or 930 with C = 0.0007. Profit 500 needs 0.50 lots, and loss -500 puts the stop
// 0.005 above the open. Commission 0.25 makes C = 0.5, equal to the distance 1.5 - 1, so leverage
// divides by zero and shows "?", as 0/0 does. Commission 0.01 gives 100000 x (0.01 - 0.02) =
// -1000.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculateTest,
    testing::Values(
        ModeRow{"buy_profit_no_costs", MODE_PROFIT, true, BaseTexts(), "1000.00"},
        ModeRow{
            "buy_profit_with_costs", MODE_PROFIT, true,
            With(BaseTexts(), {{IDC_COMMISSION, "0.00025"}, {IDC_SWAP, "0.0001"}, {IDC_DAYS, "2"}}),
            "930.00"},
        ModeRow{"buy_lots_by_profit_half", MODE_LOTS_BY_PROFIT, true,
                With(BaseTexts(), {{IDC_PROFIT, "500"}}), "0.50"},
        ModeRow{"buy_stop_loss_negative_loss_above_open", MODE_STOP_LOSS, true,
                With(BaseTexts(), {{IDC_LOSS, "-500"}}), "1.20500"},
        ModeRow{"division_by_zero_shows_question_mark", MODE_LEVERAGE_BY_PROFIT, true,
                With(BaseTexts(),
                     {{IDC_OPENPOS, "1"}, {IDC_TAKEPROFIT, "1.5"}, {IDC_COMMISSION, "0.25"}}),
                "?"},
        ModeRow{"zero_over_zero_shows_question_mark", MODE_LEVERAGE_BY_PROFIT, true,
                With(BaseTexts(), {{IDC_OPENPOS, "1"},
                                   {IDC_TAKEPROFIT, "1.5"},
                                   {IDC_COMMISSION, "0.25"},
                                   {IDC_PROFIT, "0"}}),
                "?"},
        ModeRow{"reciprocal_of_zero_carried", MODE_STOP_LOSS, true,
                With(BaseTexts(), {{IDC_OPENPOS, "/0"}}), "?"},
        ModeRow{"costs_beyond_distance_negative", MODE_PROFIT, true,
                With(BaseTexts(), {{IDC_COMMISSION, "0.01"}}), "-1000.00"}),
    qvtest::RowTag());

// Modes 1 to 10 in the order of the tags. With F = 120000 and C = 0.0007, buy take profit is 1.2 +
// 0.0007 + 1000 / 120000 = 1.20903, and buy lots by profit is 1000 / (800 x 100 x 0.0093) = 1.34.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, CalculateTest,
    testing::Values(ModeRow{"buy_leverage_by_profit", 1, true, Costs(true), "89.61"},
                    ModeRow{"buy_leverage_by_loss", 2, true, Costs(true), "73.10"},
                    ModeRow{"buy_open_by_profit", 3, true, Costs(true), "1.20097"},
                    ModeRow{"buy_open_by_loss", 4, true, Costs(true), "1.19847"},
                    ModeRow{"buy_stop_loss", 5, true, Costs(true), "1.19653"},
                    ModeRow{"buy_take_profit", 6, true, Costs(true), "1.20903"},
                    ModeRow{"buy_lots_by_profit", 7, true, Costs(true), "1.34"},
                    ModeRow{"buy_lots_by_loss", 8, true, Costs(true), "1.10"},
                    ModeRow{"buy_loss", 9, true, Costs(true), "684.00"},
                    ModeRow{"buy_profit", 10, true, Costs(true), "1116.00"},
                    ModeRow{"sell_leverage_by_profit", 1, false, Costs(false), "89.61"},
                    ModeRow{"sell_leverage_by_loss", 2, false, Costs(false), "73.10"},
                    ModeRow{"sell_open_by_profit", 3, false, Costs(false), "1.19903"},
                    ModeRow{"sell_open_by_loss", 4, false, Costs(false), "1.20153"},
                    ModeRow{"sell_stop_loss", 5, false, Costs(false), "1.20347"},
                    ModeRow{"sell_take_profit", 6, false, Costs(false), "1.19097"},
                    ModeRow{"sell_lots_by_profit", 7, false, Costs(false), "1.34"},
                    ModeRow{"sell_lots_by_loss", 8, false, Costs(false), "1.10"},
                    ModeRow{"sell_loss", 9, false, Costs(false), "684.00"},
                    ModeRow{"sell_profit", 10, false, Costs(false), "1116.00"}),
    qvtest::RowTag());

// A price on the open price gives a zero result without a message.
INSTANTIATE_TEST_SUITE_P(
    ZeroResult, CalculateTest,
    testing::Values(ModeRow{"buy_leverage_tp_on_open", 1, true,
                            With(BaseTexts(), {{IDC_TAKEPROFIT, "1.2"}}), "0.00"},
                    ModeRow{"sell_leverage_sl_on_open", 2, false,
                            With(BaseTexts(), {{IDC_STOPLOSS, "1.2"}}), "0.00"},
                    ModeRow{"sell_lots_tp_on_open", 7, false,
                            With(BaseTexts(), {{IDC_TAKEPROFIT, "1.2"}}), "0.00"},
                    ModeRow{"buy_lots_sl_on_open", 8, true,
                            With(BaseTexts(), {{IDC_STOPLOSS, "1.20"}}), "0.00"},
                    ModeRow{"buy_loss_sl_on_open", 9, true,
                            With(BaseTexts(), {{IDC_STOPLOSS, "1.2"}, {IDC_COMMISSION, "0.001"}}),
                            "0.00"},
                    ModeRow{"sell_profit_tp_on_open", 10, false,
                            With(BaseTexts(), {{IDC_TAKEPROFIT, "1.2"}, {IDC_COMMISSION, "0.001"}}),
                            "0.00"}),
    qvtest::RowTag());

// Right after its own mode the lots figure is held in lots (0.5). The next press converts it to
// units: 0.5 x 1000 = 500, giving profit 500 x 100 x 0.01 = 500.
TEST(CalculateFollowUp, LotsResultIsReadAgainAsLots)
{
    FakeForm form;
    SetTexts(form, With(BaseTexts(), {{IDC_PROFIT, "500"}}));
    CCalculatorCore core(form);
    Prepare(core, form, MODE_LOTS_BY_PROFIT);
    core.OnResult();
    ASSERT_EQ(form.Text(IDC_LOTS), "0.50");
    EXPECT_NEAR(CoreProbe::Figures(core).m_dLots, 0.5, 1e-9);

    // Pressing in another mode reads the lots field just written, not the figure held from the
    // last press.
    Prepare(core, form, MODE_PROFIT);
    core.OnResult();
    EXPECT_DOUBLE_EQ(CoreProbe::Figures(core).m_dLots, 500.0);
    EXPECT_EQ(form.Text(IDC_PROFIT), "500.00");
}

TEST(CalculateOtherModes, DoNothingAndSucceed)
{
    // Mode values 0, -1, 11 and 12 return true without touching the form or the held figures.
    for (const int mode : {0, 11, -1, 12}) {
        FakeForm form;
        CCalculatorCore core(form);
        TradeFigures held;
        // Nonzero held figures show that nothing gets reset either.
        held.m_dLeverage = held.m_dLots = held.m_dProfit = 3.0;
        CoreProbe::SetFigures(core, held);
        EXPECT_TRUE(CoreProbe::Calculate(core, mode)) << mode;
        EXPECT_TRUE(form.log.empty()) << mode;
        EXPECT_EQ(CoreProbe::Figures(core), held) << mode;
    }
}

// --- Direction errors --------------------------------------------------------

struct ErrorRow {
    const char* tag;
    int mode;
    bool buy;
    FieldTexts prices;
    std::string caption;
    std::string message;
    // Button the pointer moves to, which is the button of the other direction.
    int cursor;
    // Field that gets focused and fully selected: the price on the wrong side.
    int selected;
};

class DirectionErrorTest : public testing::TestWithParam<ErrorRow> {};

TEST_P(DirectionErrorTest, ShowsTheBoxPointsAtTheOtherButtonAndSelectsThePrice)
{
    const ErrorRow& row = GetParam();
    FakeForm form;
    SetTexts(form, With(BaseTexts(), row.prices));
    const int field = ResultFieldOfMode(row.mode);
    // A preset result text that must survive the error unchanged.
    form.texts[field] = "old";
    CCalculatorCore core(form);
    Prepare(core, form, row.mode, row.buy);
    TradeFigures held;
    // The mode's held figure is set to 3.0 and checked after the press.
    held.*FindMode(row.mode)->figure = 3.0;
    CoreProbe::SetFigures(core, held);

    core.OnResult();

    const std::string id = std::to_string(row.selected);
    // The whole log, in order: box with caption and message joined by '|', the pointer move, then
    // the SelectField sequence on the price.
    const std::vector<std::string> expected = {
        "box " + row.caption + "|" + row.message, "cursor " + std::to_string(row.cursor),
        "focus " + id, "sel " + id + " 0 -1", "scroll " + id};
    EXPECT_EQ(form.log, expected);
    EXPECT_EQ(form.Text(field), "old");
    // The lots modes read no lots: the held lots are only turned into units.
    const bool lotsMode = row.mode == MODE_LOTS_BY_PROFIT || row.mode == MODE_LOTS_BY_LOSS;
    EXPECT_EQ(FigureOfMode(core, row.mode), lotsMode ? 3000.0 : 3.0);
}

// Box messages, compared character for character with what the core shows.
const char* const kTpBigger = "Take Profit must be bigger then Current Position";
const char* const kTpSmaller = "Take Profit must be smaller then Current Position";
const char* const kSlSmaller = "Stop Loss must be smaller then Current Position";
const char* const kSlBigger = "Stop Loss must be bigger then Current Position";

// Buy rows move a price to the wrong side of 1.2 (take profit 1.19, stop loss 1.205). Sell rows
// keep the base prices, which are already on the wrong side for a sell.
INSTANTIATE_TEST_SUITE_P(
    Rows, DirectionErrorTest,
    testing::Values(
        ErrorRow{"buy_profit_tp_below",
                 10,
                 true,
                 {{IDC_TAKEPROFIT, "1.19"}},
                 "BUY Error",
                 kTpBigger,
                 IDC_SELL,
                 IDC_TAKEPROFIT},
        ErrorRow{"buy_leverage_tp_below",
                 1,
                 true,
                 {{IDC_TAKEPROFIT, "1.19"}},
                 "BUY Error",
                 kTpBigger,
                 IDC_SELL,
                 IDC_TAKEPROFIT},
        ErrorRow{"buy_lots_tp_below",
                 7,
                 true,
                 {{IDC_TAKEPROFIT, "1.19"}},
                 "BUY Error",
                 kTpBigger,
                 IDC_SELL,
                 IDC_TAKEPROFIT},
        ErrorRow{"sell_profit_tp_above",
                 10,
                 false,
                 {},
                 "SELL Error",
                 kTpSmaller,
                 IDC_BUY,
                 IDC_TAKEPROFIT},
        ErrorRow{"sell_leverage_tp_above",
                 1,
                 false,
                 {},
                 "SELL Error",
                 kTpSmaller,
                 IDC_BUY,
                 IDC_TAKEPROFIT},
        ErrorRow{
            "sell_lots_tp_above", 7, false, {}, "SELL Error", kTpSmaller, IDC_BUY, IDC_TAKEPROFIT},
        ErrorRow{"buy_loss_sl_above",
                 9,
                 true,
                 {{IDC_STOPLOSS, "1.205"}},
                 "BUY Error",
                 kSlSmaller,
                 IDC_SELL,
                 IDC_STOPLOSS},
        ErrorRow{"buy_leverage_sl_above",
                 2,
                 true,
                 {{IDC_STOPLOSS, "1.205"}},
                 "BUY Error",
                 kSlSmaller,
                 IDC_SELL,
                 IDC_STOPLOSS},
        ErrorRow{"buy_lots_sl_above",
                 8,
                 true,
                 {{IDC_STOPLOSS, "1.205"}},
                 "BUY Error",
                 kSlSmaller,
                 IDC_SELL,
                 IDC_STOPLOSS},
        ErrorRow{
            "sell_loss_sl_below", 9, false, {}, "SELL Error", kSlBigger, IDC_BUY, IDC_STOPLOSS},
        ErrorRow{
            "sell_leverage_sl_below", 2, false, {}, "SELL Error", kSlBigger, IDC_BUY, IDC_STOPLOSS},
        ErrorRow{
            "sell_lots_sl_below", 8, false, {}, "SELL Error", kSlBigger, IDC_BUY, IDC_STOPLOSS}),
    qvtest::RowTag());

// --- ShowResult, PointAtDirection, SelectField -------------------------------

struct ShowRow {
    const char* tag;
    // Field written to; it decides the format.
    int id;
    double value;
    std::string expected;
};

class ShowResultTest : public testing::TestWithParam<ShowRow> {};

TEST_P(ShowResultTest, WritesTheFieldFormat)
{
    const ShowRow& row = GetParam();
    FakeForm form;
    CCalculatorCore core(form);
    // ShowResult must write exactly one text and nothing else.
    CoreProbe::ShowResult(core, row.value, row.id);
    EXPECT_EQ(form.log,
              std::vector<std::string>{"text " + std::to_string(row.id) + " " + row.expected});
}

// Prices round to five decimals (1.234567 gives 1.23457) and other main fields to two. Infinity
// and NaN give "?", and a panel field or a button gets an empty text.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShowResultTest,
    testing::Values(ShowRow{"open_five", IDC_OPENPOS, 1.2, "1.20000"},
                    ShowRow{"stop_loss_five", IDC_STOPLOSS, 1.195, "1.19500"},
                    ShowRow{"take_profit_five", IDC_TAKEPROFIT, 1.234567, "1.23457"},
                    ShowRow{"leverage_two", IDC_LEVERAGE, 100.0, "100.00"},
                    ShowRow{"lots_two", IDC_LOTS, 0.5, "0.50"},
                    ShowRow{"loss_two", IDC_LOSS, 570.0, "570.00"},
                    ShowRow{"profit_two_negative", IDC_PROFIT, -1000.0, "-1000.00"},
                    ShowRow{"infinite", IDC_PROFIT, std::numeric_limits<double>::infinity(), "?"},
                    ShowRow{"undefined", IDC_OPENPOS, kNaN, "?"},
                    ShowRow{"panel_field_empty_text", IDC_COEFFICIENT, 1.0, ""},
                    ShowRow{"button_empty_text", IDC_RESULT, 5.0, ""}),
    qvtest::RowTag());

TEST(PointAtDirection, MovesTheCursorToTheNamedButtonOnly)
{
    FakeForm form;
    CCalculatorCore core(form);
    // 0 names buy and 1 names sell. 2 and -1 move nothing, so only two cursor entries appear.
    CoreProbe::PointAtDirection(core, 0);
    CoreProbe::PointAtDirection(core, 1);
    CoreProbe::PointAtDirection(core, 2);
    CoreProbe::PointAtDirection(core, -1);
    EXPECT_EQ(form.log,
              (std::vector<std::string>{Effect("cursor", IDC_BUY), Effect("cursor", IDC_SELL)}));
}

TEST(SelectField, FocusesThenSelectsAllThenScrolls)
{
    FakeForm form;
    CCalculatorCore core(form);
    // Focus first, then the whole text selected with 0 to -1, then the scroll. It returns true.
    EXPECT_TRUE(CoreProbe::SelectField(core, IDC_STOPLOSS));
    EXPECT_EQ(form.log, (std::vector<std::string>{Effect("focus", IDC_STOPLOSS),
                                                  Effect("sel", IDC_STOPLOSS, "0 -1"),
                                                  Effect("scroll", IDC_STOPLOSS)}));
}

TEST(SelectField, FieldTheFormLacksIsNotSelected)
{
    FakeForm form;
    // A field the form lacks makes SelectField return false before any focus or selection.
    form.missing = {IDC_TAKEPROFIT};
    CCalculatorCore core(form);
    EXPECT_FALSE(CoreProbe::SelectField(core, IDC_TAKEPROFIT));
    EXPECT_TRUE(form.log.empty());
}

} // namespace
} // namespace calc::test
