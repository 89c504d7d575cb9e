// Making a rule's value a whole number, without losing values that are not numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quindral::rewriter {

// Whether the first "," of a value is read as a decimal point before rounding.
enum class DecimalComma { Read, Ignore };

// The whole number that `value` stands for, in decimal, rounded halves to even;
// "0" for a value that is empty or blank. Empty when the value is to be kept as
// written: no digit can be read from it ("S2"), or its whole number lies outside
// the signed 32-bit range.
std::optional<std::string> WholeNumberFor(std::string_view value, DecimalComma comma);

}  // namespace quindral::rewriter
