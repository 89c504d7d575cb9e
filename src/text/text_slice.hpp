// Slices and trims of 8-bit text. Positions are 1-based. The results view the
// argument, so they live only as long as the text they were taken from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quindral::text {

// The first `n` characters; the whole text when `n` is at least its length.
// (Defined here, as is RightChars, so that the many calls on each line are inlined.)
inline std::string_view LeftChars(std::string_view text, std::size_t n) { return text.substr(0, n); }

// Up to `n` characters from `start` (at least 1); empty when `start` lies beyond the end.
std::string_view MidChars(std::string_view text, std::size_t start, std::size_t n = std::string_view::npos);

// The last `n` characters; the whole text when `n` is at least its length.
inline std::string_view RightChars(std::string_view text, std::size_t n) {
  return n >= text.size() ? text : text.substr(text.size() - n);
}

// The text without its leading and trailing blanks (U+0020 only; tabs stay).
std::string_view TrimSpaces(std::string_view text);

// The text without its leading and trailing blanks and tabs.
std::string_view TrimBlanksAndTabs(std::string_view text);

// Trims `text` in place, without allocating.
void TrimSpacesInPlace(std::string& text);

}  // namespace quindral::text
