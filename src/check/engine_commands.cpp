/*
 * Holds one fixed set of command names, built on the first call and shared by reference from then
 * on.
 */
#include "check/engine_commands.hpp"

namespace quindral::check {

const CommandNames& EngineCommonCommands() {
  static const CommandNames names{
      "recovery", "x", "y",    "z",       "a",        "b",      "c",        "start",        "d",
      "w",        "m", "menu", "holdfwd", "holdback", "holdup", "holddown", "TagShiftBack", "TagShiftFwd"};
  return names;
}

}  // namespace quindral::check
