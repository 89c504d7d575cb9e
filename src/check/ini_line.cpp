/*
 * Sorts each raw line into a kind and cuts out its section, key or value. The comment goes first,
 * then a leading "[" decides for a section, and only then are "=" and blanks looked at.
 */
#include "check/ini_line.hpp"

#include <algorithm>

#include "text/text_search.hpp"

namespace quindral::check {
namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string SectionWord(std::string_view section) {
  section = Trim(section);
  return text::LowerAscii(section.substr(0, section.find_first_of(" \t")));
}

IniLine ReadIniLine(std::string_view raw, std::size_t number) {
  IniLine line;
  line.number = number;
  const std::size_t semicolon = raw.find(';');
  if (semicolon != std::string_view::npos) {
    // An odd number of quotes before the ";" means one is still open: in `"a;b"` there is one, so
    // the flag is set.
    line.semicolonInQuotes =
        std::count(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(semicolon), '"') % 2 == 1;
  }
  line.text = Trim(raw.substr(0, semicolon));
  if (line.text.empty()) return line;

  if (line.text.front() == '[') {
    const std::size_t close = line.text.find(']');
    if (close == std::string_view::npos) {
      line.kind = IniLine::Kind::BrokenSection;
    } else {
      line.kind = IniLine::Kind::Section;
      line.section = line.text.substr(1, close - 1);
    }
    return line;
  }

  const std::size_t equals = line.text.find('=');
  const std::string_view before = equals == std::string_view::npos ? line.text : line.text.substr(0, equals);
  // The text is already trimmed, so without an "=" a blank here means a second word follows.
  const std::size_t blank = before.find_first_of(" \t");
  if (equals == std::string_view::npos && blank == std::string_view::npos) {
    line.kind = IniLine::Kind::Word;
    return line;
  }
  // Only the first word counts: "key junk = 3" gives the key "key" and the value "3".
  const std::string_view key = Trim(before).substr(0, Trim(before).find_first_of(" \t"));
  if (key.empty()) {
    line.kind = IniLine::Kind::Word;
    return line;
  }
  line.key = text::LowerAscii(key);
  if (equals == std::string_view::npos) {
    line.kind = IniLine::Kind::KeyWithoutEquals;
  } else {
    line.kind = IniLine::Kind::Key;
    line.value = Trim(line.text.substr(equals + 1));
  }
  return line;
}

bool IniLineReader::Next(IniLine& line) {
  // Overwrites raw_, which the views of the line before point into.
  if (!source_.Next(raw_)) return false;
  line = ReadIniLine(raw_, ++number_);
  return true;
}

}  // namespace quindral::check
