// The [Info] section of a definition file, read line by line as the engine
// reads a character's files (check's IniLine): the one reader of its keys,
// for the release it declares and for the character's name.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace quindral::conversion {

struct InfoKey {
  std::string key;         // the first word before "=", lower-cased
  std::string_view value;  // what follows the first "=", trimmed, without the comment
};

class InfoSection {
 public:
  // The next line of the file, without its line end: its key when it is one of an [Info] section.
  // The value points into `line`.
  std::optional<InfoKey> Line(std::string_view line);

 private:
  bool inInfo_ = false;
};

// The `name` of the definition's [Info] section as written (surrounding quotes
// removed), read up to it. Nothing when no [Info] section holds a name or the stream fails.
std::optional<std::string> ReadCharacterName(std::istream& definition);

}  // namespace quindral::conversion
