// The Result command: single modes, and universal mode finding and filling
// the missing figures.
#include "RowTag.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace calc::test {
namespace {

// Returns a copy with the text of every listed id emptied; ids absent from t are ignored and
// entries stay in place, so an empty text still reaches the form.
FieldTexts Without(FieldTexts t, std::initializer_list<int> ids)
{
    for (auto& [id, text] : t)
        for (const int gone : ids)
            if (id == gone)
                text.clear();
    return t;
}

// Returns a copy with the entries of more appended after those of t.
FieldTexts With(FieldTexts t, const FieldTexts& more)
{
    t.insert(t.end(), more.begin(), more.end());
    return t;
}

// Profit mode with Profit empty: a 0.01 move from 1.2 to 1.21 gives profit 1000.00 over 100 pips,
// so one pip is 10.00. Stop loss and loss are not read in this mode, so their pips and the ratio
// are "?". A single mode leaves the last universal mode at none.
TEST(ResultSingleMode, WorkedProfitExampleFillsResultAndDerivedFigures)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_PROFIT}));
    CCalculatorCore core(form);
    Prepare(core, form, MODE_PROFIT);
    core.OnResult();
    EXPECT_EQ(form.log, (std::vector<std::string>{Effect("text", IDC_PROFIT, "1000.00"),
                                                  Effect("text", IDC_PROFIT_PIPS, "100.00"),
                                                  Effect("text", IDC_LOSS_PIPS, "?"),
                                                  Effect("text", IDC_PROFIT_LOSS, "?"),
                                                  Effect("text", IDC_ONE_PIP, "10.00")}));
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_NONE);
}

// Stop loss mode does not read Stop Loss, so its empty text is ignored, but Lots is read and
// fails: it is set to "?", focused and selected, and no result is written.
TEST(ResultSingleMode, IgnoresEmptyFieldsAndFailsOnTheFirstItReads)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_LOTS, IDC_STOPLOSS}));
    CCalculatorCore core(form);
    Prepare(core, form, MODE_STOP_LOSS);
    core.OnResult();
    EXPECT_EQ(form.log, (std::vector<std::string>{
                            Effect("text", IDC_LOTS, "?"), Effect("focus", IDC_LOTS),
                            Effect("sel", IDC_LOTS, "0 -1"), Effect("scroll", IDC_LOTS)}));
    EXPECT_EQ(form.Text(IDC_STOPLOSS), "");
}

// With no mode chosen nothing is read or written.
TEST(ResultSingleMode, NoModeDoesNothing)
{
    FakeForm form;
    SetTexts(form, BaseTexts());
    CCalculatorCore core(form);
    Prepare(core, form, MODE_NONE);
    core.OnResult();
    EXPECT_TRUE(form.log.empty());
}

// --- Universal mode ---------------------------------------------------------------

struct FindRow {
    // found and mode are what FindMissingFigure should return and store for the emptied fields.
    const char* tag;
    std::vector<int> empty; // main fields left empty (others hold "1")
    bool found;
    int mode;
};

class FindMissingFigureTest : public testing::TestWithParam<FindRow> {};

// All seven main fields get "1" and the row empties some. mode starts at -5 so a write on a failed
// search shows up, and the search itself must touch nothing on the form.
TEST_P(FindMissingFigureTest, TakesTheFirstRuleThatApplies)
{
    const FindRow& row = GetParam();
    FakeForm form;
    for (const int id :
         {IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS, IDC_TAKEPROFIT, IDC_LOSS, IDC_PROFIT})
        form.texts[id] = "1";
    for (const int id : row.empty)
        form.texts[id] = "";
    CCalculatorCore core(form);
    int mode = -5;
    EXPECT_EQ(CoreProbe::FindMissingFigure(core, mode), row.found);
    EXPECT_EQ(mode, row.found ? row.mode : -5);
    EXPECT_TRUE(form.log.empty());
}

// Loss wins over profit when both are empty, but only with Stop Loss filled. Open, lots and
// leverage use the profit side unless Profit (for lots, Take Profit) is also empty, then the loss
// side. Open and lots empty together match no rule, nor does a form with nothing or everything
// empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, FindMissingFigureTest,
    testing::Values(
        FindRow{"nothing_empty", {}, false, 0}, FindRow{"loss", {IDC_LOSS}, true, MODE_LOSS},
        FindRow{"loss_before_profit", {IDC_LOSS, IDC_PROFIT}, true, MODE_LOSS},
        FindRow{"profit", {IDC_PROFIT}, true, MODE_PROFIT},
        FindRow{
            "profit_when_stop_loss_empty", {IDC_LOSS, IDC_STOPLOSS, IDC_PROFIT}, true, MODE_PROFIT},
        FindRow{"stop_loss", {IDC_STOPLOSS}, true, MODE_STOP_LOSS},
        FindRow{"take_profit", {IDC_TAKEPROFIT}, true, MODE_TAKE_PROFIT},
        FindRow{"open_by_profit_wins", {IDC_OPENPOS}, true, MODE_OPEN_BY_PROFIT},
        FindRow{"open_by_loss", {IDC_OPENPOS, IDC_PROFIT}, true, MODE_OPEN_BY_LOSS},
        FindRow{"lots_by_profit", {IDC_LOTS}, true, MODE_LOTS_BY_PROFIT},
        FindRow{"lots_by_loss", {IDC_LOTS, IDC_TAKEPROFIT}, true, MODE_LOTS_BY_LOSS},
        FindRow{"leverage_by_profit", {IDC_LEVERAGE}, true, MODE_LEVERAGE_BY_PROFIT},
        FindRow{"leverage_by_loss", {IDC_LEVERAGE, IDC_PROFIT}, true, MODE_LEVERAGE_BY_LOSS},
        FindRow{"open_and_lots_empty", {IDC_OPENPOS, IDC_LOTS}, false, 0},
        FindRow{"all_empty",
                {IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS, IDC_TAKEPROFIT, IDC_LOSS,
                 IDC_PROFIT},
                false,
                0}),
    qvtest::RowTag());

// Only strictly empty text counts as missing: a space in Stop Loss and "?" in Leverage count as
// filled, so the loss rule still applies.
TEST(FindMissingFigureFilled, SpaceAndQuestionMarkCountAsFilled)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_LOSS}));
    form.texts[IDC_STOPLOSS] = " ";
    form.texts[IDC_LEVERAGE] = "?";
    CCalculatorCore core(form);
    int mode = -5;
    ASSERT_TRUE(CoreProbe::FindMissingFigure(core, mode));
    EXPECT_EQ(mode, MODE_LOSS);
}

// Expected effects that reset every field's font to the given one, in the order the universal
// press applies them.
std::vector<std::string> FieldFonts(const std::string& font)
{
    std::vector<std::string> out;
    for (const int id :
         {IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_TAKEPROFIT, IDC_STOPLOSS, IDC_LOSS, IDC_PROFIT,
          IDC_COMMENTS, IDC_COEFFICIENT, IDC_COMMISSION, IDC_SWAP, IDC_DAYS, IDC_PIPS_COEFF,
          IDC_SIZE_OF_LOT, IDC_ONE_PIP, IDC_PROFIT_PIPS, IDC_LOSS_PIPS, IDC_PROFIT_LOSS})
        out.push_back("font " + std::to_string(id) + " " + font);
    return out;
}

// Joins two expected logs, a first.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fonts are reset once, then each found figure is marked with the result font and computed; the
// loss pass shows profit pips as "?", and the profit pass reuses loss pips 50, giving 100 / 50 as
// 2.000 : 1. The last mode becomes profit while the chosen mode stays universal.
TEST(ResultUniversal, LossThenProfitInOnePress)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_LOSS, IDC_PROFIT}));
    CCalculatorCore core(form);
    core.OnResult();
    const auto expected =
        Then(Then(FieldFonts("field"),
                  {Effect("font", IDC_LOSS, "result"), Effect("text", IDC_LOSS, "500.00"),
                   Effect("text", IDC_PROFIT_PIPS, "?"), Effect("text", IDC_LOSS_PIPS, "50.00"),
                   Effect("text", IDC_PROFIT_LOSS, "?"), Effect("text", IDC_ONE_PIP, "10.00")}),
             {Effect("font", IDC_PROFIT, "result"), Effect("text", IDC_PROFIT, "1000.00"),
              Effect("text", IDC_PROFIT_PIPS, "100.00"), Effect("text", IDC_LOSS_PIPS, "50.00"),
              Effect("text", IDC_PROFIT_LOSS, "2.000 : 1"), Effect("text", IDC_ONE_PIP, "10.00")});
    EXPECT_EQ(form.log, expected);
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_PROFIT);
    EXPECT_EQ(core.Mode(), MODE_UNIVERSAL);
}

// Profit is found first, and its result lets the stop loss rule apply on the next iteration: loss
// 500 puts the stop at 1.19500. Each of the two fields has its font reset and then marked.
TEST(ResultUniversal, ProfitThenStopLossInOnePress)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_STOPLOSS, IDC_PROFIT}));
    CCalculatorCore core(form);
    core.OnResult();
    EXPECT_EQ(form.Text(IDC_PROFIT), "1000.00");
    EXPECT_EQ(form.Text(IDC_STOPLOSS), "1.19500");
    EXPECT_EQ(form.Effects(Effect("font", IDC_PROFIT)),
              (std::vector<std::string>{Effect("font", IDC_PROFIT, "field"),
                                        Effect("font", IDC_PROFIT, "result")}));
    EXPECT_EQ(form.Effects(Effect("font", IDC_STOPLOSS)),
              (std::vector<std::string>{Effect("font", IDC_STOPLOSS, "field"),
                                        Effect("font", IDC_STOPLOSS, "result")}));
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_STOP_LOSS);
}

// With Open empty and Profit filled, the profit side puts the open at 1.20000 from take profit
// 1.21 and profit 1000.
TEST(ResultUniversal, OpenEmptyUsesTheProfitSide)
{
    FakeForm form;
    // Loss 300 would put the open price at 1.19800 by the loss side.
    SetTexts(form, With(Without(BaseTexts(), {IDC_OPENPOS}), {{IDC_LOSS, "300"}}));
    CCalculatorCore core(form);
    core.OnResult();
    EXPECT_EQ(form.Text(IDC_OPENPOS), "1.20000");
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_OPEN_BY_PROFIT);
}

// After the first press the last mode is profit; a second press with nothing empty recomputes it
// from the edited take profit, 0.02 above open, giving 2000.00 over 200 pips.
TEST(ResultUniversal, LaterPressWithNothingEmptyRecomputesTheLastFigure)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_PROFIT}));
    CCalculatorCore core(form);
    core.OnResult();
    ASSERT_EQ(form.Text(IDC_PROFIT), "1000.00");
    ASSERT_EQ(CoreProbe::LastMode(core), MODE_PROFIT);

    form.texts[IDC_TAKEPROFIT] = "1.2200";
    form.log.clear();
    core.OnResult();
    // The mark is left as it is: no font is set.
    // Stop loss and loss were never read: their derived figures stay "?".
    EXPECT_EQ(form.log, (std::vector<std::string>{Effect("text", IDC_PROFIT, "2000.00"),
                                                  Effect("text", IDC_PROFIT_PIPS, "200.00"),
                                                  Effect("text", IDC_LOSS_PIPS, "?"),
                                                  Effect("text", IDC_PROFIT_LOSS, "?"),
                                                  Effect("text", IDC_ONE_PIP, "10.00")}));
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_PROFIT);
}

// Switching mode buttons away and back keeps the last mode, so with nothing empty the press
// recomputes stop loss from the new loss 1000, giving 1.19000.
TEST(ResultUniversal, LastModeSurvivesModeButtonsAndRecomputesStopLoss)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_STOPLOSS}));
    CCalculatorCore core(form);
    core.OnResult();
    ASSERT_EQ(form.Text(IDC_STOPLOSS), "1.19500");
    core.OnModeButton(IDC_MODE_PROFIT);
    core.OnModeButton(IDC_MODE_UNIVERSAL);
    form.texts[IDC_LOSS] = "1000";
    core.OnResult();
    EXPECT_EQ(form.Text(IDC_STOPLOSS), "1.19000");
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_STOP_LOSS);
}

TEST(ResultUniversal, RecomputeFailsOnTheFirstEmptyFieldItReads)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_PROFIT}));
    CCalculatorCore core(form);
    core.OnResult();
    ASSERT_EQ(CoreProbe::LastMode(core), MODE_PROFIT);

    // Empties the texts whose ids lie from IDC_STOPLOSS to IDC_PROFIT by value; the expected log
    // shows Leverage as the first read field to fail.
    for (auto& [id, text] : form.texts)
        if (id >= IDC_STOPLOSS && id <= IDC_PROFIT)
            text.clear();
    form.log.clear();
    core.OnResult();
    EXPECT_EQ(form.log, (std::vector<std::string>{
                            Effect("text", IDC_LEVERAGE, "?"), Effect("focus", IDC_LEVERAGE),
                            Effect("sel", IDC_LEVERAGE, "0 -1"), Effect("scroll", IDC_LEVERAGE)}));
}

// The "?" leverage counts as filled, so profit is found and marked, then reading leverage fails:
// profit stays empty and the last mode stays none.
TEST(ResultUniversal, QuestionMarkCountsAsFilledThenFails)
{
    FakeForm form;
    SetTexts(form, Without(BaseTexts(), {IDC_PROFIT}));
    form.texts[IDC_LEVERAGE] = "?";
    CCalculatorCore core(form);
    core.OnResult();
    EXPECT_EQ(form.log,
              Then(Then(FieldFonts("field"), {Effect("font", IDC_PROFIT, "result")}),
                   {Effect("text", IDC_LEVERAGE, "?"), Effect("focus", IDC_LEVERAGE),
                    Effect("sel", IDC_LEVERAGE, "0 -1"), Effect("scroll", IDC_LEVERAGE)}));
    EXPECT_EQ(form.Text(IDC_PROFIT), "");
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_NONE);
}

// Loss is computed in the first iteration; the profit pass meets a take profit below open and
// shows a message box, yet the loss text and last mode loss remain.
TEST(ResultUniversal, FailureKeepsTheFiguresOfEarlierIterations)
{
    FakeForm form;
    // Loss is computed; the profit then meets a take profit below the open.
    SetTexts(form, With(Without(BaseTexts(), {IDC_LOSS, IDC_PROFIT}), {{IDC_TAKEPROFIT, "1.19"}}));
    CCalculatorCore core(form);
    core.OnResult();
    EXPECT_EQ(form.Text(IDC_LOSS), "500.00");
    EXPECT_EQ(form.Text(IDC_PROFIT), "");
    EXPECT_EQ(form.Effects("box"),
              std::vector<std::string>{"box BUY Error|Take Profit must be bigger then Current "
                                       "Position"});
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_LOSS);
}

struct NothingRow {
    const char* tag;
    // The whole form setup for a press that must do nothing.
    FieldTexts texts;
};

class ResultUniversalNothingTest : public testing::TestWithParam<NothingRow> {};

// With no rule and no earlier figure not even the fonts are reset, and the last mode stays none.
TEST_P(ResultUniversalNothingTest, WithoutRuleOrEarlierFigureDoesNothing)
{
    FakeForm form;
    SetTexts(form, GetParam().texts);
    CCalculatorCore core(form);
    core.OnResult();
    EXPECT_TRUE(form.log.empty());
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_NONE);
}

// All filled matches no rule and, on a new core, has no last figure to recompute.
INSTANTIATE_TEST_SUITE_P(
    Rows, ResultUniversalNothingTest,
    testing::Values(NothingRow{"all_empty",
                               Without(BaseTexts(),
                                       {IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS,
                                        IDC_TAKEPROFIT, IDC_LOSS, IDC_PROFIT})},
                    NothingRow{"all_filled", BaseTexts()},
                    NothingRow{"no_rule", Without(BaseTexts(), {IDC_OPENPOS, IDC_LOTS})}),
    qvtest::RowTag());

} // namespace
} // namespace calc::test
