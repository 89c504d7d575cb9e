// The engine release a definition file declares for its character, in
// "mugenversion" lines of its [Info] section, and whether that release
// already reads the newer syntax this program converts to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/run/info_section.hpp"

namespace quindral::conversion {

// Whether a mugenversion value names the release the conversion targets or a
// later one: a date "M,D,YYYY" or "YYYY.MM.DD" on or after 2000-07-31, or a
// release "X.Y" with X at least 1 ("1.0"). Blanks and tabs count for nothing.
// An older date, an empty value or any other text does not.
bool DeclaresNewerSyntax(std::string_view value);

// Reads the lines of one definition file, in order (its [Info] sections as
// InfoSection reads them), and keeps the first mugenversion value that
// declares the newer syntax.
class ReleaseDeclarations {
 public:
  // The next line of the file, without its line end.
  void Line(std::string_view line);
  // That value as written: trimmed, without its comment. None when no line declared one.
  const std::optional<std::string>& NewerSyntaxValue() const { return newerSyntaxValue_; }

 private:
  InfoSection info_;
  std::optional<std::string> newerSyntaxValue_;
};

}  // namespace quindral::conversion
