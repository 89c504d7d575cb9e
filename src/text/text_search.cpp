#include "text/text_search.hpp"

#include <algorithm>
#include <cstring>

namespace quindral::text {
namespace {

constexpr char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// 0-based index of the first occurrence at or after `from`, or npos.
std::size_t IndexOf(std::string_view text, std::string_view needle, std::size_t from, CaseMode mode) {
  if (needle.empty() || from > text.size() || text.size() - from < needle.size()) return std::string_view::npos;
  if (mode == CaseMode::Exact) return text.find(needle, from);

  const char first = FoldAscii(needle.front());
  const char firstUpper = (first >= 'a' && first <= 'z') ? static_cast<char>(first - 'a' + 'A') : first;
  const std::size_t last = text.size() - needle.size();
  for (std::size_t i = from; i <= last; ++i) {
    const char c = text[i];
    if (c != first && c != firstUpper) continue;
    std::size_t k = 1;
    while (k < needle.size() && FoldAscii(text[i + k]) == FoldAscii(needle[k])) ++k;
    if (k == needle.size()) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::size_t Find(std::size_t start, std::string_view text, std::string_view needle, CaseMode mode) {
  if (start == 0) start = 1;
  const std::size_t index = IndexOf(text, needle, start - 1, mode);
  return index == std::string_view::npos ? 0 : index + 1;
}

std::size_t FindNoCase(std::size_t start, std::string_view text, std::string_view needle) {
  return Find(start, text, needle, CaseMode::NoCase);
}

std::size_t FindExact(std::size_t start, std::string_view text, std::string_view needle) {
  return Find(start, text, needle, CaseMode::Exact);
}

bool ContainsNoCase(std::string_view text, std::string_view needle) {
  return IndexOf(text, needle, 0, CaseMode::NoCase) != std::string_view::npos;
}

bool SameTextNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

bool SameTextExact(std::string_view a, std::string_view b) { return a == b; }

bool ReplaceText(std::string& text, std::string_view find, std::string_view replacement, Count count,
                 CaseMode mode) {
  std::size_t hit = IndexOf(text, find, 0, mode);
  if (hit == std::string_view::npos) return false;

  if (count == Count::First || find.size() == replacement.size()) {
    // Same-length or single replacements can be made in place.
    do {
      text.replace(hit, find.size(), replacement);
      if (count == Count::First) break;
      hit = IndexOf(text, find, hit + replacement.size(), mode);
    } while (hit != std::string_view::npos);
    return true;
  }

  std::string result;
  result.reserve(text.size());
  std::size_t cursor = 0;
  while (hit != std::string_view::npos) {
    result.append(text, cursor, hit - cursor);
    result.append(replacement);
    cursor = hit + find.size();
    hit = IndexOf(text, find, cursor, mode);
  }
  result.append(text, cursor, std::string::npos);
  text.swap(result);
  return true;
}

}  // namespace quindral::text
