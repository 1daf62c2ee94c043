// Field states per mode, the mode buttons with the Version calculate box,
// the Buy/Sell toggle and the start values.
#include "RowTag.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace calc::test {
namespace {

// States of Leverage, Lots, Open Pos, Stop Loss, Take Profit, Loss and
// Profit: E editable, R read-only and enabled, D disabled (and editable).
std::string States(const FakeForm& form)
{
    // One letter per field in the order listed; '?' marks a disabled field that is also read-only,
    // which no expected string contains.
    std::string out;
    for (const int id : {IDC_LEVERAGE, IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS, IDC_TAKEPROFIT,
                         IDC_LOSS, IDC_PROFIT}) {
        // at() throws for a field the core never gave a state, so a mode that skips a field fails
        // the test instead of reading a default.
        const bool en = form.enabled.at(id);
        const bool ro = form.readOnly.at(id);
        out += !en ? (ro ? '?' : 'D') : (ro ? 'R' : 'E');
    }
    return out;
}

// A form whose seven fields start in the opposite of the universal states.
FakeForm Messed()
{
    // Every field starts disabled and read-only with text "t<id>", so any state the core leaves
    // unset shows as '?' and any text it touches shows as a change.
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
    // A copy taken before the core runs, for comparing the texts afterwards.
    const FakeForm before = form;
    CCalculatorCore core(form);
    CoreProbe::SetFieldStates(core, row.mode);
    EXPECT_EQ(States(form), row.states);
    EXPECT_EQ(form.texts, before.texts);
    // Setting the states must not write any text at all, not even the text a field already holds.
    EXPECT_TRUE(form.Effects("text").empty());
}

// Universal and the unknown mode 11 leave all seven fields editable. Every other mode makes its
// result field read-only and disables the side it does not use: profit-side modes disable Stop
// Loss and Loss, loss-side modes disable Take Profit and Profit. For example, mode 1 gives
// "REEDEDE": Leverage read-only, Stop Loss and Loss disabled.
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
    qvtest::RowTag());

// A mode entered after another keeps nothing of the states the earlier one set.
struct TransitionRow {
    const char* tag;
    int from;
    int to;
    std::string states;
};

class ModeTransitionTest : public testing::TestWithParam<TransitionRow> {};

TEST_P(ModeTransitionTest, LeavesOnlyTheStatesOfTheNewMode)
{
    const TransitionRow& row = GetParam();
    FakeForm form;
    CCalculatorCore core(form);
    // Two modes entered one after the other on one form: every field the second mode leaves
    // editable must be reset, not left as the first mode set it.
    CoreProbe::EnterMode(core, row.from);
    CoreProbe::EnterMode(core, row.to);
    EXPECT_EQ(States(form), row.states);
    EXPECT_EQ(core.Mode(), row.to);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ModeTransitionTest,
    testing::Values(TransitionRow{"stop_loss_to_take_profit", 5, 6, "EEEDRDE"},
                    TransitionRow{"take_profit_to_stop_loss", 6, 5, "EEERDED"},
                    TransitionRow{"leverage_loss_to_lots_profit", 2, 7, "EREDEDE"},
                    TransitionRow{"lots_loss_to_leverage_profit", 8, 1, "REEDEDE"},
                    TransitionRow{"loss_to_universal", 9, 0, "EEEEEEE"},
                    TransitionRow{"profit_to_open_by_loss", 10, 4, "EEREDED"},
                    TransitionRow{"open_by_profit_to_none", 3, 11, "EEEEEEE"}),
    qvtest::RowTag());

// Which modes each radio button enters.
struct ButtonModesRow {
    const char* tag;
    int button;
    int profitMode;
    int lossMode;
};

class ModeButtonOfTest : public testing::TestWithParam<ButtonModesRow> {};

TEST_P(ModeButtonOfTest, NamesTheModesOfTheButton)
{
    const ButtonModesRow& row = GetParam();
    // Buttons with two versions are those whose profit and loss modes differ: Leverage (1, 2),
    // Open (3, 4) and Lots (7, 8).
    const ModeButton b = ModeButtonOf(row.button);
    EXPECT_EQ(b.profitMode, row.profitMode);
    EXPECT_EQ(b.lossMode, row.lossMode);
    // IDC_RESULT is no mode button, yet ModeButtonOf still gives it mode 11 on both sides, so it
    // reports no versions.
    EXPECT_EQ(b.HasVersions(), row.profitMode != row.lossMode);
}

INSTANTIATE_TEST_SUITE_P(Rows, ModeButtonOfTest,
                         testing::Values(ButtonModesRow{"universal", IDC_MODE_UNIVERSAL, 0, 0},
                                         ButtonModesRow{"leverage", IDC_MODE_LEVERAGE, 1, 2},
                                         ButtonModesRow{"open", IDC_MODE_OPENPOS, 3, 4},
                                         ButtonModesRow{"stop_loss", IDC_MODE_STOPLOSS, 5, 5},
                                         ButtonModesRow{"take_profit", IDC_MODE_TAKEPROFIT, 6, 6},
                                         ButtonModesRow{"lots", IDC_MODE_LOTS, 7, 8},
                                         ButtonModesRow{"loss", IDC_MODE_LOSS, 9, 9},
                                         ButtonModesRow{"profit", IDC_MODE_PROFIT, 10, 10},
                                         ButtonModesRow{"result_is_no_mode_button", IDC_RESULT, 11,
                                                        11}),
                         qvtest::RowTag());

TEST(ModeButtonOther, IdThatIsNoModeButtonDoesNothing)
{
    FakeForm form;
    CCalculatorCore core(form);
    // A real mode button first, so the mode is not the start value and any change made by the next
    // call would show.
    core.OnModeButton(IDC_MODE_LOSS);
    form.log.clear();
    // Buy is not a mode button: the mode stays Loss and the cleared log stays empty.
    core.OnModeButton(IDC_BUY);
    EXPECT_EQ(core.Mode(), MODE_LOSS);
    EXPECT_TRUE(form.log.empty());
}

// --- Mode buttons ----------------------------------------------------------------

using Handler = void (CCalculatorCore::*)();

struct ButtonRow {
    const char* tag;
    int button;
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
    // The form starts messed and keeps a copy, so the texts can be checked and every state has to
    // be set by the button press.
    FakeForm form = Messed();
    const FakeForm before = form;
    form.versionAnswers.assign(row.answers.begin(), row.answers.end());
    CCalculatorCore core(form);
    CoreProbe::EnterMode(core, row.modeBefore);
    // The form is reset after EnterMode, so the log, states and queued answers hold only what
    // OnModeButton does.
    form = Messed();
    form.versionAnswers.assign(row.answers.begin(), row.answers.end());
    // g_nVersionChoice is global and outlives each test; -1 is set here so a row can see that the
    // press left it alone.
    g_nVersionChoice = -1;

    core.OnModeButton(row.button);

    EXPECT_EQ(core.Mode(), row.mode);
    // The Version calculate box is asked once for each queued answer, and not at all for buttons
    // without versions.
    EXPECT_EQ(form.versionAsked, static_cast<int>(row.answers.size()));
    EXPECT_EQ(g_nVersionChoice, row.versionChoice);
    EXPECT_EQ(States(form), row.states);
    EXPECT_EQ(form.texts, before.texts);
    // Every field first gets the field font, then the result field its own.
    std::vector<std::string> fonts = form.Effects("font");
    // 18 resets, plus one entry when a result field gets the result font.
    ASSERT_EQ(fonts.size(), row.resultFont ? 19u : 18u);
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_NE(fonts[i].find(" field"), std::string::npos) << fonts[i];
    if (row.resultFont) {
        EXPECT_EQ(fonts[18], "font " + std::to_string(row.resultFont) + " result");
    }
    // The fonts come after the field states.
    EXPECT_EQ(form.log.back(), fonts.back());
}

// For a button with versions, answer 0 picks the profit mode and 1 the loss mode. Answer 2 keeps
// the mode held before, yet its states and result font are applied again, as in
// open_no_choice_keeps_mode with mode 9. An unknown answer such as 7 is stored as 2 and acts the
// same. Pressing the button of the current mode sets everything again.
INSTANTIATE_TEST_SUITE_P(
    Rows, ModeButtonTest,
    testing::Values(
        ButtonRow{"universal", IDC_MODE_UNIVERSAL, 9, {}, 0, -1, "EEEEEEE", 0},
        ButtonRow{"stop_loss", IDC_MODE_STOPLOSS, 0, {}, 5, -1, "EEERDED", IDC_STOPLOSS},
        ButtonRow{"stop_loss_again", IDC_MODE_STOPLOSS, 5, {}, 5, -1, "EEERDED", IDC_STOPLOSS},
        ButtonRow{"take_profit", IDC_MODE_TAKEPROFIT, 0, {}, 6, -1, "EEEDRDE", IDC_TAKEPROFIT},
        ButtonRow{"loss", IDC_MODE_LOSS, 0, {}, 9, -1, "EEEEDRD", IDC_LOSS},
        ButtonRow{"profit", IDC_MODE_PROFIT, 0, {}, 10, -1, "EEEDEDR", IDC_PROFIT},
        ButtonRow{
            "leverage_profit_version", IDC_MODE_LEVERAGE, 0, {0}, 1, 0, "REEDEDE", IDC_LEVERAGE},
        ButtonRow{
            "leverage_loss_version", IDC_MODE_LEVERAGE, 0, {1}, 2, 1, "REEEDED", IDC_LEVERAGE},
        ButtonRow{"open_profit_version", IDC_MODE_OPENPOS, 0, {0}, 3, 0, "EERDEDE", IDC_OPENPOS},
        ButtonRow{"open_loss_version", IDC_MODE_OPENPOS, 0, {1}, 4, 1, "EEREDED", IDC_OPENPOS},
        ButtonRow{"open_no_choice_keeps_mode", IDC_MODE_OPENPOS, 9, {2}, 9, 2, "EEEEDRD", IDC_LOSS},
        ButtonRow{"open_no_choice_from_universal", IDC_MODE_OPENPOS, 0, {2}, 0, 2, "EEEEEEE", 0},
        ButtonRow{"lots_profit_version", IDC_MODE_LOTS, 0, {0}, 7, 0, "EREDEDE", IDC_LOTS},
        ButtonRow{"lots_loss_version", IDC_MODE_LOTS, 0, {1}, 8, 1, "EREEDED", IDC_LOTS},
        ButtonRow{
            "unknown_answer_is_no_choice", IDC_MODE_LOTS, 5, {7}, 5, 2, "EEERDED", IDC_STOPLOSS}),
    qvtest::RowTag());

// The box is asked again on every press, even when the mode already has a version, and the latest
// answer sets both the mode and g_nVersionChoice.
TEST(ModeButtonSequence, LotsTwiceAsksTwiceAndTheSecondAnswerDecides)
{
    FakeForm form;
    form.versionAnswers = {0, 1};
    CCalculatorCore core(form);
    core.OnModeButton(IDC_MODE_LOTS);
    EXPECT_EQ(core.Mode(), MODE_LOTS_BY_PROFIT);
    core.OnModeButton(IDC_MODE_LOTS);
    EXPECT_EQ(core.Mode(), MODE_LOTS_BY_LOSS);
    EXPECT_EQ(form.versionAsked, 2);
    EXPECT_EQ(g_nVersionChoice, VERSION_LOSS);
}

TEST(ModeButtonSequence, UniversalAfterLossMakesLossEditableAndKeepsItsText)
{
    FakeForm form;
    SetTexts(form, BaseTexts());
    CCalculatorCore core(form);
    core.OnModeButton(IDC_MODE_LOSS);
    // The loss figure is computed first, so the Loss field holds a result text before the mode
    // changes.
    core.OnResult();
    ASSERT_EQ(form.Text(IDC_LOSS), "500.00");
    // Pressing Loss again re-applies its states; the ASSERTs stop here if the setup did not give
    // the expected start.
    core.OnModeButton(IDC_MODE_LOSS);
    ASSERT_EQ(States(form), "EEEEDRD");
    core.OnModeButton(IDC_MODE_UNIVERSAL);
    EXPECT_EQ(core.Mode(), MODE_UNIVERSAL);
    // Leaving Loss mode makes the read-only Loss field editable, keeps its computed text and gives
    // it the field font.
    EXPECT_EQ(States(form), "EEEEEEE");
    EXPECT_EQ(form.Text(IDC_LOSS), "500.00");
    EXPECT_EQ(form.fonts.at(IDC_LOSS), FieldFont::Field);
}

// --- Direction toggle ---------------------------------------------------------------

struct ToggleRow {
    const char* tag;
    // Handlers called in order on one core.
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
    // Calls the member function through the pointer on this core.
    for (const Handler click : row.clicks)
        (core.*click)();
    EXPECT_EQ(core.IsBuy(), row.buy);
    EXPECT_EQ(form.log, row.effects);
}

// Each click reverses the direction, so OnBuy while buying switches to sell just as OnSell does.
// Every click reports both flags, "direction 0 1" after switching to sell, and the start state
// reports nothing.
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
    qvtest::RowTag());

TEST(InitState, SetsTheStartValuesWithoutTouchingTheForm)
{
    FakeForm form;
    CCalculatorCore core(form);
    // Every held value is first set to something InitState should not leave, so each check below
    // can see a reset.
    CoreProbe::SetMarkers(core, true, true);
    TradeFigures f;
    f.m_nSizeOfLot = f.m_nPipsCoeff = 5;
    f.m_dLeverage = f.m_dLots = f.m_dOpenPos = f.m_dStopLoss = 2.0;
    f.m_dTakeProfit = f.m_dLoss = f.m_dProfit = 2.0;
    CoreProbe::SetFigures(core, f);
    // Both values differ from what InitState is expected to leave, MODE_UNIVERSAL and MODE_NONE.
    CoreProbe::SetMode(core, 7, 3);
    core.InitState();
    EXPECT_FALSE(CoreProbe::PercentMarked(core));
    EXPECT_FALSE(CoreProbe::InverseMarked(core));
    const TradeFigures& held = CoreProbe::Figures(core);
    EXPECT_EQ(held.m_nSizeOfLot, 1000);
    EXPECT_EQ(held.m_nPipsCoeff, 10000);
    EXPECT_EQ(core.Mode(), MODE_UNIVERSAL);
    EXPECT_EQ(CoreProbe::LastMode(core), MODE_NONE);
    for (const double v : {held.m_dLeverage, held.m_dLots, held.m_dOpenPos, held.m_dStopLoss,
                           held.m_dTakeProfit, held.m_dLoss, held.m_dProfit})
        EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(core.IsBuy());
    // InitState only resets values held in the core and writes nothing to the form.
    EXPECT_TRUE(form.log.empty());
}

} // namespace
} // namespace calc::test
