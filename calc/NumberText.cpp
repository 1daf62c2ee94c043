// Number texts: formats, conversions and the cleaning of a field text.
#include "NumberText.h"

#include "CalcIds.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace calc {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Steps over an optional leading sign at `i`; true for "-".
bool TakeSign(const std::string& text, std::size_t& i)
{
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        return text[i++] == '-';
    return false;
}

bool IsCostField(int id)
{
    return id == IDC_COMMISSION || id == IDC_SWAP;
}

bool TakesReciprocalMark(int id)
{
    return id == IDC_COEFFICIENT || id == IDC_STOPLOSS || id == IDC_OPENPOS || id == IDC_TAKEPROFIT;
}

// Characters a field text may hold after the markers have been taken out.
// Everything else is refused, bytes outside ASCII and the zero byte included
// (a zero byte does not end the text; it is a bad character like any other).
bool IsAllowed(char c)
{
    return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == ',' || c == ' ' || c == '?';
}

} // namespace

std::string FormatFixed(double value, int decimals)
{
    // Infinite and undefined values (a division by zero, a reciprocal of
    // zero) are shown as "?", the same mark as an output that cannot be
    // computed.
    if (!std::isfinite(value))
        return "?";
    if (decimals < 0)
        decimals = 0;
    // The largest double has 309 integer digits; add sign, point and decimals.
    std::string out(330 + static_cast<std::size_t>(decimals), '\0');
    const auto res = std::to_chars(out.data(), out.data() + out.size(), value,
                                   std::chars_format::fixed, decimals);
    if (res.ec != std::errc())
        return "?";
    out.resize(static_cast<std::size_t>(res.ptr - out.data()));
    return out;
}

double ParseDecimal(const std::string& text)
{
    // Longest leading part: optional sign, then digits with at most one point.
    std::size_t i = 0;
    const bool negative = TakeSign(text, i);
    const std::size_t start = i;
    bool point = false;
    bool digits = false;
    bool integerPartNonZero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits = true;
            if (!point && c != '0')
                integerPartNonZero = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;

    double value = 0.0;
    const auto res =
        std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // Hundreds of digits: beyond the range of a double the figure becomes
        // infinite, below its smallest step it becomes zero.
        value = integerPartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

int ParseInteger(const std::string& text)
{
    // Longest leading part: optional sign, then digits. Values beyond the int
    // range stop at its ends.
    std::size_t i = 0;
    const bool negative = TakeSign(text, i);
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

CleanResult CleanNumberText(std::string& text, int id, bool& percent, bool& inverse,
                            std::size_t& badPos)
{
    percent = false;
    inverse = false;

    // First pass: sign swap and markers, then the character must be allowed.
    const std::size_t n = text.size();
    for (std::size_t j = 0; j < n; ++j) {
        char& c = text[j];
        if (IsCostField(id)) {
            // A cost typed without a sign or with "-" is a cost, with "+" an
            // income: the formulas subtract the costs.
            if (c == '-')
                c = '+';
            else if (c == '+')
                c = '-';
            if (c == '%') {
                percent = true;
                c = ' ';
            }
        }
        if (TakesReciprocalMark(id) && c == '/') {
            inverse = true;
            c = ' ';
        }
        if (!IsAllowed(c)) {
            badPos = j;
            return CleanResult::BadCharacter;
        }
    }

    // Second pass: "," is a decimal point; spaces and "?" go.
    std::string cleaned;
    cleaned.reserve(n);
    for (const char c : text) {
        if (c == ',')
            cleaned.push_back('.');
        else if (c != ' ' && c != '?')
            cleaned.push_back(c);
    }
    text = std::move(cleaned);
    return text.empty() ? CleanResult::Empty : CleanResult::Ok;
}

} // namespace calc
