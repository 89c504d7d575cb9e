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

// Each file of the kind is rewritten line by line into a temporary file, and
// handed to the context's replacements, which copy it into Backup and then
// put the new content in its place. Stops at the first failure; the failure
// to report is the one the replacements finish with.
Status ConvertFilesOfKind(ConversionContext& context, FileKind kind);

Status ConvertDefFiles(ConversionContext& context);
Status ConvertAirFiles(ConversionContext& context);
Status ConvertCnsFiles(ConversionContext& context);
Status ConvertCmdFiles(ConversionContext& context);

}  // namespace quindral::conversion
