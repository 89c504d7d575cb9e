#include "text/text_search.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quindral::text {
namespace {

constexpr char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool MatchesFoldedAt(std::string_view text, std::size_t at, std::string_view needle) {
  for (std::size_t k = 1; k < needle.size(); ++k) {
    if (FoldAscii(text[at + k]) != FoldAscii(needle[k])) return false;
  }
  return true;
}

bool MatchesExactlyAt(std::string_view text, std::size_t at, std::string_view needle) {
  for (std::size_t k = 1; k < needle.size(); ++k) {
    if (text[at + k] != needle[k]) return false;
  }
  return true;
}

// Next index at or after `from` holding `c`, or `last` + 1 when there is none up to `last`.
std::size_t NextByte(std::string_view text, char c, std::size_t from, std::size_t last) {
  constexpr std::size_t kShortRange = 8;  // below this a plain loop beats the call (memchr is vectorised)
  if (last - from < kShortRange) {
    while (from <= last && text[from] != c) ++from;
    return from;
  }
  const void* hit = std::memchr(text.data() + from, c, last - from + 1);
  return hit == nullptr ? last + 1 : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

// Needles longer than this (a number taken from the line itself can be) are
// searched by Knuth-Morris-Pratt, which reads each byte of the text once
// however often the needle's beginning recurs; comparing at every candidate
// would take time in the product of both lengths.
constexpr std::size_t kLongNeedle = 64;

std::size_t IndexOfLongNeedle(std::string_view text, std::string_view needle, std::size_t from, CaseMode mode) {
  const auto same = [mode](char a, char b) { return mode == CaseMode::Exact ? a == b : FoldAscii(a) == FoldAscii(b); };
  // border[k]: length of the longest proper prefix of needle[0..k] that also ends it.
  std::vector<std::size_t> border(needle.size(), 0);
  for (std::size_t k = 1, length = 0; k < needle.size(); ++k) {
    while (length > 0 && !same(needle[k], needle[length])) length = border[length - 1];
    if (same(needle[k], needle[length])) ++length;
    border[k] = length;
  }
  for (std::size_t at = from, matched = 0; at < text.size(); ++at) {
    while (matched > 0 && !same(text[at], needle[matched])) matched = border[matched - 1];
    if (same(text[at], needle[matched])) ++matched;
    if (matched == needle.size()) return at + 1 - needle.size();
  }
  return std::string_view::npos;
}

// 0-based index of the first occurrence at or after `from`, or npos. The
// no-case search jumps between the two spellings of the needle's first letter.
std::size_t IndexOf(std::string_view text, std::string_view needle, std::size_t from, CaseMode mode) {
  if (needle.empty() || from > text.size() || text.size() - from < needle.size()) return std::string_view::npos;
  if (needle.size() > kLongNeedle) return IndexOfLongNeedle(text, needle, from, mode);
  const std::size_t last = text.size() - needle.size();
  if (mode == CaseMode::Exact) {
    // Needles are short: jump to each candidate first byte and compare the rest in place.
    for (std::size_t at = NextByte(text, needle.front(), from, last); at <= last;
         at = at == last ? last + 1 : NextByte(text, needle.front(), at + 1, last)) {
      if (MatchesExactlyAt(text, at, needle)) return at;
    }
    return std::string_view::npos;
  }

  const char lower = FoldAscii(needle.front());
  const char upper = UpperAscii(lower);
  std::size_t nextLower = NextByte(text, lower, from, last);
  std::size_t nextUpper = lower == upper ? last + 1 : NextByte(text, upper, from, last);
  while (nextLower <= last || nextUpper <= last) {
    const std::size_t at = std::min(nextLower, nextUpper);
    if (MatchesFoldedAt(text, at, needle)) return at;
    if (at == nextLower) nextLower = at == last ? last + 1 : NextByte(text, lower, at + 1, last);
    if (at == nextUpper) nextUpper = at == last ? last + 1 : NextByte(text, upper, at + 1, last);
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
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k] != b[k] && FoldAscii(a[k]) != FoldAscii(b[k])) return false;  // equal bytes need no folding
  }
  return true;
}

namespace {
constexpr std::size_t kKeptBufferLimit = std::size_t{1} << 20;
}  // namespace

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

  // Built in a buffer kept from call to call and copied back, so that a line
  // whose length ends up within its capacity costs no allocation.
  thread_local std::string result;
  result.clear();
  std::size_t cursor = 0;
  while (hit != std::string_view::npos) {
    result.append(text, cursor, hit - cursor);
    result.append(replacement);
    cursor = hit + find.size();
    hit = IndexOf(text, find, cursor, mode);
  }
  result.append(text, cursor, std::string::npos);
  text.assign(result);
  if (result.capacity() > kKeptBufferLimit) std::string().swap(result);  // after a very long line
  return true;
}

}  // namespace quindral::text
