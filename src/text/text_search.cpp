#include "text/text_search.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "text/word_scan.hpp"

namespace quindral::text {
namespace {
using word_scan::kHighBits;
using word_scan::LoadShortText;
using word_scan::LoadTail;
using word_scan::LoadWord;

constexpr char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Each byte folded to lower case (A-Z only), looked up where bytes are compared one by one.
constexpr std::array<unsigned char, 256> kFolded = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte)
    table[byte] = static_cast<unsigned char>(FoldAscii(static_cast<char>(byte)));
  return table;
}();

constexpr unsigned char Folded(char c) { return kFolded[static_cast<unsigned char>(c)]; }

// The high bits of the first `count` bytes of a word (at least one; all eight from eight on).
constexpr std::uint64_t FirstBytes(std::size_t count) {
  return kHighBits >> (8 * (8 - std::min<std::size_t>(count, 8)));
}

// Whether the whole needle occurs at `at`, where it fits within the text: its
// first sixteen bytes a word at a time, any further ones byte by byte.
bool MatchesAt(std::string_view text, std::size_t at, const Needle& needle) {
  const auto wordAt = [text](std::size_t offset) {
    return offset + 8 <= text.size() ? LoadWord(text.data() + offset) : LoadTail(text, offset);
  };
  if (!needle.HeadMatches(wordAt(at))) return false;
  if (needle.Size() <= Needle::kHeadBytes) return true;
  if (!needle.NextWordMatches(wordAt(at + Needle::kHeadBytes))) return false;
  const std::string_view rest = needle.Text().substr(std::min(needle.Size(), Needle::kWordBytes));
  if (rest.empty()) return true;
  const char* const restOfText = text.data() + at + Needle::kWordBytes;
  if (needle.Mode() == CaseMode::Exact) return std::memcmp(restOfText, rest.data(), rest.size()) == 0;
  for (std::size_t k = 0; k < rest.size(); ++k) {
    if (Folded(restOfText[k]) != Folded(rest[k])) return false;
  }
  return true;
}

// The first of the candidate starts of a word (its bytes from `at`) at which
// the whole needle occurs, or npos. Kept out of the scanning loop, which then
// holds its patterns in registers.
[[gnu::noinline]] std::size_t FirstMatch(std::string_view text, std::size_t at, std::uint64_t candidates,
                                         const Needle& needle) {
  for (; candidates != 0; candidates &= candidates - 1) {
    const std::size_t start = at + static_cast<std::size_t>(std::countr_zero(candidates)) / 8;
    if (MatchesAt(text, start, needle)) return start;
  }
  return std::string_view::npos;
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

// 0-based index of the first occurrence at or after `from`, or npos. Built
// into each caller: a line is searched a few times, and a call with its
// set-up costs as much as scanning a short line.
[[gnu::always_inline]] inline std::size_t IndexOf(std::string_view text, const Needle& needle, std::size_t from) {
  if (needle.Size() == 0 || from > text.size() || text.size() - from < needle.Size()) return std::string_view::npos;
  if (needle.Size() > kLongNeedle) return IndexOfLongNeedle(text, needle.Text(), from, needle.Mode());
  const std::size_t last = text.size() - needle.Size();
  const std::size_t lastByte = needle.LastByteOffset();
  const char* const data = text.data();
  std::size_t at = from;
  // Eight starts at a time, judged by the needle's first and last bytes, while
  // all eight lie at or before `last` (so the word of last bytes lies within the text).
  for (; at + 8 <= last + 1; at += 8) {
    const std::uint64_t candidates = needle.Candidates(LoadWord(data + at), LoadWord(data + at + lastByte));
    if (candidates == 0) continue;
    const std::size_t found = FirstMatch(text, at, candidates, needle);
    if (found != std::string_view::npos) return found;
  }
  if (at > last) return std::string_view::npos;
  // The last starts, fewer than eight. Where eight starts fit, they are judged
  // as the eight that end at `last`, those before `at` set aside.
  if (last + 1 >= 8) {
    const std::size_t back = last + 1 - 8;
    const std::uint64_t candidates =
        needle.Candidates(LoadWord(data + back), LoadWord(data + back + lastByte)) & (kHighBits << (8 * (at - back)));
    return candidates == 0 ? std::string_view::npos : FirstMatch(text, back, candidates, needle);
  }
  // Otherwise the last bytes of the starts lie in the text's last word.
  std::uint64_t candidates;
  if (text.size() - at <= 8) {
    const std::uint64_t tail = LoadTail(text, at);
    candidates = needle.Candidates(tail, tail >> (8 * lastByte));
  } else {
    candidates = needle.Candidates(LoadWord(data + at), LoadTail(text, at + lastByte));
  }
  candidates &= FirstBytes(last - at + 1);
  return candidates == 0 ? std::string_view::npos : FirstMatch(text, at, candidates, needle);
}

}  // namespace

std::size_t Find(std::size_t start, std::string_view text, const Needle& needle) {
  if (start == 0) start = 1;
  const std::size_t index = IndexOf(text, needle, start - 1);
  return index == std::string_view::npos ? 0 : index + 1;
}

std::size_t Find(std::size_t start, std::string_view text, std::string_view needle, CaseMode mode) {
  return Find(start, text, Needle(needle, mode));
}

std::size_t FindNoCase(std::size_t start, std::string_view text, std::string_view needle) {
  return Find(start, text, Needle(needle, CaseMode::NoCase));
}

std::size_t FindExact(std::size_t start, std::string_view text, std::string_view needle) {
  return Find(start, text, Needle(needle, CaseMode::Exact));
}

bool Contains(std::string_view text, const Needle& needle) {
  return IndexOf(text, needle, 0) != std::string_view::npos;
}

bool HasExtensionNoCase(std::string_view name, std::string_view extension) {
  return name.size() > extension.size() && SameTextNoCase(name.substr(name.size() - extension.size()), extension);
}

bool SameBytesNoCase(std::string_view a, std::string_view b) {
  // Eight bytes at a time; only words that differ as they stand are folded.
  std::size_t k = 0;
  for (; k + 8 <= a.size(); k += 8) {
    const std::uint64_t x = LoadWord(a.data() + k);
    const std::uint64_t y = LoadWord(b.data() + k);
    if (x != y && word_scan::FoldLetters(x) != word_scan::FoldLetters(y)) return false;
  }
  for (; k < a.size(); ++k) {
    if (a[k] != b[k] && FoldAscii(a[k]) != FoldAscii(b[k])) return false;
  }
  return true;
}

std::string FillHoles(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string text;
  auto argument = arguments.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t hole = pattern.find("{}", at);
    text.append(pattern.substr(at, hole - at));
    if (hole == std::string_view::npos) break;
    if (argument != arguments.end()) text.append(*argument++);
    at = hole + 2;
  }
  return text;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = FoldAscii(c);
  return lower;
}

namespace {

// The collapse from `run`, the second byte of the first pair that may be two
// blanks; out of line, so that a text without such a pair is told cheaply.
[[gnu::noinline]] void CollapseBlankRunsFrom(std::string& text, std::size_t run) {
  while (run < text.size() && !(text[run] == ' ' && text[run - 1] == ' ')) ++run;
  if (run >= text.size()) return;
  std::size_t write = run;
  for (std::size_t read = run + 1; read < text.size(); ++read) {
    if (text[read] == ' ' && text[write - 1] == ' ') continue;
    text[write++] = text[read];
  }
  text.resize(write);
}

}  // namespace

void CollapseBlankRuns(std::string& text) {
  static constexpr Needle kTwoBlanks("  ", CaseMode::Exact);
  // True when none of the eight pairs whose second blanks would lie from `second` on are two blanks.
  const auto noPairsAt = [&text](std::size_t second) {
    return kTwoBlanks.Candidates(LoadWord(text.data() + second - 1), LoadWord(text.data() + second)) == 0;
  };
  // `run` is the second byte of the pair looked at: pairs are skipped eight at a time, the last
  // few in one word that overlaps pairs already looked at (or the whole text in one word, with
  // zeros above it, which are not blanks).
  std::size_t run = 1;
  if (text.size() <= 8) {
    const std::uint64_t blanks = word_scan::BytesEqualTo(LoadShortText(text), ' ');
    if ((blanks & (blanks >> 8)) == 0) return;
  } else {
    while (run + 8 <= text.size() && noPairsAt(run)) run += 8;
    if (run + 8 > text.size() && noPairsAt(text.size() - 8)) return;
  }
  CollapseBlankRunsFrom(text, run);
}

namespace {
constexpr std::size_t kKeptBufferLimit = std::size_t{1} << 20;
}  // namespace

bool ReplaceText(std::string& text, std::string_view find, std::string_view replacement, Count count, CaseMode mode) {
  return ReplaceText(text, Needle(find, mode), replacement, count);
}

namespace {

// Every occurrence from the first, `hit`, where the text shrinks: it is
// rewritten in place from front to back, and what is written never reaches
// the bytes still to be searched.
void ReplaceAllShrinking(std::string& text, const Needle& find, std::string_view replacement, std::size_t hit) {
  char* const bytes = text.data();
  std::size_t write = hit;
  std::size_t read = hit;
  while (hit != std::string_view::npos) {
    std::memmove(bytes + write, bytes + read, hit - read);
    write += hit - read;
    std::memmove(bytes + write, replacement.data(), replacement.size());
    write += replacement.size();
    read = hit + find.Size();
    hit = IndexOf(text, find, read);
  }
  std::memmove(bytes + write, bytes + read, text.size() - read);
  text.resize(write + text.size() - read);
}

// Every occurrence from the first, `hit`, where the text grows: a single one
// in place, more built in a buffer kept from call to call and copied back, so
// that a line whose length ends up within its capacity costs no allocation.
void ReplaceAllGrowing(std::string& text, const Needle& find, std::string_view replacement, std::size_t hit) {
  if (IndexOf(text, find, hit + find.Size()) == std::string_view::npos) {
    text.replace(hit, find.Size(), replacement);  // the usual case, a single occurrence, in place
    return;
  }
  thread_local std::string result;
  result.clear();
  std::size_t cursor = 0;
  while (hit != std::string_view::npos) {
    result.append(text, cursor, hit - cursor);
    result.append(replacement);
    cursor = hit + find.Size();
    hit = IndexOf(text, find, cursor);
  }
  result.append(text, cursor, std::string::npos);
  text.assign(result);
  if (result.capacity() > kKeptBufferLimit) std::string().swap(result);  // after a very long line
}

// The replacements from the first occurrence, `hit`; kept apart from the
// search so that a text without one pays for the search alone.
[[gnu::noinline]] void ReplaceFrom(std::string& text, const Needle& find, std::string_view replacement, Count count,
                                   std::size_t hit) {
  if (count == Count::All && replacement.size() < find.Size()) return ReplaceAllShrinking(text, find, replacement, hit);
  if (count == Count::All && replacement.size() > find.Size()) return ReplaceAllGrowing(text, find, replacement, hit);
  // A single or same-length replacement is made in place.
  do {
    text.replace(hit, find.Size(), replacement);
    if (count == Count::First) break;
    hit = IndexOf(text, find, hit + replacement.size());
  } while (hit != std::string_view::npos);
}

}  // namespace

bool ReplaceText(std::string& text, const Needle& find, std::string_view replacement, Count count) {
  return ReplaceText(text, 1, find, replacement, count);
}

bool ReplaceText(std::string& text, std::size_t start, const Needle& find, std::string_view replacement, Count count) {
  const std::size_t hit = IndexOf(text, find, start == 0 ? 0 : start - 1);
  if (hit == std::string_view::npos) return false;
  ReplaceFrom(text, find, replacement, count, hit);
  return true;
}

}  // namespace quindral::text
