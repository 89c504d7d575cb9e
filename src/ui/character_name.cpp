/*
 * Reads a definition line by line with what follows ";" dropped, and keeps in one flag whether the
 * latest section header was [Info]. The first `name` assignment met while that flag is set ends
 * the reading. The helpers only narrow views, so the value is copied once, on return.
 */
#include "ui/character_name.hpp"

#include <QByteArrayView>
#include <string_view>

#include "conversion/run/text_lines.hpp"

namespace quindral::ui {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name of a section header ("[ Info ]" gives "Info"); nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  // The size test comes first because front() and back() need a non-empty text; "[]" passes and
  // gives an empty name.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
  return TrimBlanks(line.substr(1, line.size() - 2));
}

// Letter case aside; the words compared with are ASCII.
bool SameWord(std::string_view text, std::string_view word) {
  return QByteArrayView(text).compare(QByteArrayView(word), Qt::CaseInsensitive) == 0;
}

std::string_view Unquoted(std::string_view value) {
  // A lone quote is both first and last character; the size test keeps it as it is.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

std::optional<std::string> ReadCharacterName(std::istream& definition) {
  conversion::LineReader reader(definition);
  bool inInfo = false;
  std::string_view line;
  while (reader.ReadLine(line)) {
    const std::string_view text = TrimBlanks(line.substr(0, line.find(';')));
    if (const auto section = SectionName(text)) {
      inInfo = SameWord(*section, "Info");
      continue;
    }
    // Only the first "=" splits the line, so a value may hold further ones.
    const auto equals = text.find('=');
    if (inInfo && equals != std::string_view::npos &&
        SameWord(TrimBlanks(text.substr(0, equals)), "name")) {
      return std::string(Unquoted(TrimBlanks(text.substr(equals + 1))));
    }
  }
  return std::nullopt;
}

}  // namespace quindral::ui
