#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "rewriter/blank_removals.hpp"
#include "rewriter/normalisation_rules.hpp"

namespace {
using quindral::rewriter::ApplyBlankRemovals;
using quindral::rewriter::ApplyRules;
using quindral::rewriter::BlankRemovalsOf;
using quindral::rewriter::kSeparatorRules;
using quindral::rewriter::ReplacementRule;
using quindral::rewriter::RuleTable;
using quindral::text::CaseMode;
using quindral::text::Count;

// The one pass against the separator rules applied one after another, over
// lines without two blanks in a row whose separators and blanks sit at the
// edges, side by side and in runs.
TEST(BlankRemovalsTest, AgreeWithTheRulesOneAfterAnother) {
  // Both made at compile time: MinGW-w64's GCC would otherwise emit kSeparatorRules
  // writable here and read-only in the other files that use it, two definitions to its linker.
  constexpr auto kRemovals = BlankRemovalsOf(kSeparatorRules);
  constexpr RuleTable table(kSeparatorRules);
  const std::string alphabet = " ,.x;";
  std::uint32_t seed = 4242;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  for (int round = 0; round < 20000; ++round) {
    std::string line;
    for (std::size_t length = next() % 14; line.size() < length;) {
      const char c = alphabet[next() % alphabet.size()];
      if (c != ' ' || line.empty() || line.back() != ' ') line.push_back(c);
    }
    std::string expected = line;
    ApplyRules(expected, table);
    std::string removed = line;
    ApplyBlankRemovals(removed, kRemovals);
    ASSERT_EQ(removed, expected) << "line \"" << line << "\"";
  }
}

TEST(BlankRemovalsTest, TakeOnlyRulesThatRemoveABlankBesideAByte) {
  const ReplacementRule misshapen[] = {
      {", ", ";", Count::All, CaseMode::Exact},    // another byte put in
      {", ", ",", Count::First, CaseMode::Exact},  // not every occurrence
      {"a ", "a", Count::All, CaseMode::NoCase},   // not matched exactly
      {"  ", " ", Count::All, CaseMode::Exact},    // no byte beside the blank
      {",", "", Count::All, CaseMode::Exact},      // no blank
  };
  for (const ReplacementRule& rule : misshapen) {
    EXPECT_ANY_THROW(BlankRemovalsOf(std::array{rule})) << rule.find.Text();
  }
}

}  // namespace
