/*
 * Reduces each folder to one comparable path, so that different spellings of the same place meet.
 * Absolute works on the text of the path, Identity adds the resolving of links, and Distinct and
 * FolderHolding compare identities but return the folder as it was given. When the file system
 * reports an error, the path at hand is used instead of throwing.
 */
#include "cli/folder_identity.hpp"

#include <set>
#include <system_error>

#include "conversion/run/path_texts.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;

fs::path Absolute(const fs::path& folder) {
  std::error_code error;
  fs::path absolute = fs::absolute(folder, error);
  if (error) absolute = folder;
  absolute = absolute.lexically_normal();
  return absolute.has_relative_path() && !absolute.has_filename() ? absolute.parent_path() : absolute;
}

fs::path Identity(const fs::path& folder) {
  std::error_code error;
  // The weak form resolves the part that exists and keeps the rest, so a folder not yet created
  // still gets an identity.
  const fs::path resolved = fs::weakly_canonical(Absolute(folder), error);
  return error ? Absolute(folder) : Absolute(resolved);
}

std::vector<std::string> Distinct(const std::vector<std::string>& folders) {
  std::vector<std::string> distinct;
  std::set<fs::path> seen;
  for (const std::string& folder : folders) {
    if (seen.insert(Identity(conversion::PathFromUtf8(folder))).second) distinct.push_back(folder);
  }
  return distinct;
}

std::string FolderHolding(const std::vector<std::string>& folders, const std::string& inner) {
  const fs::path within = Identity(conversion::PathFromUtf8(inner));
  for (const std::string& folder : folders) {
    // For "/a/b/c", the folder "/a/b" gives "c", the same folder gives "." and "/a/x" gives
    // "../b/c"; paths with different roots give an empty result.
    const fs::path below = within.lexically_relative(Identity(conversion::PathFromUtf8(folder)));
    if (!below.empty() && *below.begin() != "..") return folder;
  }
  return {};
}

}  // namespace quindral::cli
