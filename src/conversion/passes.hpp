// The four file passes of a conversion, one per kind of character file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "conversion/failure.hpp"
#include "conversion/file_kind.hpp"
#include "conversion/file_system.hpp"

namespace quindral::conversion {

// What the conversion did to one file.
struct FileReport {
  std::filesystem::path path;
  std::size_t changedLines = 0;
};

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
  std::vector<FileReport> reports;     // filled as the passes go
};

// Each file of the kind is copied into Backup, then rewritten line by line at
// its own path. Stops at the first failing file operation.
Status ConvertFilesOfKind(ConversionContext& context, FileKind kind);

Status ConvertDefFiles(ConversionContext& context);
Status ConvertAirFiles(ConversionContext& context);
Status ConvertCnsFiles(ConversionContext& context);
Status ConvertCmdFiles(ConversionContext& context);

}  // namespace quindral::conversion
