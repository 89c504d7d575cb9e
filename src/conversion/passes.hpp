// The four file passes of a conversion, one per kind of character file.
#pragma once

#include <filesystem>
#include <vector>

#include "conversion/failure.hpp"
#include "conversion/file_kind.hpp"
#include "conversion/file_system.hpp"

namespace quindral::conversion {

struct ConversionContext {
  FileSystem& files;
  std::filesystem::path folder;                      // the character's folder
  std::filesystem::path backupFolder;                // folder/Backup
  std::vector<std::filesystem::path> convertedFiles; // filled as the passes go
};

// Each file of the kind is copied into Backup, then rewritten line by line at
// its own path. Stops at the first failing file operation.
Status ConvertFilesOfKind(ConversionContext& context, FileKind kind);

Status ConvertDefFiles(ConversionContext& context);
Status ConvertAirFiles(ConversionContext& context);
Status ConvertCnsFiles(ConversionContext& context);
Status ConvertCmdFiles(ConversionContext& context);

}  // namespace quindral::conversion
