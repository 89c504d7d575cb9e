// Temporary folders and byte-exact file helpers for tests that convert real files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quindral::testing {

// A fresh folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// Every regular file below `folder`, by its path relative to it, with its bytes.
std::map<std::string, std::string> ReadTree(const std::filesystem::path& folder);

// The latest copies in `folder`/Backup: its visible character files, by name, with their bytes.
std::map<std::string, std::string> LatestCopies(const std::filesystem::path& folder);

// The generations in `folder`/Backup: its folders, by name, each with its copies' bytes by name
// (the hidden manifest left out).
std::map<std::string, std::map<std::string, std::string>> Generations(const std::filesystem::path& folder);

// Copies the files of `from` (recursively) into `to`.
void CopyTree(const std::filesystem::path& from, const std::filesystem::path& to);

// The character folders of the corpus at `corpus`, in path order.
std::vector<std::filesystem::path> CorpusCharacters(const std::filesystem::path& corpus);

// The project's source folder, for fixtures and examples.
std::filesystem::path SourceDir();

}  // namespace quindral::testing
