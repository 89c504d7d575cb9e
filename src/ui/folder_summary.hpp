// What the status line tells of a folder: the character's name, how many
// files of each kind it holds, and whether it was converted before.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "conversion/run/core_types.hpp"

namespace quindral::ui {

struct FolderSummary {
  std::string name;  // the [Info] name of the first definition file that has one; empty when none does
  std::array<std::size_t, conversion::kFileKinds.size()> fileCounts{};  // in the order of kFileKinds
  bool alreadyConverted = false;
  std::optional<std::string> newerSyntax;  // the mugenversion declared, when it already reads the newer syntax

  bool HasCharacterFiles() const;
};

conversion::Result<FolderSummary> SummarizeFolder(const std::filesystem::path& folder, conversion::FileSystem& files);

// "Name · 1 .def · 1 .air · 2 .cns · 1 .cmd · já convertido", or the words for a folder without character files.
QString StatusText(const FolderSummary& summary);

}  // namespace quindral::ui
