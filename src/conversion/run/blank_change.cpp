/*
 * Compares lines with spaces and tabs dropped: "a = 1" and "a=1" differ only in blanks, while two
 * identical lines do not.
 */
#include "conversion/run/blank_change.hpp"

namespace quindral::conversion {

std::string WithoutBlanks(std::string_view line) {
  std::string kept;
  for (const char c : line) {
    if (c != ' ' && c != '\t') kept += c;
  }
  return kept;
}

bool DiffersOnlyInBlanks(std::string_view before, std::string_view after) {
  return before != after && WithoutBlanks(before) == WithoutBlanks(after);
}

}  // namespace quindral::conversion
