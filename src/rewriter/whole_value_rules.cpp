#include "rewriter/whole_value_rules.hpp"

#include <optional>
#include <string_view>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/line_splice.hpp"
#include "rewriter/spark_table.hpp"
#include "rewriter/whole_number.hpp"
#include "text/numbers.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

// The value that begins at `valueStart` becomes its whole number, where it has one.
void MakeValueWhole(std::string& line, std::size_t valueStart, DecimalComma comma) {
  const std::optional<std::string> whole = WholeNumberFor(std::string_view(line).substr(valueStart), comma);
  if (whole) line.replace(valueStart, std::string::npos, *whole);
}

void MakeValue(std::string& line, std::size_t valueStart, WholeValue value) {
  switch (value) {
    case WholeValue::Rounded: MakeValueWhole(line, valueStart, DecimalComma::Ignore); return;
    case WholeValue::SparkTableThenCommaAsPoint:
      if (const std::optional<std::string_view> common =
              SparkTableReplacement(std::string_view(line).substr(valueStart))) {
        line.replace(valueStart, std::string::npos, *common);
      }
      [[fallthrough]];
    case WholeValue::CommaAsPoint: MakeValueWhole(line, valueStart, DecimalComma::Read); return;
    case WholeValue::Pair: PairToWholeNumbers(line, valueStart); return;
  }
}

}  // namespace

bool ApplyValueRule(std::string& line, const ValueRule& rule) {
  PutBlankBeforeEquals(line, *rule.keyword, rule.blank);
  const std::size_t position = FindSpaced(line, *rule.keyword, rule.spacedKeyword);
  if (position == 0) return false;
  // Rebuilt as the head up to "K =", one blank and the trimmed value.
  const std::size_t headEnd = position - 1 + rule.keyword->spacedExact.Size();
  const std::size_t valueStart = JoinRanges(line, {0, headEnd}, " ", TrimmedRange(line, {headEnd, line.size()}));
  // An expression such as "0+random%4" is kept as written.
  if (!text::IsPlainNumberList(std::string_view(line).substr(valueStart))) return true;
  MakeValue(line, valueStart, rule.value);
  return false;
}

}  // namespace quindral::rewriter
