/*
 * Follows a definition file line by line and gives out the keys that stand under an [Info] header.
 * The one state is whether the last header was such a one, so an InfoSection must be fed the lines
 * in file order. ReadCharacterName does so up to the first `name` key.
 */
#include "conversion/run/info_section.hpp"

#include "check/ini_line.hpp"
#include "conversion/lines/definition_step.hpp"
#include "conversion/lines/line_reader.hpp"
#include "text/text_search.hpp"

namespace quindral::conversion {
namespace {

// "Info", the word of the header a conversion follows with its version line.
constexpr std::string_view kInfoWord = kInfoHeader.substr(1, kInfoHeader.size() - 2);

std::string_view Unquoted(std::string_view value) {
  // A lone quote is both front and back, so the size test keeps it as it is.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

std::optional<InfoKey> InfoSection::Line(std::string_view line) {
  const check::IniLine read = check::ReadIniLine(line, 0);
  // A broken header ends [Info] too, so keys after it are not taken for its own.
  if (read.kind == check::IniLine::Kind::Section || read.kind == check::IniLine::Kind::BrokenSection) {
    inInfo_ =
        read.kind == check::IniLine::Kind::Section && text::SameTextNoCase(check::SectionWord(read.section), kInfoWord);
    return std::nullopt;
  }
  if (!inInfo_ || read.kind != check::IniLine::Kind::Key) return std::nullopt;
  return InfoKey{read.key, read.value};
}

std::optional<std::string> ReadCharacterName(std::istream& definition) {
  LineReader reader(definition);
  InfoSection info;
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (const std::optional<InfoKey> key = info.Line(line); key && key->key == "name") {
      // The value points into the reader's line, so it is copied out. An empty name also ends the
      // search.
      return std::string(Unquoted(key->value));
    }
  }
  return std::nullopt;
}

}  // namespace quindral::conversion
