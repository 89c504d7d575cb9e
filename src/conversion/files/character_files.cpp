/*
 * Picks the files of a folder that have a given extension and puts them in a fixed order.
 * ListCharacterFiles reads the folder and hands its entries to CharacterFilesAmong, which filters
 * and sorts them.
 */
#include "conversion/files/character_files.hpp"

#include <algorithm>

#include "text/text_search.hpp"

namespace quindral::conversion {
namespace {

// Hidden files are no character's.
bool Matches(std::string_view name, std::string_view extension) {
  return !name.empty() && name.front() != '.' && text::HasExtensionNoCase(name, extension);
}

}  // namespace

Result<std::vector<std::string>> ListCharacterFiles(FileSystem& files, const std::filesystem::path& folder,
                                                    std::string_view extension) {
  std::error_code error;
  const std::vector<FolderEntry> entries = files.ListFolder(folder, error);
  if (error) return Failure(Operation::ListFolder, folder, error);
  return CharacterFilesAmong(entries, extension);
}

std::vector<std::string> CharacterFilesAmong(const std::vector<FolderEntry>& entries, std::string_view extension) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : entries) {
    // A symbolic link has the kind Link, so it is left out even when it leads to a regular file.
    if (entry.kind == EntryKind::File && Matches(entry.name, extension)) names.push_back(entry.name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string lowerA = text::LowerAscii(a);
    const std::string lowerB = text::LowerAscii(b);
    // Exact names break ties: A.cns and a.cns are equal once lowered, and without this std::sort
    // could leave them either way round.
    return lowerA != lowerB ? lowerA < lowerB : a < b;
  });
  return names;
}

}  // namespace quindral::conversion
