// Byte tests eight at a time: eight bytes of text read as one 64-bit word,
// the first byte lowest, whatever the machine's byte order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quindral::text::word_scan {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

inline std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// Four or two bytes read as one number, the first byte lowest.
inline std::uint64_t LoadFour(const char* bytes) {
  std::uint32_t part;
  std::memcpy(&part, bytes, 4);
  if constexpr (std::endian::native == std::endian::big) part = __builtin_bswap32(part);
  return part;
}
inline std::uint64_t LoadTwo(const char* bytes) {
  std::uint16_t part;
  std::memcpy(&part, bytes, 2);
  if constexpr (std::endian::native == std::endian::big) part = __builtin_bswap16(part);
  return part;
}

// A text of at most eight bytes as one word with zeros above it: two loads
// that overlap where the text is shorter than twice their width.
[[gnu::noinline]] inline std::uint64_t LoadShortText(std::string_view text) {
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  if (size >= 4) return LoadFour(bytes) | LoadFour(bytes + size - 4) << (8 * (size - 4));
  if (size >= 2) return LoadTwo(bytes) | LoadTwo(bytes + size - 2) << (8 * (size - 2));
  return size == 1 ? static_cast<unsigned char>(bytes[0]) : 0;
}

// The last bytes of `text`, from `at` on (at most eight), as one word with zeros above them.
inline std::uint64_t LoadTail(std::string_view text, std::size_t at) {
  if (text.size() < 8) return LoadShortText(text.substr(at));
  return LoadWord(text.data() + text.size() - 8) >> (8 * (8 - (text.size() - at)));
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

// Every byte A-Z of `word` folded to a-z, the others as they are. The sums
// are made on seven bits a byte, so that no carry crosses into the next byte.
constexpr std::uint64_t FoldLetters(std::uint64_t word) {
  const std::uint64_t low = word & ~kHighBits;
  const std::uint64_t fromA = low + (0x80 - 'A') * kEveryByte;        // high bit where a byte is 'A' or above
  const std::uint64_t beyondZ = low + (0x80 - 'Z' - 1) * kEveryByte;  // high bit where it is above 'Z'
  const std::uint64_t upper = fromA & ~beyondZ & ~word & kHighBits;
  return word | (upper >> 2);
}

}  // namespace quindral::text::word_scan
