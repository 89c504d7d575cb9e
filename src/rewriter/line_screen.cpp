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
  placeRules(kOperatorSlice, kOperatorRules);
  placeRules(kNotEqualsSlice, kNotEqualsRules);
  placeRules(kRenamedNameSlice, kRenamedNameRules);
  placeRules(kSeparatorSlice, kSeparatorRules);
  texts[kTimeSlice.first] = kTimeKeyword.Text();
  texts[kPrioritySlice.first] = kPriorityKeyword.Text();
  texts[kNameSlice.first] = kNameKeyword.Text();
  for (std::size_t k = 0; k < kChainTestsSlice.count; ++k)
    texts[kChainTestsSlice.first + k] = kChainTests[k].test.Text();
  placeRules(kLabelRenamesSlice, kLabelRenames);
  return texts;
}();

constexpr text::NeedleScreen<kScreenedTexts> kScreen(kScreenedTextList);

// Every byte a character set records: a set that holds them all holds every
// text, and no change can add to it.
constexpr text::CharacterSet kEveryRecordedByte = [] {
  std::array<char, 0x20 + 26> bytes{};
  for (std::size_t k = 0; k < 0x20; ++k) bytes[k] = static_cast<char>(0x20 + k);
  for (std::size_t k = 0; k < 26; ++k) bytes[0x20 + k] = static_cast<char>('a' + k);
  return text::CharacterSet(std::string_view(bytes.data(), bytes.size()));
}();

}  // namespace

LineScreen::LineScreen(std::string_view line) : held_(line), possible_(kScreen.Possible(held_)) {}

LineScreen::LineScreen(const text::CharacterSet& held) : held_(held), possible_(kScreen.Possible(held_)) {}

LineScreen LineScreen::RulingOutNothing() { return LineScreen(kEveryRecordedByte); }

void LineScreen::Add(std::string_view inserted) {
  const text::CharacterSet before = held_;
  held_.Add(inserted);
  // Most changes bring only bytes that the line held already.
  if (held_ != before) possible_ = kScreen.Possible(held_);
}

}  // namespace quindral::rewriter
