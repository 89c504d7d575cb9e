// The command line's own wording: counts with their singular or plural, folders
// as the user wrote them, and the messages shared by its commands.
#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "words/phrase.hpp"

namespace quindral::cli {

// "1 arquivo convertido", "5 arquivos convertidos", "1.200 arquivos convertidos": the count grouped as
// the language writes it; further `values` fill "%2" onwards.
std::string GroupedCount(words::Language language, std::size_t count, const words::CountPhrase& phrase,
                         std::initializer_list<std::string_view> values = {});

// "106 mudam além de espaços": how many of `changed` lines change more than their blanks.
std::string BeyondBlanksText(words::Language language, std::size_t changed, std::size_t blankOnlyLines);

// The folder as the user wrote it, without a trailing separator (except a root's own).
std::string Shown(const std::filesystem::path& folder);

// The folder's own name, for the labels of a diff; "." and ".." are named after the folder they stand for.
std::string CharacterName(const std::filesystem::path& folder);

// `message` without the "PASTA: " it begins with, for a JSON object that names the folder in a field of its own.
std::string WithoutFolder(const std::filesystem::path& folder, const std::string& message);

// What is wrong with `folder` as a folder to work in ("a pasta não existe"), or empty when it is one.
std::string FolderProblem(words::Language language, const std::filesystem::path& folder);

// A character refused because it was converted before.
std::string AlreadyConvertedRefusal(words::Language language, const std::filesystem::path& folder);
// A character refused because it declares a release that reads the newer syntax (`declaredVersion`, as written).
std::string NewerSyntaxRefusal(words::Language language, const std::filesystem::path& folder,
                               const std::string& declaredVersion);

// A folder a command never began because a signal stopped it first.
std::string NotStartedText(words::Language language, const std::filesystem::path& folder);

// A line for stderr: the program's name, then `message`.
std::string ErrorLine(std::string_view message);

}  // namespace quindral::cli
