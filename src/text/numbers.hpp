// Reading numbers out of text and writing whole numbers back.
// "." is the only decimal separator. A whole number is a signed 32-bit value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quindral::text {

// The number at the start of a text, as NumericValue reads it.
struct NumberReading {
  double value = 0.0;      // 0 when no digit was read
  bool hasDigits = false;  // whether the number held at least one digit
};

// Reads an optional sign, digits with at most one ".", and an optional
// exponent ("e"/"E", sign, digits); blanks, tabs and line feeds are skipped
// wherever they stand. The number ends at the first character that cannot
// continue it. An exponent letter with no digits after it is ignored ("1e" is 1).
NumberReading ReadNumber(std::string_view text);

// ReadNumber(text).value.
double NumericValue(std::string_view text);

// True when the whole text, with blanks and tabs set aside at both ends, is
// one number: optional sign, digits with at most one ".", optional exponent.
bool IsNumericText(std::string_view text);

// True when the text, its blanks and tabs left out, is numbers separated by
// ",", any of them empty ("0,8", "-3, -4", "1 0", ","); the empty text is one.
// A number is an optional sign, digits with at most one "." ("5.", ".5"), and
// an optional exponent: "e" or "E", an optional sign and digits, or the bare
// letter ("1e", which ReadNumber reads as 1). "0+random%4", "[1,6]", "S2", "-"
// and "." are not such lists. The rules that cut, comment out or make whole
// the components of a value act only on such a list.
bool IsPlainNumberList(std::string_view text);

// NumericValue rounded to the nearest whole number (halves to even), in
// decimal. Empty when that number is infinite, not a number, or outside the
// signed 32-bit range.
std::optional<std::string> RoundedValueText(std::string_view text);

// RoundedValueText of the text with its first "," read as a decimal point.
std::optional<std::string> ToWholeNumberText(std::string_view text);

}  // namespace quindral::text
