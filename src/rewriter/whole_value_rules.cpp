#include "rewriter/whole_value_rules.hpp"

#include <optional>
#include <string_view>

#include "rewriter/argument_helpers.hpp"
#include "rewriter/line_splice.hpp"
#include "rewriter/replacement_rule.hpp"
#include "rewriter/spark_table.hpp"
#include "rewriter/whole_number.hpp"
#include "text/numbers.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

using text::CaseMode;
using text::Count;

constexpr ReplacementRule kGroundHitTimeBlank{"ground.hittime=", "ground.hittime =", Count::First, CaseMode::NoCase};
constexpr ReplacementRule kSparkNoBlank{"sparkno=", "sparkno =", Count::All, CaseMode::NoCase};
constexpr ReplacementRule kProjMissTimeBlank{"projmisstime=", "projmisstime =", Count::First, CaseMode::NoCase};
constexpr ReplacementRule kPauseTimeBlank{"pausetime=", "pausetime =", Count::First, CaseMode::NoCase};

// The keywords the values follow; only the lower-case "ground.hittime =" counts,
// as the blank-before-"=" step writes it.
constexpr text::Needle kGroundHitTime("ground.hittime =", CaseMode::Exact);
constexpr text::Needle kSparkNo("sparkno =", CaseMode::NoCase);
constexpr text::Needle kProjMissTime("projmisstime =", CaseMode::NoCase);
constexpr text::Needle kTimeGap("TimeGap =", CaseMode::NoCase);
constexpr text::Needle kPauseTime("pausetime =", CaseMode::NoCase);

// Rebuilds the line as the head up to `keyword` (found at the 1-based
// `position`), one blank and the trimmed value; returns where the value begins.
std::size_t SplitValue(std::string& line, std::size_t position, const text::Needle& keyword) {
  const std::size_t headEnd = position - 1 + keyword.Size();
  return JoinRanges(line, {0, headEnd}, " ", TrimmedRange(line, {headEnd, line.size()}));
}

// The value that begins at `valueStart` becomes its whole number, where it has one.
void MakeValueWhole(std::string& line, std::size_t valueStart, DecimalComma comma) {
  const std::optional<std::string> whole = WholeNumberFor(std::string_view(line).substr(valueStart), comma);
  if (whole) line.replace(valueStart, std::string::npos, *whole);
}

// Whether the value that begins at `valueStart` is to be kept as written, as
// it is no plain list of numbers (an expression such as "0+random%4").
bool IsHeldBack(std::string_view line, std::size_t valueStart) {
  return !text::IsPlainNumberList(line.substr(valueStart));
}

// Splits at the first `keyword` and makes a plain value whole.
bool MakeValueWholeAfter(std::string& line, const text::Needle& keyword) {
  const std::size_t position = text::Find(1, line, keyword);
  if (position == 0) return false;
  const std::size_t valueStart = SplitValue(line, position, keyword);
  if (IsHeldBack(line, valueStart)) return true;
  MakeValueWhole(line, valueStart, DecimalComma::Read);
  return false;
}

}  // namespace

bool GroundHitTimeRule(std::string& line) {
  ApplyRule(line, kGroundHitTimeBlank);
  const std::size_t position = text::Find(1, line, kGroundHitTime);
  if (position == 0) return false;
  const std::size_t valueStart = SplitValue(line, position, kGroundHitTime);
  if (IsHeldBack(line, valueStart)) return true;
  MakeValueWhole(line, valueStart, DecimalComma::Ignore);
  return false;
}

bool SparkNoRule(std::string& line) {
  ApplyRule(line, kSparkNoBlank);
  const std::size_t position = text::Find(1, line, kSparkNo);
  if (position == 0) return false;
  const std::size_t valueStart = SplitValue(line, position, kSparkNo);
  if (IsHeldBack(line, valueStart)) return true;
  if (const std::optional<std::string_view> common = SparkTableReplacement(std::string_view(line).substr(valueStart))) {
    line.replace(valueStart, std::string::npos, *common);
  }
  MakeValueWhole(line, valueStart, DecimalComma::Read);
  return false;
}

bool ProjMissTimeRule(std::string& line) {
  ApplyRule(line, kProjMissTimeBlank);
  return MakeValueWholeAfter(line, kProjMissTime);
}

bool TimeGapRule(std::string& line) { return MakeValueWholeAfter(line, kTimeGap); }

bool PauseTimeRule(std::string& line) {
  ApplyRule(line, kPauseTimeBlank);
  const std::size_t position = text::Find(1, line, kPauseTime);
  if (position == 0) return false;
  const std::size_t valueStart = SplitValue(line, position, kPauseTime);
  if (IsHeldBack(line, valueStart)) return true;
  PairToWholeNumbers(line, valueStart);
  return false;
}

}  // namespace quindral::rewriter
