// The history a Backup folder keeps: every run that changed the character
// leaves a generation, a folder that holds the files as they were before it,
// named by its number (a counter kept in the names: one more than the
// highest in Backup), the run's date and its kind. The number orders them,
// never the date, which a clock set back would turn around. Generations
// from before the counter ("DATE KIND") are read too, older than any numbered one.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/run/generation_manifest.hpp"

namespace quindral::conversion {

enum class GenerationKind {
  Conversion,  // the files as they were before a conversion
  Restore,     // the files a restore replaced
};

struct Generation {
  std::string name;  // of its folder in Backup: "0003 2026-12-24 12-52-23 conversão"
  GenerationKind kind = GenerationKind::Conversion;
  bool undone = false;             // a restore has put its files back
  std::vector<std::string> files;  // sorted
  unsigned long number = 0;        // its place in the counter; 0 for a generation from before the counter
  std::vector<KeptCopy> manifest;  // a numbered generation's copies as they were written, sorted by name
};

// The entries of a Backup folder, listed once for all a command reads of it.
Result<std::vector<FolderEntry>> ListBackup(FileSystem& files, const std::filesystem::path& backup);

// A name for a new generation: the next number of the counter among the
// entries of `backup`, the run's local date and time, and its kind.
std::string NewGenerationName(const std::vector<FolderEntry>& backup, std::chrono::system_clock::time_point when,
                              GenerationKind kind);

// The folder in `backup` of the generation `name`.
std::filesystem::path GenerationFolder(const std::filesystem::path& backup, std::string_view name);

// The kind a generation's name says: Restore for a restore's, Conversion for any other.
GenerationKind KindOfGeneration(std::string_view name);

inline constexpr const char* kReadMeName = "LEIA-ME.txt";

// Between NAME and its number, a copy of NAME changed after it was kept: NAME.alterada.1, ...
inline constexpr const char* kChangedCopyWord = ".alterada";

// Writes the page that tells a person browsing `backup` which copy is which, unless it is there.
Status WriteReadMe(FileSystem& files, const std::filesystem::path& backup);

// The name a generation takes once a restore has put its files back.
std::string UndoneName(std::string_view name);

// Every generation in `backup`, oldest first. Other folders are left out, and
// so is a numbered generation without a whole manifest: it was never completed.
Result<std::vector<Generation>> ListGenerations(FileSystem& files, const std::filesystem::path& backup);
// The same from the `entries` of `backup`, listed already (each generation's manifest is read).
Result<std::vector<Generation>> GenerationsAmong(FileSystem& files, const std::filesystem::path& backup,
                                                 const std::vector<FolderEntry>& entries);

// Copies from before generations existed, NAME.1, NAME.2, ... beside the
// latest copies in Backup (NAME), oldest first, among the `entries` of Backup.
std::vector<std::string> OldCopiesAmong(const std::vector<FolderEntry>& entries);

}  // namespace quindral::conversion
