// The check of each kind of character file, each reading its file once, streamed.
#pragma once

#include <string>

#include "check/block_checks.hpp"
#include "check/character_check.hpp"
#include "check/expression_check.hpp"
#include "check/finding_codes.hpp"
#include "check/state_blocks.hpp"

namespace quindral::check {

// A state file (or the states of a command file): every block the engine compiles.
void CheckStateFile(LineSource& source, const StateContext& context, StatedefNumbers& numbers, FileFindings& findings);

// The [Command] sections of a command file: adds their names to `names` and
// reports a name not in quotes. Its states are checked by CheckStateFile.
void CheckCommandSections(LineSource& source, CommandNames& names, FileFindings& findings);

// The names of the [Constants] sections of the constants file, in lower case, added to `names`.
void ReadConstantNames(LineSource& source, ConstantNames& names);

// An animation file: its actions and frames.
void CheckAnimationFile(LineSource& source, FileFindings& findings);

// A file read only for its sections and keys (the constants file): a ";" inside quotes.
void CheckIniFile(LineSource& source, FileFindings& findings);

}  // namespace quindral::check
