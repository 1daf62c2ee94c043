// Field states per mode, the mode buttons with the Version calculate box,
// the Buy/Sell toggle and the start values.
#include "FakeForm.h"

#include <gtest/gtest.h>

namespace calc::test {
namespace {

// States of 1016, 1018, 1015, 1014, 1017, 1019, 1020: E editable, R read-only
// and enabled, D disabled (and editable).
std::string States(const FakeForm& form)
{
    std::string out;
    for (const int id : {IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS, IDC_TAKEPROFIT,
                         IDC_LOSS, IDC_PROFIT}) {
        const bool en = form.enabled.at(id);
        const bool ro = form.readOnly.at(id);
        out += !en ? (ro ? '?' : 'D') : (ro ? 'R' : 'E');
    }
    return out;
}

// A form whose seven fields start in the opposite of the universal states.
FakeForm Messed()
{
    FakeForm form;
    for (const int id : {IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS, IDC_TAKEPROFIT,
                         IDC_LOSS, IDC_PROFIT}) {
        form.enabled[id] = false;
        form.readOnly[id] = true;
        form.texts[id] = "t" + std::to_string(id);
    }
    return form;
}

struct StateRow {
    const char* tag;
    int mode;
    std::string states;
};

class SetFieldStatesTest : public testing::TestWithParam<StateRow> {};

TEST_P(SetFieldStatesTest, AppliesTheTableAndKeepsTexts)
{
    const StateRow& row = GetParam();
    FakeForm form = Messed();
    const FakeForm before = form;
    CCalculatorCore core(form);
    core.SetFieldStates(row.mode);
    EXPECT_EQ(States(form), row.states);
    EXPECT_EQ(form.texts, before.texts);
    EXPECT_TRUE(form.Effects("text").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SetFieldStatesTest,
    testing::Values(StateRow{"universal", 0, "EEEEEEE"},
                    StateRow{"leverage_by_profit", 1, "REEDEDE"},
                    StateRow{"leverage_by_loss", 2, "REEEDED"},
                    StateRow{"open_by_profit", 3, "EERDEDE"},
                    StateRow{"open_by_loss", 4, "EEREDED"}, StateRow{"stop_loss", 5, "EEERDED"},
                    StateRow{"take_profit", 6, "EEEDRDE"}, StateRow{"lots_by_profit", 7, "EREDEDE"},
                    StateRow{"lots_by_loss", 8, "EREEDED"}, StateRow{"loss", 9, "EEEEDRD"},
                    StateRow{"profit", 10, "EEEDEDR"}, StateRow{"none", 11, "EEEEEEE"}),
    TagName());

TEST(SetFieldStatesOrder, EnablesEveryFieldBeforeMarkingTheMode)
{
    FakeForm form;
    CCalculatorCore core(form);
    core.SetFieldStates(MODE_STOP_LOSS);
    EXPECT_EQ(form.log, (std::vector<std::string>{
                            "enable 1014 1", "readonly 1014 0", "enable 1015 1", "readonly 1015 0",
                            "enable 1016 1", "readonly 1016 0", "enable 1017 1", "readonly 1017 0",
                            "enable 1018 1", "readonly 1018 0", "enable 1019 1", "readonly 1019 0",
                            "enable 1020 1", "readonly 1020 0", "readonly 1014 1", "enable 1017 0",
                            "enable 1020 0"}));
}

// --- Mode buttons ----------------------------------------------------------------

using Handler = void (CCalculatorCore::*)();

struct ButtonRow {
    const char* tag;
    Handler handler;
    int modeBefore;
    std::vector<int> answers; // the Version calculate box's answers, in order
    int mode;
    int versionChoice; // g_nVersionChoice afterwards (-1: untouched)
    std::string states;
    int resultFont; // field given the result font, 0 for none
};

class ModeButtonTest : public testing::TestWithParam<ButtonRow> {};

TEST_P(ModeButtonTest, SetsModeStatesAndFonts)
{
    const ButtonRow& row = GetParam();
    FakeForm form = Messed();
    const FakeForm before = form;
    form.versionAnswers.assign(row.answers.begin(), row.answers.end());
    CCalculatorCore core(form);
    core.m_nMode = row.modeBefore;
    g_nVersionChoice = -1;

    (core.*row.handler)();

    EXPECT_EQ(core.m_nMode, row.mode);
    EXPECT_EQ(form.versionAsked, static_cast<int>(row.answers.size()));
    EXPECT_EQ(g_nVersionChoice, row.versionChoice);
    EXPECT_EQ(States(form), row.states);
    EXPECT_EQ(form.texts, before.texts);
    // Every field first gets the field font, then the result field its own.
    std::vector<std::string> fonts = form.Effects("font");
    ASSERT_EQ(fonts.size(), row.resultFont ? 19u : 18u);
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_NE(fonts[i].find(" field"), std::string::npos) << fonts[i];
    if (row.resultFont) {
        EXPECT_EQ(fonts[18], "font " + std::to_string(row.resultFont) + " result");
    }
    // The fonts come after the field states.
    EXPECT_EQ(form.log.back(), fonts.back());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ModeButtonTest,
    testing::Values(
        ButtonRow{"universal", &CCalculatorCore::OnUniversalMode, 9, {}, 0, -1, "EEEEEEE", 0},
        ButtonRow{"stop_loss", &CCalculatorCore::OnStopLoss, 0, {}, 5, -1, "EEERDED", 1014},
        ButtonRow{"stop_loss_again", &CCalculatorCore::OnStopLoss, 5, {}, 5, -1, "EEERDED", 1014},
        ButtonRow{"take_profit", &CCalculatorCore::OnTakeProfit, 0, {}, 6, -1, "EEEDRDE", 1017},
        ButtonRow{"loss", &CCalculatorCore::OnLoss, 0, {}, 9, -1, "EEEEDRD", 1019},
        ButtonRow{"profit", &CCalculatorCore::OnProfit, 0, {}, 10, -1, "EEEDEDR", 1020},
        ButtonRow{
            "leverage_profit_version", &CCalculatorCore::OnLeverage, 0, {0}, 1, 0, "REEDEDE", 1016},
        ButtonRow{
            "leverage_loss_version", &CCalculatorCore::OnLeverage, 0, {1}, 2, 1, "REEEDED", 1016},
        ButtonRow{
            "open_profit_version", &CCalculatorCore::OnOpenPos, 0, {0}, 3, 0, "EERDEDE", 1015},
        ButtonRow{"open_loss_version", &CCalculatorCore::OnOpenPos, 0, {1}, 4, 1, "EEREDED", 1015},
        ButtonRow{"open_no_choice_keeps_mode",
                  &CCalculatorCore::OnOpenPos,
                  9,
                  {2},
                  9,
                  2,
                  "EEEEDRD",
                  1019},
        ButtonRow{"open_no_choice_from_universal",
                  &CCalculatorCore::OnOpenPos,
                  0,
                  {2},
                  0,
                  2,
                  "EEEEEEE",
                  0},
        ButtonRow{"lots_profit_version", &CCalculatorCore::OnLots, 0, {0}, 7, 0, "EREDEDE", 1018},
        ButtonRow{"lots_loss_version", &CCalculatorCore::OnLots, 0, {1}, 8, 1, "EREEDED", 1018},
        ButtonRow{"unknown_answer_is_no_choice",
                  &CCalculatorCore::OnLots,
                  5,
                  {7},
                  5,
                  2,
                  "EEERDED",
                  1014}),
    TagName());

TEST(ModeButtonSequence, LotsTwiceAsksTwiceAndTheSecondAnswerDecides)
{
    FakeForm form;
    form.versionAnswers = {0, 1};
    CCalculatorCore core(form);
    core.OnLots();
    EXPECT_EQ(core.m_nMode, MODE_LOTS_BY_PROFIT);
    core.OnLots();
    EXPECT_EQ(core.m_nMode, MODE_LOTS_BY_LOSS);
    EXPECT_EQ(form.versionAsked, 2);
    EXPECT_EQ(g_nVersionChoice, VERSION_LOSS);
}

TEST(ModeButtonSequence, UniversalAfterLossMakesLossEditableAndKeepsItsText)
{
    FakeForm form;
    SetTexts(form, BaseTexts());
    CCalculatorCore core(form);
    core.m_nMode = MODE_LOSS;
    core.OnResult();
    ASSERT_EQ(form.Text(IDC_LOSS), "500.00");
    core.OnLoss();
    ASSERT_EQ(States(form), "EEEEDRD");
    core.OnUniversalMode();
    EXPECT_EQ(core.m_nMode, MODE_UNIVERSAL);
    EXPECT_EQ(States(form), "EEEEEEE");
    EXPECT_EQ(form.Text(IDC_LOSS), "500.00");
    EXPECT_EQ(form.fonts.at(IDC_LOSS), FieldFont::Field);
}

// --- Direction toggle ---------------------------------------------------------------

struct ToggleRow {
    const char* tag;
    std::vector<Handler> clicks;
    bool buy;
    std::vector<std::string> effects;
};

class DirectionToggleTest : public testing::TestWithParam<ToggleRow> {};

TEST_P(DirectionToggleTest, EveryClickReversesTheDirection)
{
    const ToggleRow& row = GetParam();
    FakeForm form;
    CCalculatorCore core(form);
    for (const Handler click : row.clicks)
        (core.*click)();
    EXPECT_EQ(core.m_bBuy, row.buy);
    EXPECT_EQ(core.m_nBuy, row.buy ? 1 : 0);
    EXPECT_EQ(core.m_nSell, row.buy ? 0 : 1);
    EXPECT_EQ(form.log, row.effects);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DirectionToggleTest,
    testing::Values(
        ToggleRow{"start_is_buy", {}, true, {}},
        ToggleRow{"sell_while_buy", {&CCalculatorCore::OnSell}, false, {"direction 0 1"}},
        ToggleRow{"sell_twice_back_to_buy",
                  {&CCalculatorCore::OnSell, &CCalculatorCore::OnSell},
                  true,
                  {"direction 0 1", "direction 1 0"}},
        ToggleRow{"buy_while_buy_reverses", {&CCalculatorCore::OnBuy}, false, {"direction 0 1"}},
        ToggleRow{"sell_then_buy",
                  {&CCalculatorCore::OnSell, &CCalculatorCore::OnBuy},
                  true,
                  {"direction 0 1", "direction 1 0"}}),
    TagName());

TEST(InitState, SetsTheStartValuesWithoutTouchingTheForm)
{
    FakeForm form;
    CCalculatorCore core(form);
    core.m_bPercent = core.m_bInverse = true;
    core.m_nSizeOfLot = core.m_nPipsCoeff = 5;
    core.m_nMode = 7;
    core.m_nLastMode = 3;
    core.m_dLeverage = core.m_dLots = core.m_dOpenPos = core.m_dStopLoss = 2.0;
    core.m_dTakeProfit = core.m_dLoss = core.m_dProfit = 2.0;
    core.InitState();
    EXPECT_FALSE(core.m_bPercent);
    EXPECT_FALSE(core.m_bInverse);
    EXPECT_EQ(core.m_nSizeOfLot, 1000);
    EXPECT_EQ(core.m_nPipsCoeff, 10000);
    EXPECT_EQ(core.m_nMode, MODE_UNIVERSAL);
    EXPECT_EQ(core.m_nLastMode, MODE_NONE);
    for (const double f : {core.m_dLeverage, core.m_dLots, core.m_dOpenPos, core.m_dStopLoss,
                           core.m_dTakeProfit, core.m_dLoss, core.m_dProfit})
        EXPECT_EQ(f, 0.0);
    EXPECT_TRUE(core.m_bBuy);
    EXPECT_EQ(core.m_nBuy, 1);
    EXPECT_EQ(core.m_nSell, 0);
    EXPECT_TRUE(form.log.empty());
}

} // namespace
} // namespace calc::test
