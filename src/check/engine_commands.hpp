// The commands the engine defines for every character, beside the character's own.
#pragma once

#include "check/expression_check.hpp"

namespace quindral::check {

// recovery, the buttons, holdfwd and the like: `Command = "..."` may name them
// even when the character's command file does not.
const CommandNames& EngineCommonCommands();

}  // namespace quindral::check
