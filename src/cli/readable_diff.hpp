// The diff a preview shows people: changed lines without their line ends, and
// one line before a file's header when its line ends become CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/run/preview.hpp"
#include "words/language.hpp"

namespace quindral::cli {

// How a preview shows a file.
struct DiffLook {
  bool colored = false;        // terminal colours on the header, the hunk lines and the removed and added lines
  std::size_t context = 3;     // unchanged lines around each change
  bool hideBlankOnly = false;  // lines whose change is only in their blanks are not shown as changes, only counted
  words::Language language = words::Language::Portuguese;  // of the notes about the file
};

struct ReadableFileDiff {
  std::string text;
  std::size_t blankOnlyLines = 0;  // counted only with DiffLook::hideBlankOnly
};

// The text is empty when nothing about the file changes. `label` names the file in the header
// ("aurora/aurora.cns" gives "--- a/aurora/aurora.cns"); hidden lines are counted after the hunks
// ("aurora/aurora.cns: 4.358 linhas só mudam espaços").
ReadableFileDiff ReadableDiff(const std::string& label, std::string_view before, std::string_view after,
                              const DiffLook& look);

// The lines of `file` that rules kept as written, each with its number, for
// the user to check by hand; empty when none.
std::string KeptLinesNote(words::Language language, const std::string& label, const conversion::FilePreview& file);

// True when every line of `text` ends in CR LF (an empty text has no other line end).
bool EndsAllInCrLf(std::string_view text);

}  // namespace quindral::cli
