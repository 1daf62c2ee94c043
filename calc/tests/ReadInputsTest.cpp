// ReadInputs: reading order, stop at the first failing field, reciprocal,
// percentage rescaling and lots turned into units.
#include "RowTag.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc::test {
namespace {

// Names each member of TradeFigures the rows check; Get maps a name to its member.
enum Figure { Lev, Lots, Open, SL, TP, Loss, Profit, Coef, Comm, Swap, Days, Pips, Size };

// Reads one figure back; the integer members are widened to double so every row compares through
// one path.
double Get(const CCalculatorCore& core, Figure f)
{
    switch (f) {
    case Lev: return core.Figures().m_dLeverage;
    case Lots: return core.Figures().m_dLots;
    case Open: return core.Figures().m_dOpenPos;
    case SL: return core.Figures().m_dStopLoss;
    case TP: return core.Figures().m_dTakeProfit;
    case Loss: return core.Figures().m_dLoss;
    case Profit: return core.Figures().m_dProfit;
    case Coef: return core.Figures().m_dCoefficient;
    case Comm: return core.Figures().m_dCommission;
    case Swap: return core.Figures().m_dSwap;
    case Days: return core.Figures().m_nDays;
    case Pips: return core.Figures().m_nPipsCoeff;
    case Size: return core.Figures().m_nSizeOfLot;
    }
    // Reached only for a value outside the enum.
    return 0.0;
}

// Every figure starts at 7 so that a figure left unread is recognised.
void SetSentinels(CCalculatorCore& core)
{
    // Each of the thirteen members the enum names gets 7.
    TradeFigures f;
    f.m_dLeverage = f.m_dLots = f.m_dOpenPos = f.m_dStopLoss = 7.0;
    f.m_dTakeProfit = f.m_dLoss = f.m_dProfit = f.m_dCoefficient = 7.0;
    f.m_dCommission = f.m_dSwap = 7.0;
    f.m_nDays = f.m_nPipsCoeff = f.m_nSizeOfLot = 7;
    // Writes the sentinels into the core through the test probe, replacing whatever construction
    // set.
    CoreProbe::SetFigures(core, f);
}

// Expected value for the reciprocal of zero.
const double kInf = std::numeric_limits<double>::infinity();

struct ReadRow {
    // mode is passed to ReadInputs and ok is its expected result; figures lists only the members a
    // row checks, and effects is the exact form log expected.
    const char* tag;
    int mode;
    FieldTexts changes; // over BaseTexts()
    bool ok;
    std::vector<std::pair<Figure, double>> figures;
    std::vector<std::string> effects;
};

// One test body shared by the three suites below: Reading, Percent and Failing.
class ReadInputsTest : public testing::TestWithParam<ReadRow> {};

// Base texts are set first and the row's changes over them, then the core is built and filled with
// sentinels before reading, so any figure still 7 afterwards was not written.
TEST_P(ReadInputsTest, ReadsTheFieldsOfTheMode)
{
    const ReadRow& row = GetParam();
    FakeForm form;
    SetTexts(form, BaseTexts());
    SetTexts(form, row.changes);
    CCalculatorCore core(form);
    SetSentinels(core);

    // The expected result is false on the first failing field, and also for universal or no mode.
    EXPECT_EQ(core.ReadInputs(row.mode), row.ok);
    for (const auto& [figure, expected] : row.figures) {
        // Prints the figure's enum number, not its name.
        SCOPED_TRACE(testing::Message() << "figure " << figure);
        if (std::isinf(expected)) {
            EXPECT_EQ(Get(core, figure), expected);
        } else {
            // Tolerance is relative above magnitude 1: expected 1000 allows 1e-6, expected 0.00025
            // allows 1e-9.
            EXPECT_NEAR(Get(core, figure), expected, 1e-9 * std::max(1.0, std::fabs(expected)));
        }
    }
    // The whole log must match, so an extra focus, selection or text change fails the row.
    EXPECT_EQ(form.log, row.effects);
}

// No form effect expected; used by rows where nothing on the form is touched.
const std::vector<std::string> kNone;

// Effects of a field rejected at character pos: the panel is shown first when the field belongs to
// it, then the field is focused, exactly the offending character is selected and the field is
// scrolled into view. For "12a" in Open Pos, pos 2 selects 2 to 3.
std::vector<std::string> BadAt(int id, int pos, bool panel = false)
{
    std::vector<std::string> out;
    if (panel)
        out.push_back("panel");
    // Ids appear in the log as decimal numbers.
    const std::string n = std::to_string(id);
    out.insert(out.end(), {"focus " + n,
                           "sel " + n + " " + std::to_string(pos) + " " + std::to_string(pos + 1),
                           "scroll " + n});
    return out;
}

// Effects of a field that is empty or holds only "?": its text becomes "?", all of it is selected
// (0 to -1) and it is scrolled into view, again after the panel when the field lives there.
std::vector<std::string> Emptied(int id, bool panel = false)
{
    std::vector<std::string> out;
    if (panel)
        out.push_back("panel");
    const std::string n = std::to_string(id);
    out.insert(out.end(), {"text " + n + " ?", "focus " + n, "sel " + n + " 0 -1", "scroll " + n});
    return out;
}

// Lots are multiplied by Size of Lot after reading, so base lots 1 become 1000 units; lots modes
// do not read Lots, yet the sentinel 7 still becomes 7000. Commas read as points: lots "1,5" give
// 1500, while size "1,000" stops at the point and gives 1. Spaces are dropped. A slash anywhere
// takes the reciprocal of the number left once it is removed ("1/2" gives 1/12, "/0" infinity).
// Swap and commission are negated, so a minus means cost; profit keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Reading, ReadInputsTest,
    testing::Values(
        // Mode 10 reads Leverage, Lots, Open Pos, Take Profit and the panel.
        ReadRow{"profit_mode_fields",
                MODE_PROFIT,
                {},
                true,
                {{Lev, 100},
                 {Lots, 1000},
                 {Open, 1.2},
                 {TP, 1.21},
                 {SL, 7},
                 {Loss, 7},
                 {Profit, 7},
                 {Coef, 1},
                 {Comm, 0},
                 {Swap, 0},
                 {Days, 0},
                 {Pips, 10000},
                 {Size, 1000}},
                kNone},
        ReadRow{
            "lots_by_loss_mode_fields",
            MODE_LOTS_BY_LOSS,
            {},
            true,
            {{Lev, 100}, {Lots, 7000}, {Open, 1.2}, {SL, 1.195}, {TP, 7}, {Loss, 500}, {Profit, 7}},
            kNone},
        ReadRow{
            "leverage_by_profit_mode_fields",
            MODE_LEVERAGE_BY_PROFIT,
            {},
            true,
            {{Lev, 7}, {Lots, 1000}, {Open, 1.2}, {TP, 1.21}, {SL, 7}, {Loss, 7}, {Profit, 1000}},
            kNone},
        ReadRow{
            "open_by_loss_mode_fields",
            MODE_OPEN_BY_LOSS,
            {},
            true,
            {{Lev, 100}, {Lots, 1000}, {Open, 7}, {SL, 1.195}, {TP, 7}, {Loss, 500}, {Profit, 7}},
            kNone},
        ReadRow{"lots_comma", MODE_PROFIT, {{IDC_LOTS, "1,5"}}, true, {{Lots, 1500}}, kNone},
        ReadRow{"size_grouped_by_spaces",
                MODE_PROFIT,
                {{IDC_SIZE_OF_LOT, "1 000"}},
                true,
                {{Size, 1000}, {Lots, 1000}},
                kNone},
        ReadRow{"size_comma_reads_one",
                MODE_PROFIT,
                {{IDC_SIZE_OF_LOT, "1,000"}},
                true,
                {{Size, 1}, {Lots, 1}},
                kNone},
        ReadRow{"leverage_padded", MODE_PROFIT, {{IDC_LEVERAGE, " 2 "}}, true, {{Lev, 2}}, kNone},
        ReadRow{"coefficient_slash_front",
                MODE_PROFIT,
                {{IDC_COEFFICIENT, "/1.2732"}},
                true,
                {{Coef, 1.0 / 1.2732}},
                kNone},
        ReadRow{"coefficient_slash_back",
                MODE_PROFIT,
                {{IDC_COEFFICIENT, "1.2732/"}},
                true,
                {{Coef, 1.0 / 1.2732}},
                kNone},
        ReadRow{"coefficient_slash_middle",
                MODE_PROFIT,
                {{IDC_COEFFICIENT, "1/2"}},
                true,
                {{Coef, 1.0 / 12.0}},
                kNone},
        ReadRow{"prices_slash",
                MODE_LOSS,
                {{IDC_OPENPOS, "/0.8"}, {IDC_STOPLOSS, "0.5/"}},
                true,
                {{Open, 1.25}, {SL, 2.0}},
                kNone},
        ReadRow{
            "take_profit_slash", MODE_PROFIT, {{IDC_TAKEPROFIT, "/4"}}, true, {{TP, 0.25}}, kNone},
        ReadRow{"slash_on_zero_is_infinite",
                MODE_PROFIT,
                {{IDC_OPENPOS, "/0"}},
                true,
                {{Open, kInf}},
                kNone},
        ReadRow{"days_fraction_cut", MODE_PROFIT, {{IDC_DAYS, "2.7"}}, true, {{Days, 2}}, kNone},
        ReadRow{"take_profit_two_points",
                MODE_PROFIT,
                {{IDC_TAKEPROFIT, "1.2.3"}},
                true,
                {{TP, 1.2}},
                kNone},
        ReadRow{"swap_minus_is_cost",
                MODE_PROFIT,
                {{IDC_SWAP, "-0.00025"}},
                true,
                {{Swap, 0.00025}},
                kNone},
        ReadRow{"swap_plus_is_income",
                MODE_PROFIT,
                {{IDC_SWAP, "+0.00025"}},
                true,
                {{Swap, -0.00025}},
                kNone},
        ReadRow{"commission_unsigned_is_cost",
                MODE_PROFIT,
                {{IDC_COMMISSION, "0.00025"}},
                true,
                {{Comm, 0.00025}},
                kNone},
        ReadRow{"profit_minus_kept",
                MODE_TAKE_PROFIT,
                {{IDC_PROFIT, "-0.00025"}},
                true,
                {{Profit, -0.00025}},
                kNone}),
    qvtest::RowTag());

// Percentage rescaling: commission c x (S x S x coefficient) / (lots x 100),
// swap s x (S / 100) with whole hundreds; S and, in the lots modes, the lots
// are taken from the form as it stands.
INSTANTIATE_TEST_SUITE_P(
    Percent, ReadInputsTest,
    testing::Values(ReadRow{"commission_percent",
                            MODE_PROFIT,
                            {{IDC_COMMISSION, "0.5%"}, {IDC_LOTS, "2"}, {IDC_COEFFICIENT, "0.5"}},
                            true,
                            {{Comm, 1250}, {Lots, 2000}},
                            kNone},
                    ReadRow{"commission_percent_after_reciprocal",
                            MODE_PROFIT,
                            {{IDC_COMMISSION, "0.5%"}, {IDC_COEFFICIENT, "/2"}},
                            true,
                            {{Comm, 2500}},
                            kNone},
                    ReadRow{"commission_percent_size_from_form",
                            MODE_PROFIT,
                            {{IDC_COMMISSION, "0.5%"}, {IDC_SIZE_OF_LOT, " 2,00"}},
                            true,
                            {{Comm, 0.02}, {Size, 2}, {Lots, 2}},
                            kNone},
                    ReadRow{"commission_percent_size_held_when_bad",
                            MODE_PROFIT,
                            {{IDC_COMMISSION, "0.5%"}, {IDC_SIZE_OF_LOT, "2x"}},
                            false,
                            {{Comm, 0.5 * 49 / 100}, {Size, 7}, {Lots, 1}},
                            BadAt(IDC_SIZE_OF_LOT, 1, true)},
                    ReadRow{"commission_percent_size_square_beyond_int",
                            MODE_PROFIT,
                            {{IDC_COMMISSION, "0.5%"}, {IDC_SIZE_OF_LOT, "100000"}},
                            true,
                            {{Comm, 0.5 * 1e10 / 100}, {Lots, 100000}},
                            kNone},
                    ReadRow{"commission_percent_lots_mode_uses_lots_text",
                            MODE_LOTS_BY_PROFIT,
                            {{IDC_COMMISSION, "0.5%"}, {IDC_LOTS, "4"}},
                            true,
                            {{Comm, 0.5 * 1e6 / 400}, {Lots, 7000}},
                            kNone},
                    ReadRow{"commission_percent_lots_mode_bad_lots_text",
                            MODE_LOTS_BY_LOSS,
                            {{IDC_COMMISSION, "0.5%"}, {IDC_LOTS, "4 lots"}},
                            true,
                            {{Comm, 0.5 * 1e6 / 700}, {Lots, 7000}},
                            kNone},
                    ReadRow{"commission_percent_negated",
                            MODE_PROFIT,
                            {{IDC_COMMISSION, "+0.5%"}},
                            true,
                            {{Comm, -5000}},
                            kNone},
                    ReadRow{"swap_percent",
                            MODE_PROFIT,
                            {{IDC_SWAP, "0.1%"}},
                            true,
                            {{Swap, 1.0}, {Comm, 0}},
                            kNone},
                    ReadRow{"swap_percent_whole_hundreds",
                            MODE_PROFIT,
                            {{IDC_SWAP, "0.1%"}, {IDC_SIZE_OF_LOT, "250"}},
                            true,
                            {{Swap, 0.2}},
                            kNone},
                    ReadRow{"swap_percent_size_below_hundred",
                            MODE_PROFIT,
                            {{IDC_SWAP, "0.1%"}, {IDC_SIZE_OF_LOT, "99"}},
                            true,
                            {{Swap, 0.0}},
                            kNone},
                    ReadRow{"swap_percent_negative_size_truncates_toward_zero",
                            MODE_PROFIT,
                            {{IDC_SWAP, "0.1%"}, {IDC_SIZE_OF_LOT, "-250"}},
                            true,
                            {{Swap, -0.2}},
                            kNone},
                    ReadRow{"percent_only_for_its_field",
                            MODE_PROFIT,
                            {{IDC_COMMISSION, "0.5%"}, {IDC_SWAP, "0.1"}},
                            true,
                            {{Comm, 5000}, {Swap, 0.1}},
                            kNone}),
    qvtest::RowTag());

// Reading follows the field order and stops at the first failure, leaving later figures at 7 and
// lots unscaled (1, not 1000): "12a" in Open Pos stops before Take Profit and the panel. Empty
// days fail after coefficient, commission and swap were read. A slash is rejected in days and a
// percent sign in profit. Fields the mode does not read may hold anything, and universal or no
// mode reads nothing and returns false.
INSTANTIATE_TEST_SUITE_P(
    Failing, ReadInputsTest,
    testing::Values(
        ReadRow{"open_bad_char_stops_reading",
                MODE_PROFIT,
                {{IDC_OPENPOS, "12a"}},
                false,
                {{Lev, 100}, {Lots, 1}, {Open, 7}, {TP, 7}, {Coef, 7}, {Size, 7}},
                BadAt(IDC_OPENPOS, 2)},
        ReadRow{"empty_days_reveals_panel_lots_unscaled",
                MODE_PROFIT,
                {{IDC_DAYS, ""}},
                false,
                {{Lots, 1}, {Coef, 1}, {Comm, 0}, {Swap, 0}, {Days, 7}, {Pips, 7}, {Size, 7}},
                Emptied(IDC_DAYS, true)},
        ReadRow{"question_mark_only_fails",
                MODE_LEVERAGE_BY_PROFIT,
                {{IDC_PROFIT, "?"}},
                false,
                {{TP, 1.21}, {Profit, 7}, {Coef, 7}},
                Emptied(IDC_PROFIT)},
        ReadRow{"slash_in_days",
                MODE_PROFIT,
                {{IDC_DAYS, "1/2"}},
                false,
                {{Days, 7}, {Lots, 1}},
                BadAt(IDC_DAYS, 1, true)},
        ReadRow{"percent_in_profit",
                MODE_LEVERAGE_BY_PROFIT,
                {{IDC_PROFIT, "5%"}},
                false,
                {{Profit, 7}},
                BadAt(IDC_PROFIT, 1)},
        ReadRow{"unread_field_may_be_bad",
                MODE_PROFIT,
                {{IDC_LOSS, "junk"}, {IDC_STOPLOSS, ""}},
                true,
                {{Loss, 7}, {SL, 7}, {Profit, 7}},
                kNone},
        ReadRow{"universal_mode_reads_nothing",
                MODE_UNIVERSAL,
                {},
                false,
                {{Lev, 7}, {Lots, 7}, {Coef, 7}, {Size, 7}},
                kNone},
        ReadRow{"no_mode_reads_nothing",
                MODE_NONE,
                {},
                false,
                {{Lev, 7}, {Lots, 7}, {Coef, 7}, {Size, 7}},
                kNone}),
    qvtest::RowTag());

} // namespace
} // namespace calc::test
