// Ordered find-and-replace rules kept as data, and the engine that walks them.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/character_set.hpp"
#include "text/needle.hpp"
#include "text/needle_screen.hpp"
#include "text/text_search.hpp"

namespace quindral::rewriter {

struct ReplacementRule {
  constexpr ReplacementRule(std::string_view findText, std::string_view replacementText, text::Count howMany,
                            text::CaseMode mode)
      : find(ValidFindText(findText), mode), replacement(replacementText), count(howMany) {}

  text::Needle find;
  std::string_view replacement;
  text::Count count;

 private:
  static constexpr std::string_view ValidFindText(std::string_view findText) {
    // An empty find text would silently do nothing.
    if (findText.empty()) throw "every rule needs a text to find";
    return findText;
  }
};

void ApplyRule(std::string& line, const ReplacementRule& rule);
// The same, saying whether anything was replaced.
bool ApplyRuleFound(std::string& line, const ReplacementRule& rule);

// The work of ApplyRules once the screen leaves some rule possible.
template <std::size_t N, class Screen>
[[gnu::noinline]] void ApplyPossibleRules(std::string& line, const std::array<ReplacementRule, N>& rules, Screen screen,
                                          std::uint64_t possible) {
  while (possible != 0) {
    const auto k = static_cast<std::size_t>(std::countr_zero(possible));
    possible &= possible - 1;
    if (!ApplyRuleFound(line, rules[k])) continue;
    // The replacement may bring bytes that make later rules possible.
    screen.Add(rules[k].replacement);
    possible = screen.Possible() & (~std::uint64_t{0} << k << 1);
  }
}

// Applies each rule in order, each to the result of the one before; rules
// whose find text `screen` rules out are skipped without a search. `screen`
// tells with Possible() which rules may apply (bit k for rule k) and is told
// with Add() of each replacement made, so that it stays true for the line.
// Most lines rule every rule out, which is told here without a call.
template <std::size_t N, class Screen>
void ApplyRules(std::string& line, const std::array<ReplacementRule, N>& rules, Screen screen) {
  const std::uint64_t possible = screen.Possible();
  if (possible != 0) ApplyPossibleRules(line, rules, screen, possible);
}

// Rules run on their own, with the screen that tells from a line's bytes
// which of their find texts can occur in it.
template <std::size_t N>
struct RuleTable {
  constexpr explicit RuleTable(const std::array<ReplacementRule, N>& table) : rules(table), screen(FindTexts(table)) {}

  std::array<ReplacementRule, N> rules;
  text::NeedleScreen<N> screen;

 private:
  static constexpr std::array<std::string_view, N> FindTexts(const std::array<ReplacementRule, N>& table) {
    std::array<std::string_view, N> texts{};
    for (std::size_t k = 0; k < N; ++k) texts[k] = table[k].find.Text();
    return texts;
  }
};

// A table's screen set against the bytes a line may hold.
template <std::size_t N>
class TableScreen {
 public:
  TableScreen(const text::NeedleScreen<N>& screen, std::string_view line) : screen_(screen), held_(line) {}
  std::uint64_t Possible() const { return screen_.Possible(held_); }
  void Add(std::string_view inserted) { held_.Add(inserted); }

 private:
  const text::NeedleScreen<N>& screen_;
  text::CharacterSet held_;
};

template <std::size_t N>
void ApplyRules(std::string& line, const RuleTable<N>& table) {
  ApplyRules(line, table.rules, TableScreen<N>(table.screen, line));
}

}  // namespace quindral::rewriter
