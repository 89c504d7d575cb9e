// The set of ASCII bytes a text holds, letters folded to lower case: a cheap
// test that a needle cannot occur in a text, so a search can be skipped.
#pragma once

#include <cstdint>
#include <string_view>

namespace quindral::text {

class CharacterSet {
 public:
  constexpr CharacterSet() = default;
  constexpr explicit CharacterSet(std::string_view text) { Add(text); }

  // Bytes from 0x80 on are not recorded: no needle holds them.
  constexpr void Add(std::string_view text) {
    std::uint64_t low = 0;   // bytes 0x00-0x3F
    std::uint64_t high = 0;  // bytes 0x40-0x7F
    for (const char c : text) {
      auto byte = static_cast<unsigned char>(c);
      byte |= static_cast<unsigned char>((static_cast<unsigned char>(byte - 'A') < 26u) << 5);  // fold A-Z
      const std::uint64_t bit = std::uint64_t{1} << (byte & 63u);
      low |= byte < 0x40 ? bit : 0;
      high |= (byte >> 6) == 1 ? bit : 0;
    }
    low_ |= low;
    high_ |= high;
  }

  // False when some byte of `needle` (in either letter case) is missing, so
  // `needle` cannot occur in the text, in either case mode. Needles are ASCII.
  constexpr bool MayContain(const CharacterSet& needle) const {
    return ((needle.low_ & ~low_) | (needle.high_ & ~high_)) == 0;
  }

 private:
  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

}  // namespace quindral::text
