// The character's name as its definition file gives it: the `name` of the
// [Info] section, for the status line.
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace quindral::ui {

// Reads lines of a definition file up to the `name` of its [Info] section and
// returns its value as written (surrounding quotes removed). Letter case and
// blanks around the words are ignored, and so is what follows ";". Nothing
// when no [Info] section holds a name or the stream fails.
std::optional<std::string> ReadCharacterName(std::istream& definition);

}  // namespace quindral::ui
