// The set of ASCII bytes a text holds, letters folded to lower case: a cheap
// test that a needle cannot occur in a text, so a search can be skipped.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace quindral::text {

namespace character_set_detail {
struct Bits {
  std::uint64_t low = 0;   // bytes 0x00-0x3F
  std::uint64_t high = 0;  // bytes 0x40-0x7F
};
// The bit each byte sets, letters folded to lower case; none for bytes from 0x80 on.
inline constexpr std::array<Bits, 256> kByteBits = [] {
  std::array<Bits, 256> table{};
  for (unsigned byte = 0; byte < 0x80; ++byte) {
    const unsigned folded = (byte >= 'A' && byte <= 'Z') ? byte - 'A' + 'a' : byte;
    const std::uint64_t bit = std::uint64_t{1} << (folded & 63u);
    (folded < 0x40 ? table[byte].low : table[byte].high) = bit;
  }
  return table;
}();
}  // namespace character_set_detail

class CharacterSet {
 public:
  constexpr CharacterSet() = default;
  constexpr explicit CharacterSet(std::string_view text) { Add(text); }

  // Bytes from 0x80 on are not recorded: no needle holds them.
  constexpr void Add(std::string_view text) {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    // A table lookup per byte: this runs over every line several times.
    for (const char c : text) {
      const character_set_detail::Bits& bits = character_set_detail::kByteBits[static_cast<unsigned char>(c)];
      low |= bits.low;
      high |= bits.high;
    }
    low_ |= low;
    high_ |= high;
  }

  // False when some byte of `needle` (in either letter case) is missing, so
  // `needle` cannot occur in the text, in either case mode. Needles are ASCII.
  constexpr bool MayContain(const CharacterSet& needle) const {
    return ((needle.low_ & ~low_) | (needle.high_ & ~high_)) == 0;
  }

  // Calls `visit` with each byte of `wanted` (letters in lower case) that this set lacks.
  template <typename Visit>
  constexpr void ForEachMissing(const CharacterSet& wanted, Visit visit) const {
    for (std::uint64_t missing = wanted.low_ & ~low_; missing != 0; missing &= missing - 1) {
      visit(static_cast<unsigned char>(std::countr_zero(missing)));
    }
    for (std::uint64_t missing = wanted.high_ & ~high_; missing != 0; missing &= missing - 1) {
      visit(static_cast<unsigned char>(0x40 + std::countr_zero(missing)));
    }
  }

 private:
  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

}  // namespace quindral::text
