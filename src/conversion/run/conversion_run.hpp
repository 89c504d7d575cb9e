// One conversion of a character folder: the Backup folder, the four passes
// in order, and what it did, for the front ends to word.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "conversion/files/file_system.hpp"
#include "conversion/run/conversion_outcome.hpp"

namespace quindral::conversion {

struct ConversionOptions {
  bool force = false;  // convert a character that needs no conversion all the same
  // Set (by a signal) to stop at the next safe point; the folder is then left as it was.
  const std::atomic<bool>* interrupted = nullptr;
};

// Converts every definition, animation, state and command file of `folder`,
// as one change (FolderTransaction), holding the folder (HoldFolder)
// throughout: pass after pass, file after file, each file's converted content
// and its copies for Backup are written aside and flushed, then put in place
// together. Backup gets a generation with the files as they were, and
// Backup/NAME the copy of each. A failure, or an interruption, before they are
// put in place leaves the folder as it was; one while they are put in place
// puts back what was replaced. A folder with no character file, or a
// character that needs no conversion (unless forced), is refused, and nothing
// is created.
ConversionOutcome RunConversion(const std::filesystem::path& folder, const ConversionOptions& options = {},
                                FileSystem& files = MachineFileSystem());

// The folder as a user is shown it: absolute, without a trailing separator except at the root.
std::filesystem::path ShownFolder(const std::filesystem::path& folder);

// The shown folder followed by one separator.
std::string FolderPath(const std::filesystem::path& folder);

}  // namespace quindral::conversion
