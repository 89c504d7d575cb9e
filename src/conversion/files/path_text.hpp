// The project's convention for names: a std::string holds UTF-8, and crosses
// to and from std::filesystem::path only here. On Windows a path holds UTF-16
// and these convert; on POSIX systems they copy the bytes as they are.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quindral::conversion {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The name of the last part of `path`, as UTF-8.
inline std::string Utf8FileName(const std::filesystem::path& path) { return Utf8FromPath(path.filename()); }

}  // namespace quindral::conversion
