// A quick 64-bit hash of a byte string, taken over 8-byte words: the texts
// hashed are lines, mostly short, and a caller that needs certainty compares
// the bytes of the texts whose hashes agree.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/word_scan.hpp"

namespace quindral::text {

inline std::uint64_t HashBytes(std::string_view bytes) {
  constexpr std::uint64_t kMultiplier = 0xff51afd7ed558ccdULL;
  std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ bytes.size();
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    hash = (hash ^ word_scan::LoadWord(bytes.data() + at)) * kMultiplier;
    hash ^= hash >> 32;
  }
  const std::uint64_t rest = at < bytes.size() ? word_scan::LoadTail(bytes, at) : 0;
  hash = (hash ^ rest) * kMultiplier;
  return hash ^ (hash >> 29);
}

}  // namespace quindral::text
