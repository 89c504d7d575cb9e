/*
 * Serves the checker character files from a map or a directory tree through one interface. Either
 * folder fixes its sorted list of names when constructed. Open then gives each reader its own copy
 * of the whole text with its own position, or null when the name cannot be opened.
 */
#include "test_folders.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quindral::check {
namespace fs = std::filesystem;

bool TextLines::Next(std::string& line) {
  if (at_ >= text_.size()) return false;
  // Without a further LF, find gives npos, the largest value, so min ends the last line at the
  // text's size.
  const std::size_t end = std::min(text_.find('\n', at_), text_.size());
  line.assign(text_, at_, end - at_);
  if (line.ends_with('\r')) line.pop_back();
  at_ = end + 1;
  return true;
}

MemoryFolder::MemoryFolder(std::map<std::string, std::string> files) : files_(std::move(files)) {
  for (const auto& [name, text] : files_) names_.push_back(name);
}

std::unique_ptr<LineSource> MemoryFolder::Open(const std::string& name) const {
  const auto found = files_.find(name);
  if (found == files_.end()) return nullptr;
  return std::make_unique<TextLines>(found->second);
}

DiskFolder::DiskFolder(fs::path folder) : folder_(std::move(folder)) {
  for (auto it = fs::recursive_directory_iterator(folder_); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path().filename() == "Backup") {
      // A continue alone would skip only the entry itself, and the iterator would still enter it.
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) names_.push_back(fs::relative(it->path(), folder_).generic_string());
  }
  // Directory iteration order is unspecified, so unsorted names could differ between machines.
  std::sort(names_.begin(), names_.end());
}

std::unique_ptr<LineSource> DiskFolder::Open(const std::string& name) const {
  std::ifstream in(folder_ / name, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::make_unique<TextLines>(bytes.str());
}

std::string ListFindings(const std::vector<Finding>& findings) {
  std::string list;
  for (const Finding& finding : findings) {
    list += finding.file + ":" + std::to_string(finding.line) + ": " +
            (finding.severity == Severity::Error ? "erro " : "aviso ") + finding.code + "\n";
  }
  return list;
}

}  // namespace quindral::check
