// The JSON Lines form of a run: one object on one line per character, for scripts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/run/core_types.hpp"
#include "conversion/run/folder_check.hpp"

namespace quindral::cli {

// What a conversion or preview did to one file.
struct FileCount {
  std::string name;
  std::size_t changed = 0;
  std::size_t kept = 0;
};

// A file a command could not handle, and why.
struct FileFailure {
  std::string file;
  std::string failure;
};

struct CharacterLine {
  std::string folder;       // as the user wrote it
  std::string_view status;  // "converted", "previewed", "skipped", "refused" or "failed"
  std::vector<FileCount> files;
  std::string backup;       // where the copies are; empty when nothing was converted
  std::string failure;      // why it was refused or failed; empty otherwise
  std::string reason = {};  // why it was skipped; empty otherwise
  std::string output = {};  // the new folder of a conversion into another folder; empty otherwise
  // The check of what was converted or would be: none when nothing was; its failure, when it failed.
  const conversion::ConversionCheck* check = nullptr;
  std::string checkFailure = {};
};

// The object followed by LF; bytes that are not UTF-8 become U+FFFD.
std::string JsonLine(const CharacterLine& line);

// The check of one character: `report` when it was checked, `failure` otherwise.
struct CheckedLine {
  std::string folder;  // as the user wrote it
  const conversion::CheckReport* report = nullptr;
  std::string failure;
};

// {"folder", "status": "checked" or "failed", "errors", "warnings", "findings", "failure" when it failed}, LF.
std::string JsonLine(const CheckedLine& line);

// What a restore did to one folder.
struct RestoredLine {
  std::string folder;                 // as the user wrote it
  std::string_view status;            // "restored", "partial", "unchanged", "failed" or "interrupted"
  std::vector<std::string> restored;  // the files put back
  std::vector<std::string> undone;    // the generations undone
  std::string replaced;               // the folder that keeps the files the restore replaced; empty when none
  std::vector<FileFailure> notRestored;
  std::string failure;         // why nothing was restored; empty otherwise
  std::string recovered = {};  // what was done first about a change a crash interrupted; empty when none
};

// {"folder", "status", "restored", "undone", then "replaced", "notRestored", "failure" and "recovered" when
// there are}, LF.
std::string JsonLine(const RestoredLine& line);

}  // namespace quindral::cli
