// Recognising a character that needs no conversion, so it is not converted by
// accident: one converted already (a second run would swap actions back and
// add a second version line), or one written for a release that already
// reads the newer syntax.
#pragma once

#include <filesystem>
#include <string>

#include "conversion/files/failure.hpp"
#include "conversion/files/file_system.hpp"

namespace quindral::conversion {

struct FolderPicture;

struct GuardVerdict {
  enum class State {
    NotConverted,  // it may need converting
    Converted,     // a conversion completed and was not undone, or a definition file holds its version line
    NewerSyntax,   // a definition file declares a release that reads the newer syntax
  };
  State state = State::NotConverted;
  // With NewerSyntax: the mugenversion value as written ("11,29,2000").
  std::string declaredVersion;
};

// Reads the definition files of `folder`. Converted wins over NewerSyntax, as
// the version line a conversion writes declares the target release itself.
// A character's Backup folder is refused (RefuseCopiesFolder): it is never to be converted.
Result<GuardVerdict> CheckAlreadyConverted(const std::filesystem::path& folder,
                                           FileSystem& files = MachineFileSystem());

// The one decision every entry point (convert, preview, --output, the window's
// question, the collection) takes before it converts: NotConverted when
// `force` is set, without reading a file; otherwise CheckAlreadyConverted.
Result<GuardVerdict> DecideConversionGuard(const std::filesystem::path& folder, bool force,
                                           FileSystem& files = MachineFileSystem());
// The same from a picture of the folder, taken already: its generations and its definition files.
Result<GuardVerdict> DecideConversionGuard(const FolderPicture& picture, bool force, FileSystem& files);

}  // namespace quindral::conversion
