// The diff a preview shows people: changed lines without their line ends, and
// one line before a file's header when its line ends become CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversion/run/preview.hpp"

namespace quindral::cli {

// Empty when nothing about the file changes. `label` names the file in the
// header ("aurora/aurora.cns" gives "--- a/aurora/aurora.cns"). `colored` adds
// terminal colours to the header, the hunk lines and the removed and added lines.
std::string ReadableDiff(const std::string& label, std::string_view before, std::string_view after, bool colored);

// The lines of `file` that rules kept as written, each with its number, for
// the user to check by hand; empty when none.
std::string KeptLinesNote(const std::string& label, const conversion::FilePreview& file);

// True when every line of `text` ends in CR LF (an empty text has no other line end).
bool EndsAllInCrLf(std::string_view text);

}  // namespace quindral::cli
