// Reads a state file block by block, as the engine compiles it: a [Statedef]
// block, then its [State] controller blocks. Holds only the current block.
// Reports what concerns the file's structure itself.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/character_check.hpp"
#include "check/finding_codes.hpp"
#include "check/ini_line.hpp"
#include "check/number_set.hpp"

namespace quindral::check {

struct BlockLine {
  std::size_t number = 0;
  IniLine::Kind kind = IniLine::Kind::Key;  // Key, KeyWithoutEquals or Word
  std::string key;                          // lower case
  std::string value;
  bool semicolonInQuotes = false;  // the line was cut inside a quoted text
};

struct StateBlock {
  enum class Kind { Statedef, State };
  Kind kind = Kind::Statedef;
  std::size_t headerLine = 0;
  std::vector<BlockLine> lines;
};

// The Statedef numbers already defined, over the character's state files in the order the engine reads them.
using StatedefNumbers = NumberSet;

class StateBlockReader {
 public:
  StateBlockReader(LineSource& source, FileFindings& findings, StatedefNumbers& numbers)
      : lines_(source), findings_(findings), numbers_(numbers) {}

  // The next block the engine compiles; false at the end of the file. Blocks the
  // engine skips (a misspelt or repeated Statedef and its controllers, a [State]
  // outside any Statedef) are reported where it matters and not handed out.
  bool Next(StateBlock& block);

 private:
  enum class Place { BeforeFirstStatedef, InStatedef, Skipping };
  // Takes a header line; whether it opens a block that is handed out.
  bool OpenBlock(const IniLine& line, StateBlock& block);

  IniLineReader lines_;
  FileFindings& findings_;
  StatedefNumbers& numbers_;
  Place place_ = Place::BeforeFirstStatedef;
  bool collecting_ = false;      // the lines read belong to `pending_`
  bool inOtherSection_ = false;  // the lines read belong to a section neither of states nor of commands
  StateBlock pending_;
};

}  // namespace quindral::check
