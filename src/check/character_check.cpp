#include "check/character_check.hpp"

namespace quindral::check {

std::vector<Finding> CheckCharacter(const CharacterFolderView&) { return {}; }

}  // namespace quindral::check
