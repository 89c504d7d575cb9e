// Byte tests eight at a time: eight bytes of text read as one 64-bit word,
// the first byte lowest, whatever the machine's byte order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quindral::text::word_scan {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

inline std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The high bit of every zero byte of `word`, and possibly of a byte just above
// one (the borrow of the subtraction): the lowest flag is always a true zero.
constexpr std::uint64_t ZeroBytes(std::uint64_t word) { return (word - kEveryByte) & ~word & kHighBits; }

constexpr std::uint64_t BytesEqualTo(std::uint64_t word, unsigned char byte) {
  return ZeroBytes(word ^ (byte * kEveryByte));
}

// Which byte (0-7) of the word the lowest flag stands for.
constexpr std::size_t FirstFlaggedByte(std::uint64_t flags) {
  return static_cast<std::size_t>(std::countr_zero(flags)) / 8;
}

}  // namespace quindral::text::word_scan
