// CheckNumber: the cleaning of a field text, the markers, and the marking of
// a field that fails.
#include "RowTag.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace calc::test {
namespace {

// One table row: the field and its text, whether the hidden panel starts hidden, what CheckNumber
// should return, the text it should leave after a pass, both markers afterwards, and every effect
// on the form in order.
struct CheckRow {
    const char* tag;
    int id;
    std::string text;
    bool panelHidden;
    bool ok;
    std::string cleaned; // the text after a check that passes
    bool percent;
    bool inverse;
    std::vector<std::string> effects; // everything done to the form, in order
};

// The Passing and Failing suites below share this one body; each row becomes its own test, named
// by RowTag from the row's tag.
class CheckNumberTest : public testing::TestWithParam<CheckRow> {};

TEST_P(CheckNumberTest, CleansOrMarksTheField)
{
    const CheckRow& row = GetParam();
    FakeForm form;
    form.panelHidden = row.panelHidden;
    // The text goes into the form as well as into CheckNumber, so the last check can tell whether
    // the core overwrote the field or left the trader's text alone.
    form.texts[row.id] = row.text;
    CCalculatorCore core(form);
    // Both flags start set: every check clears them first.
    CoreProbe::SetMarkers(core, true, true);

    // CheckNumber cleans the text in place through its reference argument; working on a copy keeps
    // row.text for the final comparison.
    std::string text = row.text;
    EXPECT_EQ(core.CheckNumber(text, row.id), row.ok);
    // Failing rows carry "" as their cleaned text, which is never compared, because what a failed
    // check leaves in the string is not pinned down.
    if (row.ok) {
        EXPECT_EQ(text, row.cleaned);
    }
    // The markers are checked on both outcomes: percent_seen_before_bad expects the percent marker
    // set even though the check fails, because the % is read before the refused x.
    EXPECT_EQ(core.PercentMarked(), row.percent);
    EXPECT_EQ(core.InverseMarked(), row.inverse);
    // An exact comparison, so order counts: BadAt(IDC_COMMISSION, 1, true) expects "panel" before
    // the focus, and a passing row expects no effect at all.
    EXPECT_EQ(form.log, row.effects);
    // The field keeps the trader's text unless it was empty after cleaning.
    const bool emptied = !form.Effects("text").empty();
    EXPECT_EQ(form.Text(row.id), emptied ? "?" : row.text);
}

// The effects expected when the character at byte offset pos is refused: an optional panel reveal,
// then focus, a selection of that one character and a scroll. For "12a" in Open Pos,
// BadAt(IDC_OPENPOS, 2) expects "sel <id> 2 3", selecting just the a.
std::vector<std::string> BadAt(int id, int pos, bool panel = false)
{
    std::vector<std::string> out;
    // Only rows whose panel starts hidden and whose field the rows expect to be on that panel
    // (Commission, Swap, Days, Pips Coeff, Size of Lot) get the reveal, and it comes before the
    // focus.
    if (panel)
        out.push_back("panel");
    out.push_back("focus " + std::to_string(id));
    out.push_back("sel " + std::to_string(id) + " " + std::to_string(pos) + " " +
                  std::to_string(pos + 1));
    out.push_back("scroll " + std::to_string(id));
    return out;
}

// The effects expected when nothing is left after cleaning: "?" is written into the field first,
// then it is focused, selected from 0 with end -1, and scrolled.
std::vector<std::string> Emptied(int id, bool panel = false)
{
    std::vector<std::string> out;
    if (panel)
        out.push_back("panel");
    const std::string n = std::to_string(id);
    out.insert(out.end(), {"text " + n + " ?", "focus " + n, "sel " + n + " 0 -1", "scroll " + n});
    return out;
}

// The expected log for every row that passes: a clean check leaves the form untouched.
const std::vector<std::string> kNone;

// Cleaning only rewrites characters, it does not validate the number: commas become points (so
// "1,000" becomes "1.000", not 1000), spaces and ? are dropped, and repeated points and signs
// survive, as in "+-1.2.3". A slash anywhere in Coefficient, Open Pos, Stop Loss or Take Profit
// sets the inverse marker and is removed, so "1/2" becomes "12". % in Commission or Swap sets the
// percent marker. Commission turns each - into +, Swap swaps every sign once ("+-1-" becomes
// "-+1+"), and Profit keeps its minus.
INSTANTIATE_TEST_SUITE_P(
    Passing, CheckNumberTest,
    testing::Values(
        CheckRow{"comma_is_point", IDC_LOTS, "1,5", true, true, "1.5", false, false, kNone},
        CheckRow{"spaces_group_digits", IDC_SIZE_OF_LOT, "1 000", true, true, "1000", false, false,
                 kNone},
        CheckRow{"comma_thousands_becomes_point", IDC_SIZE_OF_LOT, "1,000", true, true, "1.000",
                 false, false, kNone},
        CheckRow{"padded", IDC_LEVERAGE, " 2 ", true, true, "2", false, false, kNone},
        CheckRow{"question_marks_dropped", IDC_PROFIT, "?1?0", true, true, "10", false, false,
                 kNone},
        CheckRow{"points_and_signs_kept", IDC_TAKEPROFIT, "+-1.2.3", true, true, "+-1.2.3", false,
                 false, kNone},
        CheckRow{"slash_front_coefficient", IDC_COEFFICIENT, "/1.2732", true, true, "1.2732", false,
                 true, kNone},
        CheckRow{"slash_back_coefficient", IDC_COEFFICIENT, "1.2732/", true, true, "1.2732", false,
                 true, kNone},
        CheckRow{"slash_middle_is_marker", IDC_COEFFICIENT, "1/2", true, true, "12", false, true,
                 kNone},
        CheckRow{"slash_open", IDC_OPENPOS, "/0.8", true, true, "0.8", false, true, kNone},
        CheckRow{"slash_stop_loss", IDC_STOPLOSS, "0.8/", true, true, "0.8", false, true, kNone},
        CheckRow{"slash_take_profit", IDC_TAKEPROFIT, "//0.8", true, true, "0.8", false, true,
                 kNone},
        CheckRow{"percent_commission", IDC_COMMISSION, "0.5%", true, true, "0.5", true, false,
                 kNone},
        CheckRow{"percent_swap", IDC_SWAP, "%1", true, true, "1", true, false, kNone},
        CheckRow{"commission_minus_becomes_plus", IDC_COMMISSION, "-0.00025", true, true,
                 "+0.00025", false, false, kNone},
        CheckRow{"swap_plus_becomes_minus", IDC_SWAP, "+0.00025", true, true, "-0.00025", false,
                 false, kNone},
        CheckRow{"each_sign_swapped_once", IDC_SWAP, "+-1-", true, true, "-+1+", false, false,
                 kNone},
        CheckRow{"profit_keeps_minus", IDC_PROFIT, "-0.00025", true, true, "-0.00025", false, false,
                 kNone}),
    qvtest::RowTag());

// Offsets count bytes, not characters: in "1" followed by two non-ASCII bytes the refusal is at 1,
// and only the first bad byte is marked ("1xy" marks 1). Exponents, tabs and a zero byte are
// refused. A slash outside the four inverse fields and a % outside Commission and Swap are
// refused, though a marker met before a bad character stays set. An empty text, or one that
// cleaning empties, such as "?", spaces, "/" or "%", is emptied rather than marked at an offset.
INSTANTIATE_TEST_SUITE_P(
    Failing, CheckNumberTest,
    testing::Values(
        CheckRow{"letter_in_open", IDC_OPENPOS, "12a", true, false, "", false, false,
                 BadAt(IDC_OPENPOS, 2)},
        CheckRow{"exponent_refused", IDC_LEVERAGE, "1e5", true, false, "", false, false,
                 BadAt(IDC_LEVERAGE, 1)},
        CheckRow{"first_bad_only", IDC_PROFIT, "1xy", true, false, "", false, false,
                 BadAt(IDC_PROFIT, 1)},
        CheckRow{"slash_leverage", IDC_LEVERAGE, "1/2", true, false, "", false, false,
                 BadAt(IDC_LEVERAGE, 1)},
        CheckRow{"slash_lots", IDC_LOTS, "/2", true, false, "", false, false, BadAt(IDC_LOTS, 0)},
        CheckRow{"slash_loss", IDC_LOSS, "5/", true, false, "", false, false, BadAt(IDC_LOSS, 1)},
        CheckRow{"slash_profit", IDC_PROFIT, "/", true, false, "", false, false,
                 BadAt(IDC_PROFIT, 0)},
        CheckRow{"slash_commission_reveals_panel", IDC_COMMISSION, "1/2", true, false, "", false,
                 false, BadAt(IDC_COMMISSION, 1, true)},
        CheckRow{"slash_swap", IDC_SWAP, "/1", true, false, "", false, false,
                 BadAt(IDC_SWAP, 0, true)},
        CheckRow{"slash_days", IDC_DAYS, "1/2", true, false, "", false, false,
                 BadAt(IDC_DAYS, 1, true)},
        CheckRow{"slash_pips_coeff", IDC_PIPS_COEFF, "1/2", true, false, "", false, false,
                 BadAt(IDC_PIPS_COEFF, 1, true)},
        CheckRow{"slash_size_of_lot", IDC_SIZE_OF_LOT, "1/2", true, false, "", false, false,
                 BadAt(IDC_SIZE_OF_LOT, 1, true)},
        CheckRow{"slash_size_of_lot_panel_open", IDC_SIZE_OF_LOT, "1/2", false, false, "", false,
                 false, BadAt(IDC_SIZE_OF_LOT, 1)},
        CheckRow{"percent_profit", IDC_PROFIT, "5%", true, false, "", false, false,
                 BadAt(IDC_PROFIT, 1)},
        CheckRow{"percent_days", IDC_DAYS, "5%", true, false, "", false, false,
                 BadAt(IDC_DAYS, 1, true)},
        CheckRow{"percent_coefficient", IDC_COEFFICIENT, "%", false, false, "", false, false,
                 BadAt(IDC_COEFFICIENT, 0)},
        CheckRow{"percent_seen_before_bad", IDC_COMMISSION, "%x", false, false, "", true, false,
                 BadAt(IDC_COMMISSION, 1)},
        CheckRow{"slash_seen_before_bad", IDC_OPENPOS, "/x", false, false, "", false, true,
                 BadAt(IDC_OPENPOS, 1)},
        CheckRow{"non_ascii_byte_offset", IDC_LEVERAGE, "1\xC3\xA9", true, false, "", false, false,
                 BadAt(IDC_LEVERAGE, 1)},
        CheckRow{"non_ascii_after_multibyte", IDC_LOTS, "\xC3\xA9", true, false, "", false, false,
                 BadAt(IDC_LOTS, 0)},
        CheckRow{"zero_byte_is_bad", IDC_LEVERAGE,
                 std::string("1\0"
                             "2",
                             3),
                 true, false, "", false, false, BadAt(IDC_LEVERAGE, 1)},
        CheckRow{"tab_is_bad", IDC_LOSS, "1\t2", true, false, "", false, false, BadAt(IDC_LOSS, 1)},
        CheckRow{"empty_main_field", IDC_OPENPOS, "", true, false, "", false, false,
                 Emptied(IDC_OPENPOS)},
        CheckRow{"only_question_mark", IDC_PROFIT, "?", true, false, "", false, false,
                 Emptied(IDC_PROFIT)},
        CheckRow{"only_spaces", IDC_STOPLOSS, "   ", true, false, "", false, false,
                 Emptied(IDC_STOPLOSS)},
        CheckRow{"only_slash", IDC_TAKEPROFIT, "/", true, false, "", false, true,
                 Emptied(IDC_TAKEPROFIT)},
        CheckRow{"only_percent", IDC_SWAP, "%", false, false, "", true, false, Emptied(IDC_SWAP)},
        CheckRow{"empty_days_reveals_panel", IDC_DAYS, "", true, false, "", false, false,
                 Emptied(IDC_DAYS, true)},
        CheckRow{"empty_days_panel_open", IDC_DAYS, "", false, false, "", false, false,
                 Emptied(IDC_DAYS)}),
    qvtest::RowTag());

} // namespace
} // namespace calc::test
