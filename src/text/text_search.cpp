#include "text/text_search.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quindral::text {
namespace {

constexpr char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Each byte folded to lower case (A-Z only), looked up where bytes are compared one by one.
constexpr std::array<unsigned char, 256> kFolded = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) table[byte] = static_cast<unsigned char>(FoldAscii(static_cast<char>(byte)));
  return table;
}();

constexpr unsigned char Folded(char c) { return kFolded[static_cast<unsigned char>(c)]; }

// Whole comparisons: a candidate's first bytes may only look like the needle's.
bool MatchesFoldedAt(std::string_view text, std::size_t at, std::string_view needle) {
  for (std::size_t k = 0; k < needle.size(); ++k) {
    if (Folded(text[at + k]) != Folded(needle[k])) return false;
  }
  return true;
}

bool MatchesExactlyAt(std::string_view text, std::size_t at, std::string_view needle) {
  return std::memcmp(text.data() + at, needle.data(), needle.size()) == 0;
}

// Candidate starts are found eight at a time: each byte of a word is compared
// with the needle's first byte, and the bytes one further on with its second.
constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Eight bytes as one word, the first byte lowest.
std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The last bytes of `text`, from `at` on (at most eight), as one word with zeros above them.
std::uint64_t LoadTail(std::string_view text, std::size_t at) {
  const std::size_t count = text.size() - at;
  if (text.size() >= 8) return LoadWord(text.data() + text.size() - 8) >> (8 * (8 - count));
  std::uint64_t word = 0;
  for (std::size_t k = 0; k < count; ++k) word |= std::uint64_t{static_cast<unsigned char>(text[at + k])} << (8 * k);
  return word;
}

// The high bits of the first `count` bytes of a word (all eight from eight on).
constexpr std::uint64_t FirstBytes(std::size_t count) {
  return count >= 8 ? kHighBits : kHighBits & ((std::uint64_t{1} << (8 * count)) - 1);
}

// How one byte of the needle is compared: a no-case letter is matched by
// setting the lower-case bit of the text's byte, which folds A-Z and nothing
// else onto a-z; any other byte must be equal.
struct BytePattern {
  std::uint64_t fold = 0;
  std::uint64_t wanted = 0;

  // A pattern every byte matches, standing for the second byte of a one-byte needle.
  static constexpr BytePattern Any() { return {~std::uint64_t{0}, ~std::uint64_t{0}}; }
  static BytePattern For(char c, CaseMode mode) {
    const bool letter = mode == CaseMode::NoCase && FoldAscii(c) != UpperAscii(c);
    return {letter ? 0x20 * kEveryByte : 0, (letter ? Folded(c) : static_cast<unsigned char>(c)) * kEveryByte};
  }
  // The high bit of every byte of `word` that matches, and possibly of a byte
  // just above a match (the borrow of the subtraction): candidates are checked whole.
  std::uint64_t Matches(std::uint64_t word) const {
    const std::uint64_t differs = (word | fold) ^ wanted;
    return (differs - kEveryByte) & ~differs & kHighBits;
  }
};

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

// 0-based index of the first occurrence at or after `from`, or npos.
std::size_t IndexOf(std::string_view text, std::string_view needle, std::size_t from, CaseMode mode) {
  if (needle.empty() || from > text.size() || text.size() - from < needle.size()) return std::string_view::npos;
  if (needle.size() > kLongNeedle) return IndexOfLongNeedle(text, needle, from, mode);
  const std::size_t last = text.size() - needle.size();
  const BytePattern first = BytePattern::For(needle[0], mode);
  const BytePattern second = needle.size() > 1 ? BytePattern::For(needle[1], mode) : BytePattern::Any();
  const auto matchesAt = mode == CaseMode::Exact ? MatchesExactlyAt : MatchesFoldedAt;
  // The first matching candidate of a word of positions from `at`.
  const auto firstMatch = [&](std::size_t at, std::uint64_t candidates) {
    for (candidates &= FirstBytes(last - at + 1); candidates != 0; candidates &= candidates - 1) {
      const std::size_t start = at + static_cast<std::size_t>(std::countr_zero(candidates)) / 8;
      if (matchesAt(text, start, needle)) return start;
    }
    return std::string_view::npos;
  };

  std::size_t at = from;
  // Eight positions at a time while their second bytes are within the text.
  for (; at <= last && at + 9 <= text.size(); at += 8) {
    const std::size_t found =
        firstMatch(at, first.Matches(LoadWord(text.data() + at)) & second.Matches(LoadWord(text.data() + at + 1)));
    if (found != std::string_view::npos) return found;
  }
  if (at > last) return std::string_view::npos;
  // The rest of the text fits in one word.
  const std::uint64_t tail = LoadTail(text, at);
  return firstMatch(at, first.Matches(tail) & second.Matches(tail >> 8));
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
