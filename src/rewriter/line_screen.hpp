// Which of the texts that the stages of RewriteLine look for can occur in a
// line: judged once from the bytes the line holds, and again only after a
// rule has changed the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rewriter/keyword_chain_rows.hpp"
#include "rewriter/label_renames.hpp"
#include "rewriter/name_rule.hpp"
#include "rewriter/normalisation_rules.hpp"
#include "rewriter/time_priority_rule.hpp"
#include "text/character_set.hpp"

namespace quindral::rewriter {

// Where one stage's texts lie among all the screened texts, which are laid
// out stage after stage in the order below.
struct ScreenSlice {
  std::size_t first = 0;
  std::size_t count = 0;

  constexpr ScreenSlice Next(std::size_t nextCount) const { return {first + count, nextCount}; }
};

inline constexpr ScreenSlice kOperatorSlice{0, kOperatorRules.size()};
inline constexpr ScreenSlice kNotEqualsSlice = kOperatorSlice.Next(kNotEqualsRules.size());
inline constexpr ScreenSlice kRenamedNameSlice = kNotEqualsSlice.Next(kRenamedNameRules.size());
inline constexpr ScreenSlice kSeparatorSlice = kRenamedNameSlice.Next(kSeparatorRules.size());
inline constexpr ScreenSlice kTimeSlice = kSeparatorSlice.Next(1);
inline constexpr ScreenSlice kPrioritySlice = kTimeSlice.Next(1);
inline constexpr ScreenSlice kNameSlice = kPrioritySlice.Next(1);
inline constexpr ScreenSlice kChainTestsSlice = kNameSlice.Next(kChainTests.size());
inline constexpr ScreenSlice kLabelRenamesSlice = kChainTestsSlice.Next(kLabelRenames.size());
inline constexpr std::size_t kScreenedTexts = kLabelRenamesSlice.first + kLabelRenamesSlice.count;

class LineScreen {
 public:
  explicit LineScreen(std::string_view line);
  // A screen that rules no text out, whatever the line holds or comes to hold:
  // every rule is tried.
  static LineScreen RulingOutNothing();

  // Bit k is set when text k of the slice (never an empty one) may occur in the line.
  std::uint64_t Possible(ScreenSlice slice) const {
    return (possible_ >> slice.first) & (~std::uint64_t{0} >> (64 - slice.count));
  }

  // Takes in the bytes that a change brought into the line.
  void Add(std::string_view inserted);

  // The screen of one slice, as ApplyRules reads it.
  class SliceScreen {
   public:
    SliceScreen(LineScreen& screen, ScreenSlice slice) : screen_(screen), slice_(slice) {}
    std::uint64_t Possible() const { return screen_.Possible(slice_); }
    void Add(std::string_view inserted) { screen_.Add(inserted); }

   private:
    LineScreen& screen_;
    ScreenSlice slice_;
  };
  SliceScreen Slice(ScreenSlice slice) { return {*this, slice}; }

 private:
  explicit LineScreen(const text::CharacterSet& held);

  text::CharacterSet held_;
  std::uint64_t possible_ = 0;
};

}  // namespace quindral::rewriter
