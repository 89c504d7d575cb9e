/*
 * Seals a record's text with a digest and checks it on reading, and escapes names so that each
 * fits on one line. Escape names before they go into the body, then seal the finished body;
 * reading goes the other way, Unsealed first.
 */
#include "conversion/run/backup_record.hpp"

#include <string_view>

#include "conversion/files/content_digest.hpp"

namespace quindral::conversion {

namespace {

constexpr std::string_view kSealWord = "end ";

}  // namespace

std::string Sealed(std::string body) {
  const std::string digest = DigestOfText(body);
  body += kSealWord;
  body += digest;
  body += '\n';
  return body;
}

std::optional<std::string> Unsealed(const std::string& text) {
  if (!text.ends_with('\n')) return std::nullopt;
  // Starts before the final line feed to find the one ending the line above the seal: in "a\nend
  // D\n" it is at 1, so the body is "a\n".
  const std::size_t start = text.rfind('\n', text.size() - 2);
  const std::size_t sealAt = start == std::string::npos ? 0 : start + 1;
  const std::string_view seal = std::string_view(text).substr(sealAt, text.size() - 1 - sealAt);
  if (!seal.starts_with(kSealWord)) return std::nullopt;
  std::string body = text.substr(0, sealAt);
  if (seal.substr(kSealWord.size()) != DigestOfText(body)) return std::nullopt;
  return body;
}

std::string Escaped(std::string_view name) {
  std::string escaped;
  for (const char c : name) {
    if (c == '\\') escaped += "\\\\";
    else if (c == '\n') escaped += "\\n";
    else if (c == '\r') escaped += "\\r";
    else escaped += c;
  }
  return escaped;
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string name;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '\\') {
      name += text[k];
      continue;
    }
    // A backslash at the end, or before an unknown character, makes the whole name unreadable
    // instead of being guessed at.
    if (++k == text.size()) return std::nullopt;
    if (text[k] == '\\') name += '\\';
    else if (text[k] == 'n') name += '\n';
    else if (text[k] == 'r') name += '\r';
    else return std::nullopt;
  }
  return name;
}

}  // namespace quindral::conversion
