// The SHA-256 digest of bytes as they stream by (libgcrypt), so that a copy
// kept in Backup can later be checked against what was kept, byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quindral::conversion {

class ContentDigest {
 public:
  ContentDigest();
  ~ContentDigest();
  ContentDigest(const ContentDigest&) = delete;
  ContentDigest& operator=(const ContentDigest&) = delete;

  void Add(const char* data, std::size_t size);
  std::uint64_t Size() const { return size_; }
  // The 64 lowercase hex digits of the digest of everything added so far.
  std::string Hex();

 private:
  void* handle_;  // libgcrypt's digest handle
  std::uint64_t size_ = 0;
};

// The hex SHA-256 of `text`.
std::string DigestOfText(std::string_view text);

}  // namespace quindral::conversion
