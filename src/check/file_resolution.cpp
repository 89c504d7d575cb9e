/*
 * Matches the names written in a definition file against the real files of a folder, first
 * exactly, then with letter case ignored.
 */
#include "check/file_resolution.hpp"

#include "text/text_search.hpp"

namespace quindral::check {

FolderNames::FolderNames(const std::vector<std::string>& names) : exact_(names.begin(), names.end()) {
  for (const std::string& name : exact_) {
    const std::string folded = text::LowerAscii(name);
    // exact_ is walked in sorted order and emplace keeps the first entry, so of "A.def" and
    // "a.def" the name kept is "A.def".
    folded_.emplace(folded, name);
    for (std::size_t slash = folded.find('/'); slash != std::string::npos; slash = folded.find('/', slash + 1)) {
      foldedFolders_.insert(folded.substr(0, slash));
    }
  }
}

ResolvedName FolderNames::Resolve(std::string_view named, std::string_view base) const {
  std::string path(base);
  bool backslash = false;
  for (char c : named) {
    backslash |= c == '\\';
    path.push_back(c == '\\' ? '/' : c);
  }
  while (path.starts_with("./")) path.erase(0, 2);
  const bool absolute = path.starts_with('/') || (path.size() > 1 && path[1] == ':');
  // ".." is not worked out, so "a/../b" is left as NotChecked too.
  if (path.size() == base.size() || absolute || path.starts_with("../") || path.find("/../") != std::string::npos) {
    return {};
  }
  if (exact_.contains(path)) {
    return {backslash ? ResolvedName::Outcome::OnlyOnWindows : ResolvedName::Outcome::Found, path};
  }
  if (const auto found = folded_.find(text::LowerAscii(path)); found != folded_.end()) {
    return {ResolvedName::Outcome::OnlyOnWindows, found->second};
  }
  // Only a folder named beyond `base` counts here. With an empty base, "data/x.def" is NotChecked
  // when no file lies under "data", while a missing "x.def" is NotFound.
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash >= base.size() &&
      !foldedFolders_.contains(text::LowerAscii(path.substr(0, slash)))) {
    return {};
  }
  return {ResolvedName::Outcome::NotFound, path};
}

}  // namespace quindral::check
