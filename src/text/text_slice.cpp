/*
 * Cuts views out of a text by position or by trimming, without copying; the in-place trim turns
 * the view from TrimSpaces back into offsets.
 */
#include "text/text_slice.hpp"

namespace quindral::text {

std::string_view MidChars(std::string_view text, std::size_t start, std::size_t n) {
  if (start == 0) start = 1;
  if (start > text.size()) return {};
  return text.substr(start - 1, n);
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string_view TrimBlanksAndTabs(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void TrimSpacesInPlace(std::string& text) {
  const std::string_view kept = TrimSpaces(text);
  if (kept.empty()) {
    text.clear();
    return;
  }
  const auto first = static_cast<std::size_t>(kept.data() - text.data());
  // The tail goes first, while `first` still counts from the old beginning: for "  ab " it is 2,
  // so the text is cut to 4 bytes and then loses 2.
  text.erase(first + kept.size());
  text.erase(0, first);
}

}  // namespace quindral::text
