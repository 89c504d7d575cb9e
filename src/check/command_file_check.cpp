#include <string_view>

#include "check/file_checks.hpp"
#include "check/ini_line.hpp"

namespace quindral::check {

void CheckCommandSections(LineSource& source, CommandNames& names, FileFindings& findings) {
  IniLineReader reader(source);
  IniLine line;
  bool inCommand = false;
  bool named = false;  // the section's first name was read: later ones are not
  while (reader.Next(line)) {
    if (line.kind == IniLine::Kind::Section || line.kind == IniLine::Kind::BrokenSection) {
      inCommand = line.kind == IniLine::Kind::Section && SectionWord(line.section).starts_with("command");
      named = false;
      continue;
    }
    if (!inCommand || line.key != "name" || line.kind != IniLine::Kind::Key || named) continue;
    named = true;
    const std::string_view value = line.value;
    if (value.empty()) continue;
    const std::size_t close = value.size() > 1 && value.front() == '"' ? value.find('"', 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      names.emplace(value.substr(1, close - 1));
      continue;
    }
    // The author meant the text as written to name the command.
    names.emplace(value.front() == '"' ? value.substr(1) : value);
    // A ";" inside the quotes cuts the name before its closing quote: the engine stops there too.
    findings.Add(Code::CommandNameNotQuoted, line.number, value);
  }
}

}  // namespace quindral::check
