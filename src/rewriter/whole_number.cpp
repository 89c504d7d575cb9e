#include "rewriter/whole_number.hpp"

#include <algorithm>

#include "text/numbers.hpp"
#include "text/text_slice.hpp"

namespace quindral::rewriter {
namespace {

// Whether a number with at least one digit begins the value as it is read,
// that is after its first "," has become "." when the comma is read.
bool BeginsWithNumber(std::string_view value, DecimalComma comma) {
  if (text::ReadNumber(value).hasDigits) return true;
  const std::size_t commaIndex = value.find(',');
  if (comma == DecimalComma::Ignore || commaIndex == std::string_view::npos) return false;
  // Only a comma read as a decimal point can still start a number (",5"), and
  // the reading can only get to the comma over blanks and a sign.
  if (value.find_first_not_of(" \t\n+-") < commaIndex) return false;
  std::string asRead(value);
  asRead[commaIndex] = '.';
  return text::ReadNumber(asRead).hasDigits;
}

// Digits without a leading zero, at most nine of them: a value that is already
// its own whole number, within range, so that most values skip the reading.
bool IsPlainWholeNumber(std::string_view value) {
  if (value.empty() || value.size() > 9 || (value[0] == '0' && value.size() > 1)) return false;
  return std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<std::string> WholeNumberFor(std::string_view value, DecimalComma comma) {
  if (IsPlainWholeNumber(value)) return std::string(value);
  if (text::TrimSpaces(value).empty()) return "0";
  if (!BeginsWithNumber(value, comma)) return std::nullopt;
  return comma == DecimalComma::Read ? text::ToWholeNumberText(value) : text::RoundedValueText(value);
}

}  // namespace quindral::rewriter
