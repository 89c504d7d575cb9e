/*
 * Drives the checks of whole files, pulling blocks or lines from a reader until it runs out and
 * leaving the results in the caller's findings or name set.
 */
#include "check/file_checks.hpp"

namespace quindral::check {

// Files must come in the engine's order and share one `numbers`, which carries the Statedefs
// already defined from one call to the next.
void CheckStateFile(LineSource& source, const StateContext& context, StatedefNumbers& numbers, FileFindings& findings) {
  StateBlockReader reader(source, findings, numbers);
  StateBlock block;
  while (reader.Next(block)) {
    if (block.kind == StateBlock::Kind::Statedef) {
      CheckStatedefBlock(block, context, findings);
    } else {
      CheckControllerBlock(block, context, findings);
    }
  }
}

void CheckIniFile(LineSource& source, FileFindings& findings) {
  IniLineReader reader(source);
  IniLine line;
  while (reader.Next(line)) {
    if (line.semicolonInQuotes) findings.Add(Code::SemicolonInQuotes, line.number);
  }
}

void ReadConstantNames(LineSource& source, ConstantNames& names) {
  IniLineReader reader(source);
  IniLine line;
  bool inConstants = false;
  while (reader.Next(line)) {
    if (line.kind == IniLine::Kind::Section || line.kind == IniLine::Kind::BrokenSection) {
      // A broken header also closes the constants, so the keys under it are not collected.
      inConstants = line.kind == IniLine::Kind::Section && SectionWord(line.section) == "constants";
    } else if (inConstants && line.kind == IniLine::Kind::Key) {
      names.insert(line.key);
    }
  }
}

}  // namespace quindral::check
