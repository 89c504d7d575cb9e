// The records kept in Backup (the journal, the generations' manifests): lines
// of "KEY VALUE", names escaped so that one never ends a line, and a seal, a
// last line "end DIGEST" with the SHA-256 of every byte before it. A record
// cut short, or with any byte changed, has no valid seal and is not believed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quindral::conversion {

// `body` (whole lines) followed by its seal.
std::string Sealed(std::string body);

// The body of a sealed record, or nothing when the seal is missing or does not match.
std::optional<std::string> Unsealed(const std::string& text);

// A name with backslashes, line feeds and carriage returns escaped, and back.
std::string Escaped(std::string_view name);
std::optional<std::string> Unescaped(std::string_view text);

}  // namespace quindral::conversion
