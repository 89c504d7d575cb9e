// The keyword of a parameter rule, and the blank that rules put before its "=".
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/needle.hpp"

namespace quindral::rewriter {

// The forms of a keyword K that rules search for, "K=" and "K =".
struct KeywordForms {
  std::string_view keyword;
  text::Needle joinedAnyCase;  // "K=", in any letter case
  text::Needle spacedExact;    // "K =", in the letter case of K
  text::Needle spacedAnyCase;  // "K =", in any letter case
};

// A keyword's text as a template argument, as in Keyword<"sparkno">.
template <std::size_t N>
struct KeywordText {
  constexpr KeywordText(const char (&text)[N]) {  // implicit, so that a row names the keyword as text
    for (std::size_t k = 0; k < N; ++k) chars[k] = text[k];
  }
  char chars[N]{};
};

namespace keyword_detail {
template <KeywordText K>
struct FormsOf {
  static constexpr std::size_t kSize = sizeof(K.chars) - 1;
  // "K=K =", which the needles below search for.
  static constexpr std::array<char, 2 * kSize + 3> kText = [] {
    std::array<char, 2 * kSize + 3> text{};
    for (std::size_t k = 0; k < kSize; ++k) text[k] = text[kSize + 1 + k] = K.chars[k];
    text[kSize] = '=';
    text[2 * kSize + 1] = ' ';
    text[2 * kSize + 2] = '=';
    return text;
  }();
  static constexpr std::string_view kJoined{kText.data(), kSize + 1};
  static constexpr std::string_view kSpaced{kText.data() + kSize + 1, kSize + 2};
  static constexpr KeywordForms kForms{
      std::string_view(kText.data(), kSize), text::Needle(kJoined, text::CaseMode::NoCase),
      text::Needle(kSpaced, text::CaseMode::Exact), text::Needle(kSpaced, text::CaseMode::NoCase)};
};
}  // namespace keyword_detail

// The forms of K, worked out once at compile time; rows hold them as Keyword<"sparkno">.
template <KeywordText K>
inline constexpr const KeywordForms* Keyword = &keyword_detail::FormsOf<K>::kForms;

// The 1-based position of the first "K =" in `line`, found in `mode`; 0 when there is none.
std::size_t FindSpaced(std::string_view line, const KeywordForms& keyword, text::CaseMode mode);

// Which "K=" a rule turns into "K =" before its work: found without regard to
// case and written in the letter case of the row's keyword ("SparkNo=" gives
// "sparkno =").
enum class BlankBeforeEquals { None, First, Every };

void PutBlankBeforeEquals(std::string& line, const KeywordForms& keyword, BlankBeforeEquals blank);

}  // namespace quindral::rewriter
