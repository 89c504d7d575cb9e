// Finds the file a definition file names the way Windows does: letter case
// ignored and "\" taken for "/". The engine, and the tools of other systems,
// may not find a name that only this finds.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quindral::check {

struct ResolvedName {
  enum class Outcome {
    Found,          // the name as written
    OnlyOnWindows,  // found only by ignoring letter case or reading "\" as "/"
    NotFound,
    NotChecked,  // empty, absolute, leading out of the folder, or in a folder the character
                 // has not: the engine looks for it in its own folders too
  };
  Outcome outcome = Outcome::NotChecked;
  std::string name;  // the file's real name when found
};

class FolderNames {
 public:
  // `names`: every file of the folder, relative, "/" between folders.
  explicit FolderNames(const std::vector<std::string>& names);
  // `named` as written in a file of `base` (a folder of the character, "" for its top, else ending in "/").
  ResolvedName Resolve(std::string_view named, std::string_view base = "") const;

 private:
  std::set<std::string> exact_;
  std::map<std::string, std::string> folded_;  // lower-cased name -> the first real name in order
  std::set<std::string> foldedFolders_;        // lower-cased names of the folders that hold files
};

}  // namespace quindral::check
