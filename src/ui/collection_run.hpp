// Converting every character below a folder, several at once, with a word
// for each one as it begins and as it ends.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "conversion/run/core_types.hpp"

namespace quindral::ui {

struct CharacterResult {
  // Skipped: converted before; NewerSyntax: never converted, but it declares a release that reads the
  // newer syntax, and is skipped too; Cancelled: never begun.
  enum class Outcome { Converted, Skipped, NewerSyntax, Failed, Cancelled };
  std::filesystem::path folder;
  Outcome outcome = Outcome::Cancelled;
  std::size_t files = 0;
  std::size_t changedLines = 0;
  std::size_t keptLines = 0;  // lines rules kept as written
  std::string check;          // the check of what it wrote: "1 erro, 2 avisos; 1 erro novo"
  std::string failure;        // what stopped it, when it failed
};

// Told from the threads that do the work.
struct CollectionEvents {
  std::function<void(std::size_t count)> found;  // once the characters are known
  std::function<void(const std::filesystem::path& folder)> started;
  std::function<void(const std::filesystem::path& folder)> finished;
};

// Converts every character folder below `root` (FindCharacterFolders) on up to
// `jobs` threads, and checks what each conversion wrote; a character that needs no conversion is skipped. Once `cancel`
// is set, the characters in hand finish whole and the rest are left Cancelled. Fails only when the folders cannot be
// searched.
conversion::Result<std::vector<CharacterResult>> ConvertCollection(const std::filesystem::path& root,
                                                                   conversion::FileSystem& files, std::size_t jobs,
                                                                   const std::atomic<bool>& cancel,
                                                                   const CollectionEvents& events);

}  // namespace quindral::ui
