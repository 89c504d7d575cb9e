// The four file passes of a conversion, one per kind of character file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "conversion/failure.hpp"
#include "conversion/file_kind.hpp"
#include "conversion/file_system.hpp"
#include "conversion/replacement_sequence.hpp"

namespace quindral::conversion {

// Handles one file of a pass, with the step and state the pass's files share.
using FileHandler = std::function<Status(const std::filesystem::path& file, const FileKindTraits& kind,
                                         KindStep& step, PassState& state)>;

// Calls `handle` for each file of the kind in `folder`, in listing order, with
// one step and one state for the whole pass. Stops at the first failure.
Status RunPass(FileSystem& files, const std::filesystem::path& folder, FileKind kind, const FileHandler& handle);

// The passes in the order a conversion runs them.
inline constexpr std::array kPassOrder{FileKind::Definition, FileKind::Animation, FileKind::State,
                                       FileKind::Command};

struct ConversionContext {
  FileSystem& files;
  std::filesystem::path folder;        // the character's folder
  std::filesystem::path backupFolder;  // folder/Backup
  ReplacementSequence replacements{files, backupFolder};  // for the files of every pass, in order
};

// Lists the files of every pass, in pass order, and adds them to the
// context's replacements; then each file is rewritten line by line into a
// temporary file, which the replacements put in its place after copying the
// file into Backup. Passes share no state, so each runs on a thread of its
// own when the replacements do (which keep what ends on disk in pass order).
// A pass stops at its first failure, and the run at the first in pass order:
// the replacements finish with it. Returns the failure of a listing, after
// which no later pass is listed.
Status ConvertAllPasses(ConversionContext& context);

}  // namespace quindral::conversion
