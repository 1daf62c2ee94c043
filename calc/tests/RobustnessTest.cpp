// Any bytes in any field: the Result command yields a figure, a direction
// error or a marked field, and every text it writes is a number in the
// field's format or "?".
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

namespace calc::test {
namespace {

// The thirteen fields that take input. In every mode, each of them receives every text from
// AdversarialTexts.
const int kInputs[] = {IDC_LEVERAGE,   IDC_LOTS, IDC_OPENPOS, IDC_STOPLOSS,
                       IDC_TAKEPROFIT, IDC_LOSS, IDC_PROFIT,  IDC_COEFFICIENT,
                       IDC_COMMISSION, IDC_SWAP, IDC_DAYS,    IDC_PIPS_COEFF,
                       IDC_SIZE_OF_LOT};

// Returns the fixed texts first, then 190 generated ones: 150 texts made mostly of accepted
// characters and 40 made of arbitrary bytes.
std::vector<std::string> AdversarialTexts()
{
    // Hand-picked cases: lone and doubled signs and separators, exponents beyond the double range,
    // spelled-out infinities, a hex prefix, non-ASCII bytes, digit runs beyond the int range, and
    // texts up to 200001 bytes long. Texts that hold a NUL byte are built with std::string
    // constructors, because a plain literal would end at the first NUL.
    std::vector<std::string> texts = {"",
                                      "-",
                                      "+",
                                      ".",
                                      ",",
                                      "?",
                                      "/",
                                      "%",
                                      " ",
                                      "+-",
                                      "-.",
                                      "..",
                                      "//",
                                      "%%",
                                      "??",
                                      "1/0",
                                      "/0",
                                      "/-0",
                                      "0%",
                                      "-%",
                                      "/.",
                                      "1e308",
                                      "1e-400",
                                      "inf",
                                      "nan",
                                      "-inf",
                                      "0x10",
                                      "\xC3\xA9",
                                      "\xFF\xFE",
                                      "1\xE2\x82\xAC",
                                      std::string(1, '\0'),
                                      std::string("5\0", 2),
                                      "\t1",
                                      "1\n",
                                      std::string(400, '9'),
                                      std::string(10000, '9'),
                                      "-" + std::string(10000, '9'),
                                      "0." + std::string(10000, '0') + "1",
                                      std::string(10000, '.'),
                                      std::string(10000, '-'),
                                      std::string(5000, '/'),
                                      std::string(5000, '%'),
                                      std::string(200000, ' ') + "1",
                                      std::string(100000, '7') + "x",
                                      "2147483648",
                                      "-2147483649",
                                      "99999999999999999999",
                                      "0",
                                      "-0",
                                      "0.0000000001"};
    // A fixed seed gives the same texts on every run, so a failing case can be repeated.
    std::mt19937 rng(20240611u);
    // The same byte set that IsAllowedByte accepts, so most bytes of these texts are ones the
    // field check lets through.
    const std::string alphabet = "0123456789+-.,? /%";
    for (int i = 0; i < 150; ++i) {
        // Lengths run from 0 to 39, so the empty text also comes up here.
        const std::size_t len = rng() % 40;
        std::string t;
        for (std::size_t k = 0; k < len; ++k) {
            // About one byte in 25 can be any of the 256 values, so a text is mostly accepted
            // characters with the odd stray byte.
            if (rng() % 25 == 0)
                t.push_back(static_cast<char>(rng() % 256));
            else
                t.push_back(alphabet[rng() % alphabet.size()]);
        }
        texts.push_back(t);
    }
    // Forty texts of 0 to 19 bytes, each byte drawn from all 256 values.
    for (int i = 0; i < 40; ++i) {
        const std::size_t len = rng() % 20;
        std::string t;
        for (std::size_t k = 0; k < len; ++k)
            t.push_back(static_cast<char>(rng() % 256));
        texts.push_back(t);
    }
    return texts;
}

// Same set as the alphabet above. Judge uses it to tell whether a selected byte is one the check
// should have accepted.
bool IsAllowedByte(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == ' ' ||
           c == '?' || c == '/' || c == '%';
}

// Texts the core may write into a field.
bool WellFormed(int id, const std::string& text)
{
    // Price fields take five decimals, money fields two, and the ratio three followed by " : 1".
    // Each pattern needs at least one integer digit, so "1.20500" and "-1000.00" match, while
    // ".50" and "1e308" do not.
    static const std::regex five("-?[0-9]+\\.[0-9]{5}");
    static const std::regex two("-?[0-9]+\\.[0-9]{2}");
    static const std::regex ratio("-?[0-9]+\\.[0-9]{3} : 1");
    // A "?" passes for any id, even one the switch below would refuse.
    if (text == "?")
        return true;
    switch (id) {
    case IDC_OPENPOS:
    case IDC_STOPLOSS:
    case IDC_TAKEPROFIT: return std::regex_match(text, five);
    case IDC_LEVERAGE:
    case IDC_LOTS:
    case IDC_LOSS:
    case IDC_PROFIT:
    case IDC_PROFIT_PIPS:
    case IDC_LOSS_PIPS:
    case IDC_ONE_PIP: return std::regex_match(text, two);
    case IDC_PROFIT_LOSS: return std::regex_match(text, ratio);
    // Any other id, such as a cost field, must never be written to; a write there fails the judge.
    default: return false;
    }
}

// Empty when the effects of one press are sound, else what is wrong.
std::string Judge(const FakeForm& form, int mode, int field, const std::string& text)
{
    // First every write is checked. An entry is "text ", a four-character id, a space and the
    // text, so the id is read from offset 5 and the text from offset 10.
    for (const std::string& entry : form.log) {
        if (entry.rfind("text ", 0) != 0)
            continue;
        const int id = std::stoi(entry.substr(5, 4));
        const std::string written = entry.substr(10);
        // A "?" in the field under test is its mark. Any other write must fit its own field's
        // format.
        const bool marked = id == field && written == "?";
        if (!marked && !WellFormed(id, written))
            return "bad text: " + entry.substr(0, 80);
    }
    // The outcome is read from the effects. No focus change means a figure, a box means a
    // direction error, and otherwise the field under test must be marked.
    const auto focus = form.Effects("focus");
    if (focus.empty()) {
        // A figure: the result field of the mode (some main field in universal mode).
        const auto written = mode == MODE_UNIVERSAL
                                 ? form.Effects("text")
                                 : form.Effects("text " + std::to_string(ResultFieldOfMode(mode)));
        return written.empty() ? "neither figure nor mark" : "";
    }
    // A direction error must move the pointer exactly once.
    if (!form.Effects("box").empty())
        return form.Effects("cursor").size() == 1 ? "" : "box without pointer";
    // A marked field: the field holding the text.
    if (focus.back() != "focus " + std::to_string(field))
        return "focus on another field: " + focus.back();
    // The mark must be exactly one selection in the field under test.
    const auto sel = form.Effects("sel " + std::to_string(field));
    if (sel.size() != 1)
        return "no single selection";
    // A selection from 0 to -1 covers the whole field. It means cleaning left the field empty, so
    // the field must now show "?".
    if (sel[0] == "sel " + std::to_string(field) + " 0 -1")
        return form.Text(field) == "?" ? "" : "emptied field without ?";
    // Otherwise the selection start follows "sel ", four id characters and a space. For "sel NNNN
    // 7 8", stoi reads 7 and stops at the space.
    const int j = std::stoi(sel[0].substr(9));
    // The start indexes the raw text under test, so it must land on a byte that was really there.
    if (j < 0 || static_cast<std::size_t>(j) >= text.size())
        return "selection outside the text";
    // The selected byte must be one the check refuses. '/' and '%' are allowed bytes but may still
    // be marked, so selecting them passes.
    if (IsAllowedByte(text[static_cast<std::size_t>(j)]) &&
        text[static_cast<std::size_t>(j)] != '/' && text[static_cast<std::size_t>(j)] != '%')
        return "selected an allowed character";
    return "";
}

// Every mode, input field and text gets a fresh form and core, so no case sees another case's
// figures or log.
TEST(Robustness, AnyBytesInAnyFieldYieldAFigureOrAMarkedField)
{
    const std::vector<std::string> texts = AdversarialTexts();
    // Relies on the mode values running without gaps from MODE_UNIVERSAL to MODE_PROFIT.
    for (int mode = MODE_UNIVERSAL; mode <= MODE_PROFIT; ++mode) {
        for (const int field : kInputs) {
            for (const std::string& text : texts) {
                FakeForm form;
                SetTexts(form, BaseTexts());
                // In universal mode one more field is empty so that a rule
                // always applies, whatever the text under test.
                if (mode == MODE_UNIVERSAL) {
                    // The cleared field is always the one opposite the field under test, so the
                    // text set below cannot refill it.
                    const bool profitSide = field == IDC_PROFIT || field == IDC_TAKEPROFIT;
                    form.texts[profitSide ? IDC_LOSS : IDC_PROFIT].clear();
                }
                form.texts[field] = text;
                CCalculatorCore core(form);
                // Prepare clears the log after entering the mode, so Judge sees only what OnResult
                // did.
                Prepare(core, form, mode);
                core.OnResult();
                const std::string verdict = Judge(form, mode, field, text);
                // ASSERT stops at the first bad case. The message cuts the text to 40 bytes
                // because some texts run to 200001 bytes.
                ASSERT_EQ(verdict, "") << "mode " << mode << " field " << field << " text '"
                                       << text.substr(0, 40) << "' (" << text.size() << " bytes)";
            }
        }
    }
}

} // namespace
} // namespace calc::test
