#include "rewriter/line_screen.hpp"

#include <array>

#include "text/needle_screen.hpp"

namespace quindral::rewriter {
namespace {

// Every screened text, stage after stage, each stage's at its slice.
constexpr std::array<std::string_view, kScreenedTexts> kScreenedTextList = [] {
  std::array<std::string_view, kScreenedTexts> texts{};
  const auto placeRules = [&texts](ScreenSlice slice, const auto& rules) {
    for (std::size_t k = 0; k < slice.count; ++k) texts[slice.first + k] = rules[k].find.Text();
  };
  placeRules(kOperatorAndNameSlice, kOperatorAndNameRules);
  placeRules(kSeparatorSlice, kSeparatorRules);
  texts[kTimeSlice.first] = kTimeKeyword.Text();
  texts[kPrioritySlice.first] = kPriorityKeyword.Text();
  texts[kNameSlice.first] = kNameKeyword.Text();
  for (std::size_t k = 0; k < kChainTestsSlice.count; ++k) texts[kChainTestsSlice.first + k] = kChainTests[k].test.Text();
  placeRules(kLabelRenamesSlice, kLabelRenames);
  return texts;
}();

constexpr text::NeedleScreen<kScreenedTexts> kScreen(kScreenedTextList);

}  // namespace

LineScreen::LineScreen(std::string_view line) : held_(line), possible_(kScreen.Possible(held_)) {}

void LineScreen::Add(std::string_view inserted) {
  const text::CharacterSet before = held_;
  held_.Add(inserted);
  // Most changes bring only bytes that the line held already.
  if (held_ != before) possible_ = kScreen.Possible(held_);
}

}  // namespace quindral::rewriter
