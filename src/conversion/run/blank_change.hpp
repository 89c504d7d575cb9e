// Blanks (spaces and tabs) between the words of a character's lines change
// nothing the engine reads, so both previews can set apart the lines whose
// change is only in their blanks.
#pragma once

#include <string>
#include <string_view>

namespace quindral::conversion {

// The line's other characters, in order: what is compared when blanks do not count.
std::string WithoutBlanks(std::string_view line);

// True when the lines differ, but only in their blanks.
bool DiffersOnlyInBlanks(std::string_view before, std::string_view after);

}  // namespace quindral::conversion
