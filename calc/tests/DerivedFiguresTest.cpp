// ShowDerivedFigures and MarkResultField.
#include "RowTag.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace calc::test {
namespace {

// One table row: the mode already held, the mode passed to ShowDerivedFigures, the figures
// installed in the core, and the four texts expected for profit pips, loss pips, the profit to
// loss ratio and one pip, where "?" means that figure is not shown.
struct DerivedRow {
    const char* tag;
    int currentMode; // m_nMode
    int mode;        // the mode just computed
    double open, stopLoss, takeProfit, loss, profit;
    int pipsCoeff;
    std::string profitPips, lossPips, ratio, onePip;
};

// The row tags name the case being checked; the numbers in each row are what that case rests on.
class ShowDerivedFiguresTest : public testing::TestWithParam<DerivedRow> {};

TEST_P(ShowDerivedFiguresTest, WritesTheFourOutputsInOrder)
{
    const DerivedRow& row = GetParam();
    FakeForm form;
    CCalculatorCore core(form);
    // The held mode matters apart from the mode passed: with m_nMode 0 both pip sides and the
    // ratio are written whatever mode was just computed, as universal_decides_not_mode_found shows
    // with mode 9.
    CoreProbe::SetMode(core, row.currentMode);
    TradeFigures f;
    f.m_dOpenPos = row.open;
    f.m_dStopLoss = row.stopLoss;
    f.m_dTakeProfit = row.takeProfit;
    f.m_dLoss = row.loss;
    f.m_dProfit = row.profit;
    f.m_nPipsCoeff = row.pipsCoeff;
    // Figures are installed directly, so no field text is parsed and the log holds only what
    // ShowDerivedFigures writes.
    CoreProbe::SetFigures(core, f);

    CoreProbe::ShowDerivedFigures(core, row.mode);

    // The four writes always come in this order and every field is written, with "?" standing in
    // for a figure not shown.
    EXPECT_EQ(form.log, (std::vector<std::string>{Effect("text", IDC_PROFIT_PIPS, row.profitPips),
                                                  Effect("text", IDC_LOSS_PIPS, row.lossPips),
                                                  Effect("text", IDC_PROFIT_LOSS, row.ratio),
                                                  Effect("text", IDC_ONE_PIP, row.onePip)}));
}

// Used by infinite_open to give Open Pos a value that is not finite.
const double kInf = std::numeric_limits<double>::infinity();

// Worked numbers for the base row: profit pips (1.21 - 1.2) * 10000 = 100.00, loss pips (1.2 -
// 1.195) * 10000 = 50.00, ratio 1000 / 500 = "2.000 : 1", one pip 1000 / 100 = 10.00; in loss mode
// one pip is 570 / 50 = 11.40. A single mode writes only its own side and never a ratio. With
// m_nMode 3 and mode 4 only the loss side is written. When profit pips are 0 one pip is "?" in
// profit mode, while universal takes it from the loss side instead (500 / 50). A zero Open Pos or
// Take Profit hides the pips it feeds but not the ratio, which needs only money: a loss of 0 or an
// overflowing 1e300 / 1e-300 gives "?". A zero pips coefficient gives 0.00 pips and no one pip.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShowDerivedFiguresTest,
    testing::Values(DerivedRow{"profit_mode", 10, 10, 1.2, 1.195, 1.21, 500, 1000, 10000, "100.00",
                               "?", "?", "10.00"},
                    DerivedRow{"loss_mode", 9, 9, 1.2, 1.195, 1.21, 570, 1000, 10000, "?", "50.00",
                               "?", "11.40"},
                    DerivedRow{"universal_both_sides", 0, 10, 1.2, 1.195, 1.21, 500, 1000, 10000,
                               "100.00", "50.00", "2.000 : 1", "10.00"},
                    DerivedRow{"universal_decides_not_mode_found", 0, 9, 1.2, 1.195, 1.21, 500,
                               1000, 10000, "100.00", "50.00", "2.000 : 1", "10.00"},
                    DerivedRow{"single_mode_never_ratio", 5, 5, 1.2, 1.195, 1.21, 500, 1000, 10000,
                               "?", "50.00", "?", "10.00"},
                    DerivedRow{"profit_side_modes", 1, 1, 1.2, 1.195, 1.21, 500, 1000, 10000,
                               "100.00", "?", "?", "10.00"},
                    DerivedRow{"mode_found_ignored_when_single", 3, 4, 1.2, 1.195, 1.21, 500, 1000,
                               10000, "?", "50.00", "?", "10.00"},
                    DerivedRow{"take_profit_on_open", 10, 10, 1.2, 1.195, 1.2, 500, 0, 10000,
                               "0.00", "?", "?", "?"},
                    DerivedRow{"take_profit_on_open_universal_falls_back", 0, 10, 1.2, 1.195, 1.2,
                               500, 0, 10000, "0.00", "50.00", "?", "10.00"},
                    DerivedRow{"open_zero", 0, 10, 0.0, 1.195, 1.21, 500, 1000, 10000, "?", "?",
                               "2.000 : 1", "?"},
                    DerivedRow{"take_profit_zero", 0, 10, 1.2, 1.195, 0.0, 500, 1000, 10000, "?",
                               "50.00", "2.000 : 1", "10.00"},
                    DerivedRow{"negative_profit", 10, 10, 1.2, 1.195, 1.21, 500, -1000, 10000,
                               "100.00", "?", "?", "-10.00"},
                    DerivedRow{"loss_zero_no_ratio", 0, 10, 1.2, 1.195, 1.21, 0, 1000, 10000,
                               "100.00", "50.00", "?", "10.00"},
                    DerivedRow{"ratio_overflow", 0, 10, 0.0, 1.195, 1.21, 1e-300, 1e300, 10000, "?",
                               "?", "?", "?"},
                    DerivedRow{"infinite_open", 0, 5, kInf, 1.195, 1.21, 500, 1000, 10000, "?", "?",
                               "2.000 : 1", "0.00"},
                    DerivedRow{"pips_coeff_zero", 0, 10, 1.2, 1.195, 1.21, 500, 1000, 0, "0.00",
                               "0.00", "2.000 : 1", "?"}),
    qvtest::RowTag());

// --- MarkResultField -----------------------------------------------------------

const std::vector<int> kEighteen = {IDC_LEVERAGE,    IDC_LOTS,        IDC_OPENPOS, IDC_TAKEPROFIT,
                                    IDC_STOPLOSS,    IDC_LOSS,        IDC_PROFIT,  IDC_COMMENTS,
                                    IDC_COEFFICIENT, IDC_COMMISSION,  IDC_SWAP,    IDC_DAYS,
                                    IDC_PIPS_COEFF,  IDC_SIZE_OF_LOT, IDC_ONE_PIP, IDC_PROFIT_PIPS,
                                    IDC_LOSS_PIPS,   IDC_PROFIT_LOSS};

// The 18 font entries in the order kEighteen lists them; the rows expect the core to reset the
// fonts in exactly this order.
std::vector<std::string> AllFonts(const std::string& font)
{
    std::vector<std::string> out;
    for (const int id : kEighteen)
        out.push_back("font " + std::to_string(id) + " " + font);
    return out;
}

// Appends b to a copy of a, giving the resets followed by the one result-font entry.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct MarkRow {
    const char* tag;
    FieldFont font;
    int mode;
    bool keep;
    std::vector<std::string> effects;
};

class MarkResultFieldTest : public testing::TestWithParam<MarkRow> {};

// A fresh form, so the log holds only MarkResultField's effects.
TEST_P(MarkResultFieldTest, SetsTheFontsInOrder)
{
    const MarkRow& row = GetParam();
    FakeForm form;
    CCalculatorCore core(form);
    core.MarkResultField(row.font, row.mode, row.keep);
    EXPECT_EQ(form.log, row.effects);
}

// Without keep, every field first gets the given font, and then modes 1 to 10 give their own
// result field the result font; MODE_NONE, universal and the unknown 42 add nothing. With keep the
// 18 resets are skipped, so only the result entry is left, or nothing when the mode has no result
// field.
INSTANTIATE_TEST_SUITE_P(
    Rows, MarkResultFieldTest,
    testing::Values(MarkRow{"none_clears", FieldFont::Field, MODE_NONE, false, AllFonts("field")},
                    MarkRow{"universal_no_result_field", FieldFont::Field, MODE_UNIVERSAL, false,
                            AllFonts("field")},
                    MarkRow{"system_font", FieldFont::SystemFont, MODE_NONE, false,
                            AllFonts("system")},
                    MarkRow{"leverage_by_profit", FieldFont::Field, 1, false,
                            Then(AllFonts("field"), {Effect("font", IDC_LEVERAGE, "result")})},
                    MarkRow{"leverage_by_loss", FieldFont::Field, 2, false,
                            Then(AllFonts("field"), {Effect("font", IDC_LEVERAGE, "result")})},
                    MarkRow{"open_by_profit", FieldFont::Field, 3, false,
                            Then(AllFonts("field"), {Effect("font", IDC_OPENPOS, "result")})},
                    MarkRow{"open_by_loss", FieldFont::Field, 4, false,
                            Then(AllFonts("field"), {Effect("font", IDC_OPENPOS, "result")})},
                    MarkRow{"stop_loss", FieldFont::Field, 5, false,
                            Then(AllFonts("field"), {Effect("font", IDC_STOPLOSS, "result")})},
                    MarkRow{"take_profit", FieldFont::Field, 6, false,
                            Then(AllFonts("field"), {Effect("font", IDC_TAKEPROFIT, "result")})},
                    MarkRow{"lots_by_profit", FieldFont::Field, 7, false,
                            Then(AllFonts("field"), {Effect("font", IDC_LOTS, "result")})},
                    MarkRow{"lots_by_loss", FieldFont::Field, 8, false,
                            Then(AllFonts("field"), {Effect("font", IDC_LOTS, "result")})},
                    MarkRow{"loss", FieldFont::Field, 9, false,
                            Then(AllFonts("field"), {Effect("font", IDC_LOSS, "result")})},
                    MarkRow{"profit", FieldFont::Field, 10, false,
                            Then(AllFonts("field"), {Effect("font", IDC_PROFIT, "result")})},
                    MarkRow{"keep_adds_mark_only",
                            FieldFont::Field,
                            5,
                            true,
                            {Effect("font", IDC_STOPLOSS, "result")}},
                    MarkRow{"keep_without_result_field", FieldFont::Field, MODE_NONE, true, {}},
                    MarkRow{"out_of_range_mode", FieldFont::Field, 42, false, AllFonts("field")}),
    qvtest::RowTag());

} // namespace
} // namespace calc::test
