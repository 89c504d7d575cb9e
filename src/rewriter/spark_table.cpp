/*
 * Maps a spark value to its replacement by walking a small constant table from front to back.
 */
#include "rewriter/spark_table.hpp"

#include <array>

#include "text/text_search.hpp"

namespace quindral::rewriter {
namespace {

// Keys are compared as text, not as numbers, and hold no blanks: "0,6" gives "12", while "0, 6" is
// not found.
constexpr std::array kSparkTable{
    SparkPair{"0,0", "0"},    SparkPair{"0,1", "0"},     SparkPair{"0,2", "0"},    SparkPair{"0,3", "0"},
    SparkPair{"0,4", "0"},    SparkPair{"0,5", "1"},     SparkPair{"0,6", "12"},   SparkPair{"0,7", "2"},
    SparkPair{"0,15", "60"},  SparkPair{"0,20", "40"},   SparkPair{"0,30", "100"}, SparkPair{"0,31", "102"},
    SparkPair{"0,50", "120"}, SparkPair{"0,100", "130"},
};

constexpr bool KeysAreDistinct() {
  for (std::size_t i = 0; i < kSparkTable.size(); ++i) {
    for (std::size_t j = i + 1; j < kSparkTable.size(); ++j) {
      if (kSparkTable[i].key == kSparkTable[j].key) return false;
    }
  }
  return true;
}
// The lookup stops at the first match, so a repeated key would leave its later row unreachable.
static_assert(KeysAreDistinct());

}  // namespace

std::span<const SparkPair> SparkTable() { return kSparkTable; }

// An absent value such as "0,8" gives nullopt, which stays distinct from the valid replacement
// "0".
std::optional<std::string_view> SparkTableReplacement(std::string_view value) {
  for (const SparkPair& pair : kSparkTable) {
    if (text::SameTextExact(value, pair.key)) return pair.replacement;
  }
  return std::nullopt;
}

}  // namespace quindral::rewriter
