// Ordered find-and-replace rules kept as data, and the engine that walks them.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/character_set.hpp"
#include "text/needle_screen.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {

struct ReplacementRule {
  std::string_view find;
  std::string_view replacement;
  text::Count count;
  text::CaseMode mode;
};

// A table of rules in the order they apply, with the screen that tells from a
// line's bytes which of their find texts can occur in it.
template <std::size_t N>
struct RuleTable {
  constexpr explicit RuleTable(const std::array<ReplacementRule, N>& table) : rules(table), screen(FindTexts(table)) {}

  std::array<ReplacementRule, N> rules;
  text::NeedleScreen<N> screen;

 private:
  static constexpr std::array<std::string_view, N> FindTexts(const std::array<ReplacementRule, N>& table) {
    std::array<std::string_view, N> texts{};
    for (std::size_t k = 0; k < N; ++k) {
      // An empty find text would silently do nothing.
      if (table[k].find.empty()) throw "every rule needs a text to find";
      texts[k] = table[k].find;
    }
    return texts;
  }
};

void ApplyRule(std::string& line, const ReplacementRule& rule);
// The same, saying whether anything was replaced.
bool ApplyRuleFound(std::string& line, const ReplacementRule& rule);

// Applies each rule in order, each to the result of the one before, with the
// caller's set of the bytes the line may hold; rules whose find text cannot
// occur are skipped without a search. The set gains the bytes of every
// replacement made, so it stays true for the line.
template <std::size_t N>
void ApplyRules(std::string& line, const RuleTable<N>& table, text::CharacterSet& held) {
  using Mask = typename text::NeedleScreen<N>::Mask;
  Mask possible = table.screen.Possible(held);
  while (possible != 0) {
    const auto k = static_cast<std::size_t>(std::countr_zero(possible));
    possible = Mask(possible & (possible - 1));
    if (!ApplyRuleFound(line, table.rules[k])) continue;
    // The replacement may bring bytes that make later rules possible.
    held.Add(table.rules[k].replacement);
    possible = Mask(table.screen.Possible(held) & (~std::uint64_t{0} << k << 1));
  }
}

template <std::size_t N>
void ApplyRules(std::string& line, const RuleTable<N>& table) {
  text::CharacterSet held(line);
  ApplyRules(line, table, held);
}

}  // namespace quindral::rewriter
