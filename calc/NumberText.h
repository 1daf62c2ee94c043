// Number texts of the calculator: the fixed formats of the result and derived
// fields, the conversions of a cleaned field text, and the cleaning rules of a
// field text. None of it looks at the process locale: the decimal point is
// always ".".
#pragma once

#include <cstddef>
#include <string>

namespace calc {

// Fixed-notation formatting in the "C" locale ("%0.<decimals>f"), whatever the
// process locale. Values that are not finite are shown as "?".
std::string FormatFixed(double value, int decimals);

// Conversions of a cleaned field text (no exponent, "." as decimal point).
double ParseDecimal(const std::string& text);
int ParseInteger(const std::string& text);

// The cleaning that CheckNumber does, without touching the form: swaps the
// signs of the two cost fields, turns the "%" and "/" markers into spaces (and
// reports them), then turns "," into "." and removes spaces and "?". Returns
// Ok with the cleaned text, BadCharacter with the byte offset of the first
// character that is not allowed (text left as far as the first pass got), or
// Empty when nothing is left after cleaning.
enum class CleanResult { Ok, BadCharacter, Empty };
CleanResult CleanNumberText(std::string& text, int id, bool& percent, bool& inverse,
                            std::size_t& badPos);

} // namespace calc
