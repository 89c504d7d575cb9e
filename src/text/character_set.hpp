// The set of bytes a text holds, among the blanks, punctuation, digits and
// letters (folded to lower case) that rule texts are made of: a cheap test
// that a needle cannot occur in a text, so a search can be skipped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quindral::text {

namespace character_set_detail {
// Bytes 0x20-0x3F take bits 0-31 and the letters a-z (in either case) bits
// 32-57; other bytes are not recorded.
inline constexpr std::array<std::uint64_t, 256> kByteBits = [] {
  std::array<std::uint64_t, 256> table{};
  for (unsigned byte = 0x20; byte < 0x40; ++byte) table[byte] = std::uint64_t{1} << (byte - 0x20);
  for (unsigned letter = 0; letter < 26; ++letter) {
    table['a' + letter] = table['A' + letter] = std::uint64_t{1} << (32 + letter);
  }
  return table;
}();
}  // namespace character_set_detail

class CharacterSet {
 public:
  constexpr CharacterSet() = default;
  constexpr explicit CharacterSet(std::string_view text) { Add(text); }

  constexpr void Add(std::string_view text) {
    // A table lookup per byte, this runs over every line: eight bytes a step,
    // into two sets, so that the loop costs less per byte.
    std::uint64_t even = 0;
    std::uint64_t odd = 0;
    std::size_t k = 0;
    for (; k + 8 <= text.size(); k += 8) {
      even |= BitOf(text[k]) | BitOf(text[k + 2]) | BitOf(text[k + 4]) | BitOf(text[k + 6]);
      odd |= BitOf(text[k + 1]) | BitOf(text[k + 3]) | BitOf(text[k + 5]) | BitOf(text[k + 7]);
    }
    // The last bytes, fewer than eight: each case takes one and falls through.
    switch (text.size() - k) {
      case 7: odd |= BitOf(text[k + 6]); [[fallthrough]];
      case 6: even |= BitOf(text[k + 5]); [[fallthrough]];
      case 5: odd |= BitOf(text[k + 4]); [[fallthrough]];
      case 4: even |= BitOf(text[k + 3]); [[fallthrough]];
      case 3: odd |= BitOf(text[k + 2]); [[fallthrough]];
      case 2: even |= BitOf(text[k + 1]); [[fallthrough]];
      case 1: odd |= BitOf(text[k]);
    }
    bits_ |= even | odd;
  }

  constexpr bool operator==(const CharacterSet&) const = default;
  // Whether every byte of `other` is in this set: a text can only hold a
  // needle (in any letter case) whose set its own set holds.
  constexpr bool Holds(const CharacterSet& other) const { return (other.bits_ & ~bits_) == 0; }

  // The set read as eight bytes of bits, for table lookups.
  static constexpr std::size_t kBitGroups = 8;
  constexpr unsigned BitGroup(std::size_t group) const { return static_cast<unsigned>(bits_ >> (8 * group)) & 0xFFu; }

 private:
  static constexpr std::uint64_t BitOf(char c) {
    return character_set_detail::kByteBits[static_cast<unsigned char>(c)];
  }

  std::uint64_t bits_ = 0;
};

}  // namespace quindral::text
