// How a conversion of a character folder ended: converted, refused (and why),
// or failed (and why). Callers ask which, and read only what that end gives.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/lines/change_tally.hpp"
#include "conversion/run/converted_guard.hpp"
#include "conversion/run/folder_transaction.hpp"

namespace quindral::conversion {

struct FolderPicture;

// What the conversion did to one file.
struct FileReport {
  std::filesystem::path path;
  std::size_t changedLines = 0;
  KeptLines keptLines;  // the lines of the converted file that rules kept as written
  LineMap lines = {};   // which original lines each converted line stands for
};

// What a conversion found in the folder beside its work, told whether it converted or refused.
struct FolderNotes {
  RecoveryOutcome recovered;         // an interrupted change found first, and what was done about it
  std::vector<std::string> links;    // symbolic links named like character files, left alone
  std::vector<std::string> folders;  // folders named like character files, left alone
};

struct Converted {
  std::vector<FileReport> files;  // in the order they were converted
  FolderNotes notes;
};

// Nothing was converted, and nothing went wrong: there was nothing to convert.
struct Refusal {
  enum class Why {
    NoCharacterFiles,   // the folder holds no definition, animation, state or command file
    NeedsNoConversion,  // the guard's verdict: converted already, or written for the newer syntax
  };
  Why why = Why::NoCharacterFiles;
  GuardVerdict verdict;  // with NeedsNoConversion: Converted or NewerSyntax
  FolderNotes notes;
};

class ConversionOutcome {
 public:
  ConversionOutcome(Converted converted) : end_(std::move(converted)) {}  // NOLINT(google-explicit-constructor)
  ConversionOutcome(Refusal refusal) : end_(std::move(refusal)) {}        // NOLINT(google-explicit-constructor)
  ConversionOutcome(Failure failure) : end_(std::move(failure)) {}        // NOLINT(google-explicit-constructor)

  // Each is null unless the conversion ended that way.
  const Converted* converted() const { return std::get_if<Converted>(&end_); }
  const Refusal* refusal() const { return std::get_if<Refusal>(&end_); }
  const Failure* failure() const { return std::get_if<Failure>(&end_); }

 private:
  std::variant<Converted, Refusal, Failure> end_;
};

// The guard's decision on a picture of the folder (DecideConversionGuard) as the end of a conversion: a
// refusal, with `notes`, when the character needs no conversion; a failure
// when that could not be read; nothing when it is to be converted.
std::optional<ConversionOutcome> GuardRefusal(const FolderPicture& picture, bool force, FileSystem& files,
                                              const FolderNotes& notes);

}  // namespace quindral::conversion
