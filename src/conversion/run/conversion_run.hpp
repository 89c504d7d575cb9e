// One conversion of a character folder: the Backup folder, the four passes
// in order, and what it did, for the front ends to word.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/lines/change_tally.hpp"
#include "conversion/run/converted_guard.hpp"
#include "conversion/run/folder_transaction.hpp"

namespace quindral::conversion {

// What the conversion did to one file.
struct FileReport {
  std::filesystem::path path;
  std::size_t changedLines = 0;
  KeptLines keptLines;  // the lines of the converted file that rules kept as written
  LineMap lines = {};   // which original lines each converted line stands for
};

struct ConversionOptions {
  bool force = false;  // convert a character that needs no conversion all the same
  // Set (by a signal) to stop at the next safe point; the folder is then left as it was.
  const std::atomic<bool>* interrupted = nullptr;
};

struct ConversionOutcome {
  RecoveryOutcome recovered;  // an interrupted change found first, and what was done about it
  GuardVerdict refused;       // why nothing was converted, when it needed no conversion (NotConverted otherwise)
  std::vector<FileReport> files;  // in the order they were converted
  std::vector<std::string> links;    // symbolic links named like character files, left alone
  std::vector<std::string> folders;  // folders named like character files, left alone

  // True when the character needed no conversion and nothing was done.
  bool Refused() const { return refused.state != GuardVerdict::State::NotConverted; }
};

// Converts every definition, animation, state and command file of `folder`,
// as one change (FolderTransaction), holding the folder (HoldFolder)
// throughout: pass after pass, file after file, each file's converted content
// and its copies for Backup are written aside and flushed, then put in place
// together. Backup gets a generation with the files as they were, and
// Backup/NAME the copy of each. A failure, or an interruption, before they are
// put in place leaves the folder as it was; one while they are put in place
// puts back what was replaced. A folder with no character file is refused,
// and nothing is created.
Result<ConversionOutcome> RunConversion(const std::filesystem::path& folder, const ConversionOptions& options = {},
                                        FileSystem& files = MachineFileSystem());

// The folder as a user is shown it: absolute, without a trailing separator except at the root.
std::filesystem::path ShownFolder(const std::filesystem::path& folder);

// The shown folder followed by one separator.
std::string FolderPath(const std::filesystem::path& folder);

}  // namespace quindral::conversion
