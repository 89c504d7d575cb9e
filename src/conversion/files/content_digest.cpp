/*
 * Computes SHA-256 over bytes added piece by piece. Each ContentDigest owns one libgcrypt handle,
 * opened by its constructor and closed by its destructor, which is why it cannot be copied.
 */
#include "conversion/files/content_digest.hpp"

#include <gcrypt.h>

#include <new>

namespace quindral::conversion {

namespace {

// libgcrypt asks to be set up once, before its first use.
void EnsureLibraryReady() {
  // The initializer of a static local runs once, even when several threads get here together.
  static const bool ready = [] {
    gcry_check_version(nullptr);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    return true;
  }();
  (void)ready;
}

gcry_md_hd_t HandleOf(void* handle) { return static_cast<gcry_md_hd_t>(handle); }

}  // namespace

ContentDigest::ContentDigest() {
  EnsureLibraryReady();
  gcry_md_hd_t handle = nullptr;
  if (gcry_md_open(&handle, GCRY_MD_SHA256, 0) != 0) throw std::bad_alloc();
  handle_ = handle;
}

ContentDigest::~ContentDigest() { gcry_md_close(HandleOf(handle_)); }

void ContentDigest::Add(const char* data, std::size_t size) {
  gcry_md_write(HandleOf(handle_), data, size);
  size_ += size;
}

std::string ContentDigest::Hex() {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Reading finalizes the digest, so all bytes must be added before the first call of Hex.
  const unsigned char* digest = gcry_md_read(HandleOf(handle_), GCRY_MD_SHA256);
  std::string hex;
  for (unsigned k = 0; k < gcry_md_get_algo_dlen(GCRY_MD_SHA256); ++k) {
    // High half first: the byte 0x3f becomes "3f".
    hex += kDigits[digest[k] >> 4];
    hex += kDigits[digest[k] & 15];
  }
  return hex;
}

std::string DigestOfText(std::string_view text) {
  ContentDigest digest;
  digest.Add(text.data(), text.size());
  return digest.Hex();
}

}  // namespace quindral::conversion
