/*
 * Fills phrases from the word tables and returns finished strings; no function here prints or
 * keeps state. Folders named in a message go through Shown, and WithoutFolder relies on that same
 * spelling to cut the prefix off again. The file system is consulted in FolderProblem, for the
 * folder's status, and in CharacterName, for names that mean nothing without the current
 * directory; both take error codes instead of exceptions.
 */
#include "cli/cli_text.hpp"

#include <algorithm>

#include "cli/cli_app.hpp"
#include "cli/cli_words.hpp"
#include "conversion/run/path_texts.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;

std::string GroupedCount(words::Language language, std::size_t count, const words::CountPhrase& phrase,
                         std::initializer_list<std::string_view> values) {
  return words::Counted(language, count, phrase, words::Digits::Grouped, values);
}

std::string BeyondBlanksText(words::Language language, std::size_t changed, std::size_t blankOnlyLines) {
  // The min keeps the unsigned subtraction from wrapping: 10 changed with 4 blank-only gives 6,
  // and 3 with 5 gives 0 instead of a huge count.
  return GroupedCount(language, changed - std::min(changed, blankOnlyLines), kBeyondBlanks);
}

std::string Shown(const fs::path& folder) {
  fs::path shown = folder;
  // "dup/" has an empty filename, so its parent "dup" is shown; "/" has no relative path and stays
  // whole.
  if (shown.has_relative_path() && !shown.has_filename()) shown = shown.parent_path();
  return conversion::Utf8FromPath(shown);
}

std::string CharacterName(const fs::path& folder) {
  fs::path name = folder.lexically_normal();
  if (!name.has_filename()) name = name.parent_path();
  // "a/b/.." has already become "a" here, but "a/.." is "." and needs the current directory to get
  // a name.
  if (name.filename() == "." || name.filename() == ".." || name.filename().empty()) {
    std::error_code error;
    name = fs::absolute(folder, error).lexically_normal();
    if (!name.has_filename()) name = name.parent_path();
  }
  return conversion::Utf8FileName(name);
}

std::string WithoutFolder(const fs::path& folder, const std::string& message) {
  const std::string prefix = Shown(folder) + ": ";
  return message.starts_with(prefix) ? message.substr(prefix.size()) : message;
}

std::string FolderProblem(words::Language language, const fs::path& folder) {
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  // The error code can be set for a missing folder too, so this test must come before the one on
  // the error.
  if (status.type() == fs::file_type::not_found) return words::Say(language, kFolderMissing);
  if (error) return words::Say(language, kFolderUnseen, {error.message()});
  if (status.type() != fs::file_type::directory) return words::Say(language, kNotAFolder);
  return {};
}

std::string AlreadyConvertedRefusal(words::Language language, const fs::path& folder) {
  return words::Say(language, kAlreadyConvertedRefusal, {Shown(folder)});
}

std::string NewerSyntaxRefusal(words::Language language, const fs::path& folder, const std::string& declaredVersion) {
  return words::Say(language, kNewerSyntaxRefusal, {Shown(folder), declaredVersion});
}

std::string NotStartedText(words::Language language, const fs::path& folder) {
  return words::Say(language, kNotStarted, {Shown(folder)});
}

std::string ErrorLine(std::string_view message) {
  return std::string(kProgramName) + ": " + std::string(message) + "\n";
}

}  // namespace quindral::cli
