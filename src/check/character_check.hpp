// Checks a whole character: the definition file, and the state, command,
// constants and animation files it names.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "check/finding.hpp"

namespace quindral::check {

// The lines of one file, in order, without their line ends.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // Takes the next line into `line`; false at the end of the file.
  virtual bool Next(std::string& line) = 0;
};

// What the checker sees of a character folder. The checker never writes; the
// layer above gives it the files (as they are on disk, or as a conversion would
// write them) and tells read failures apart itself.
class CharacterFolderView {
 public:
  virtual ~CharacterFolderView() = default;
  // Every file below the folder, Backup left out, relative, '/' between folders.
  virtual const std::vector<std::string>& FileNames() const = 0;
  // The lines of one of those files; nullptr when it cannot be opened.
  virtual std::unique_ptr<LineSource> Open(const std::string& name) const = 0;
};

// Every finding, file by file in the order the files are read, each file's by line.
std::vector<Finding> CheckCharacter(const CharacterFolderView& folder);

}  // namespace quindral::check
