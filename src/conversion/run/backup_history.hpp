// The history a Backup folder keeps: every run that changed the character
// leaves a generation, a folder named after the run's date that holds the
// files as they were before it.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

enum class GenerationKind {
  Conversion,  // the files as they were before a conversion
  Restore,     // the files a restore replaced
};

struct Generation {
  std::string name;  // of its folder in Backup: "2026-12-24 12-52-23 conversão"
  GenerationKind kind = GenerationKind::Conversion;
  bool undone = false;             // a restore has put its files back
  std::vector<std::string> files;  // sorted
};

// A name for a new generation, not yet taken in `backup`: the run's local
// date and time (a number after the seconds when two runs share them) and its kind.
Result<std::string> NewGenerationName(FileSystem& files, const std::filesystem::path& backup,
                                      std::chrono::system_clock::time_point when, GenerationKind kind);

inline constexpr const char* kReadMeName = "LEIA-ME.txt";

// Writes the page that tells a person browsing `backup` which copy is which, unless it is there.
Status WriteReadMe(FileSystem& files, const std::filesystem::path& backup);

// The name a generation takes once a restore has put its files back.
std::string UndoneName(std::string_view name);

// Every generation in `backup`, oldest first. Other folders are left out.
Result<std::vector<Generation>> ListGenerations(FileSystem& files, const std::filesystem::path& backup);

// Copies from before generations existed, NAME.1, NAME.2, ... beside the
// latest copies in Backup (NAME), oldest first.
Result<std::vector<std::string>> ListOldCopies(FileSystem& files, const std::filesystem::path& backup);

}  // namespace quindral::conversion
