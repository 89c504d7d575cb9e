/*
 * Gives tests a folder of their own and reads or writes whole files and trees as exact bytes. The
 * tree functions return maps from names to contents, so a test can compare a folder before and
 * after a run with one equality check. ReadBytes underlies all of these maps, and a file that
 * cannot be opened throws instead of passing for an empty one.
 */
#include "folder_fixture.hpp"

#include <algorithm>
#include <cctype>

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace quindral::testing {
namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("quindral-test-" + std::to_string(seed()));
    // False means the name is already taken, so another is tried; other errors throw. The folder
    // is thus known to be new and can be deleted whole later.
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no temporary folder could be made");
}

TemporaryFolder::~TemporaryFolder() {
  // The overloads taking an error code keep the destructor from throwing, which would end the test
  // program.
  std::error_code ignored;
  // A test may have taken away rights on the folder; without them its entries could not be listed
  // or removed.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  // An empty file inserts nothing and sets a fail state on the string stream alone, so the result
  // is an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // A bare file name has no parent, and there is then nothing to create.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::map<std::string, std::string> ReadTree(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The generic form uses forward slashes on every system, so a key such as "sub/a.cns" is the
    // same everywhere.
    if (entry.is_regular_file()) tree[fs::relative(entry.path(), folder).generic_string()] = ReadBytes(entry.path());
  }
  return tree;
}

std::map<std::string, std::string> LatestCopies(const fs::path& folder) {
  std::map<std::string, std::string> copies;
  // Before a first backup there is no such folder, and the iterator would throw on it; an empty
  // map says the same.
  if (!fs::is_directory(folder / "Backup")) return copies;
  for (const auto& entry : fs::directory_iterator(folder / "Backup")) {
    const std::string name = entry.path().filename().string();
    std::string extension = entry.path().extension().string();
    // Just the extension is lowered, so A.CNS is accepted and keeps its spelling as key. The cast
    // is needed because tolower is undefined for negative char values.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool characterFile = extension == ".def" || extension == ".air" || extension == ".cns" || extension == ".cmd";
    if (entry.is_regular_file() && characterFile && !name.starts_with('.')) copies[name] = ReadBytes(entry.path());
  }
  return copies;
}

std::map<std::string, std::map<std::string, std::string>> Generations(const fs::path& folder) {
  std::map<std::string, std::map<std::string, std::string>> generations;
  if (!fs::is_directory(folder / "Backup")) return generations;
  for (const auto& entry : fs::directory_iterator(folder / "Backup")) {
    if (!entry.is_directory()) continue;
    // Looking the name up creates its entry, so a generation without copies still appears, with an
    // empty map.
    auto& copies = generations[entry.path().filename().string()];
    for (auto& [name, bytes] : ReadTree(entry.path())) {
      if (!name.starts_with('.')) copies[name] = std::move(bytes);
    }
  }
  return generations;
}

// Folder by folder, file by file: a recursive fs::copy into an existing folder fails on some systems.
void CopyTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    // The iterator gives a folder before its contents, so the target folder exists by the time its
    // files are copied.
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
  }
}

fs::path SourceDir() { return QUINDRAL_SOURCE_DIR; }

std::vector<std::filesystem::path> CorpusCharacters(const std::filesystem::path& corpus) {
  std::vector<std::filesystem::path> characters;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (entry.is_directory()) characters.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting makes runs comparable.
  std::sort(characters.begin(), characters.end());
  return characters;
}

}  // namespace quindral::testing
