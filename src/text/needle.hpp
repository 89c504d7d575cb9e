// A text to search for, with the word patterns its search compares eight text
// bytes against worked out once: at compile time for the texts of rule tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/word_scan.hpp"

namespace quindral::text {

enum class CaseMode { Exact, NoCase };

namespace needle_detail {

using word_scan::kEveryByte;
using word_scan::ZeroBytes;

// No-case matching folds the ASCII letters A-Z only.
constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// How one byte of a needle is compared: a no-case letter is matched by setting
// the lower-case bit of the text's byte, which folds A-Z and nothing else onto
// a-z; any other byte must be equal.
constexpr std::uint64_t FoldBit(char c, CaseMode mode) {
  return mode == CaseMode::NoCase && IsAsciiLetter(c) ? 0x20 : 0;
}
constexpr std::uint64_t WantedByte(char c, CaseMode mode) { return static_cast<unsigned char>(c) | FoldBit(c, mode); }

// One byte of the needle set against each byte of a word of text.
struct BytePattern {
  std::uint64_t fold = 0;
  std::uint64_t wanted = 0;

  // A pattern every byte matches, standing for the last byte of a one-byte needle.
  static constexpr BytePattern Any() { return {~std::uint64_t{0}, ~std::uint64_t{0}}; }
  static constexpr BytePattern For(char c, CaseMode mode) {
    return {FoldBit(c, mode) * kEveryByte, WantedByte(c, mode) * kEveryByte};
  }
  // Zero in every byte of `word` that matches.
  constexpr std::uint64_t Differences(std::uint64_t word) const { return (word | fold) ^ wanted; }
};

// The needle's bytes from `first` on, eight at most, set against a word of
// text read from where they would lie; a needle without such bytes matches
// every word.
struct WordPattern {
  std::uint64_t fold = 0;
  std::uint64_t wanted = 0;
  std::uint64_t mask = 0;

  static constexpr WordPattern For(std::string_view text, std::size_t first, CaseMode mode) {
    WordPattern pattern;
    const std::size_t bytes = text.size() <= first ? 0 : (text.size() - first < 8 ? text.size() - first : 8);
    for (std::size_t k = 0; k < bytes; ++k) {
      const std::uint64_t fold = FoldBit(text[first + k], mode);
      pattern.fold |= fold << (8 * k);
      pattern.wanted |= WantedByte(text[first + k], mode) << (8 * k);
    }
    pattern.mask = bytes == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
    return pattern;
  }
  constexpr bool Matches(std::uint64_t word) const { return ((word | fold) & mask) == wanted; }
};

}  // namespace needle_detail

class Needle {
 public:
  // How many of the needle's first bytes a candidate check compares as one
  // word, and how many are compared a word at a time in all.
  static constexpr std::size_t kHeadBytes = 8;
  static constexpr std::size_t kWordBytes = 2 * kHeadBytes;

  constexpr Needle(std::string_view text, CaseMode mode)
      : text_(text),
        mode_(mode),
        first_(text.empty() ? needle_detail::BytePattern::Any() : needle_detail::BytePattern::For(text[0], mode)),
        last_(text.size() < 2 ? needle_detail::BytePattern::Any() : needle_detail::BytePattern::For(text.back(), mode)),
        head_(needle_detail::WordPattern::For(text, 0, mode)),
        next_(needle_detail::WordPattern::For(text, kHeadBytes, mode)) {}

  constexpr std::string_view Text() const { return text_; }
  constexpr CaseMode Mode() const { return mode_; }
  constexpr std::size_t Size() const { return text_.size(); }

  // How far the needle's last byte lies from its first (0 for a needle of one byte or none).
  constexpr std::size_t LastByteOffset() const { return text_.size() < 2 ? 0 : text_.size() - 1; }

  // The high bit of each byte of `word` at which the needle may begin, judged
  // by its first byte there and its last in `atLast`, the word LastByteOffset() bytes on.
  constexpr std::uint64_t Candidates(std::uint64_t word, std::uint64_t atLast) const {
    // A byte is zero in both differences, and so in their union, only where both bytes match.
    return needle_detail::ZeroBytes(first_.Differences(word) | last_.Differences(atLast));
  }

  // Whether the needle's first eight bytes (or all, when shorter) match those
  // of `head`, text read from a candidate start.
  constexpr bool HeadMatches(std::uint64_t head) const { return head_.Matches(head); }
  // The same for its next eight bytes (those it has) and `word`, text read
  // eight bytes on from the start.
  constexpr bool NextWordMatches(std::uint64_t word) const { return next_.Matches(word); }

 private:
  std::string_view text_;
  CaseMode mode_;
  needle_detail::BytePattern first_;
  needle_detail::BytePattern last_;
  needle_detail::WordPattern head_;
  needle_detail::WordPattern next_;
};

}  // namespace quindral::text
