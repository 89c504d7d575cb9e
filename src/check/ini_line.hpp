// One line of a character's INI-like file as the engine's readers see it: a
// section header, a key and its value, or a line they drop.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "check/character_check.hpp"

namespace quindral::check {

struct IniLine {
  enum class Kind {
    Empty,             // nothing before the comment
    Section,           // "[name]": `section` holds the text between the brackets
    BrokenSection,     // "[" with no "]": skipped, and the keys below it with it
    Key,               // "key = value"
    KeyWithoutEquals,  // "key junk": a key, a blank, no "="
    Word,              // neither "=" nor a blank (or nothing before "="): dropped
  };
  Kind kind = Kind::Empty;
  std::size_t number = 0;          // 1-based
  std::string_view text;           // the line without its comment, trimmed
  std::string_view section;        // Section: the text between "[" and the first "]"
  std::string key;                 // Key, KeyWithoutEquals: the first word before "=", lower-cased
  std::string_view value;          // Key: what follows the first "=", trimmed
  bool semicolonInQuotes = false;  // the ";" that cut the line stood inside a quoted text
};

// Reads `raw` (line `number`): ";" cuts the line even inside quotes, as the engine does.
// The views in the result point into `raw`.
IniLine ReadIniLine(std::string_view raw, std::size_t number);

// The lower-cased first word of a section name: the engine matches sections on it.
std::string SectionWord(std::string_view section);

// Reads a file line by line, holding only the current line.
class IniLineReader {
 public:
  explicit IniLineReader(LineSource& source) : source_(source) {}
  // The next line; false at the end. The line's views hold until the next call.
  bool Next(IniLine& line);

 private:
  LineSource& source_;
  std::string raw_;
  std::size_t number_ = 0;
};

}  // namespace quindral::check
