// A conversion into another folder: the character's folder is only read, and
// its converted copy appears elsewhere whole or not at all.
#pragma once

#include <filesystem>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"
#include "conversion/run/conversion_run.hpp"

namespace quindral::conversion {

// Where a conversion of `folder` into `destination` puts it: `destination`/<name of `folder`>.
std::filesystem::path OutputFolderFor(const std::filesystem::path& destination, const std::filesystem::path& folder);

// Writes into `target` the character of `folder` converted: its character
// files as RunConversion writes them, every other file below it (the Backup
// folder left out) copied as it is; symbolic links are neither followed nor
// copied, and are named in the outcome's `links` (its `folders` names the
// folders named like character files, copied as they are). `target` may be missing
// (the folders above it are made) or an empty folder; anything else there is
// refused. Everything is written into a hidden folder beside `target`,
// flushed, and renamed into place at the end: a failure, a refusal or an
// interruption leaves no trace beside `target`. Nothing is written in
// `folder`, which a change interrupted there (its journal) makes fail. A
// folder with no character file, or a character that needs no conversion
// (unless forced), is refused.
ConversionOutcome RunConversionInto(const std::filesystem::path& folder, const std::filesystem::path& target,
                                    const ConversionOptions& options = {}, FileSystem& files = MachineFileSystem());

}  // namespace quindral::conversion
