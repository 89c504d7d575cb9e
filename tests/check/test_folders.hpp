// Character folders for the checker's tests: one held in memory, one read from disk.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "check/character_check.hpp"
#include "check/finding.hpp"

namespace quindral::check {

// Lines of a text: LF ends a line, and a CR before it is dropped.
class TextLines : public LineSource {
 public:
  explicit TextLines(std::string text) : text_(std::move(text)) {}
  bool Next(std::string& line) override;

 private:
  std::string text_;
  std::size_t at_ = 0;
};

class MemoryFolder : public CharacterFolderView {
 public:
  explicit MemoryFolder(std::map<std::string, std::string> files);
  const std::vector<std::string>& FileNames() const override { return names_; }
  std::unique_ptr<LineSource> Open(const std::string& name) const override;

 private:
  std::map<std::string, std::string> files_;
  std::vector<std::string> names_;
};

// Every file below `folder` but Backup/, read when opened.
class DiskFolder : public CharacterFolderView {
 public:
  explicit DiskFolder(std::filesystem::path folder);
  const std::vector<std::string>& FileNames() const override { return names_; }
  std::unique_ptr<LineSource> Open(const std::string& name) const override;

 private:
  std::filesystem::path folder_;
  std::vector<std::string> names_;
};

// "file:line: severity code", one finding a line, as the expected lists hold them.
std::string ListFindings(const std::vector<Finding>& findings);

}  // namespace quindral::check
