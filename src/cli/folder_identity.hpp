// Folders as the file system knows them, whatever way the user wrote them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quindral::cli {

// `folder` from the root, without "." or ".." or a trailing separator; links are not resolved.
std::filesystem::path Absolute(const std::filesystem::path& folder);

// The same folder however it is written ("dup", "dup/", "./dup", a link to it): its absolute
// path with links resolved, or Absolute(folder) when they cannot be.
std::filesystem::path Identity(const std::filesystem::path& folder);

// The first of `folders` (UTF-8, as written) that is `inner` or holds it, links resolved; empty when none does.
std::string FolderHolding(const std::vector<std::string>& folders, const std::string& inner);

// `folders` (UTF-8, as written), each once, in the order first named.
std::vector<std::string> Distinct(const std::vector<std::string>& folders);

}  // namespace quindral::cli
