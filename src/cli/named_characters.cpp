/*
 * Expands the folders typed by the user into one flat list of characters to handle. Without the
 * recursive option each name stands for itself; with it, each is checked, then searched. A folder
 * that cannot be searched becomes an entry with its problem filled in, so the caller can report it
 * in its place and go on with the rest.
 */
#include "cli/named_characters.hpp"

#include <set>

#include "cli/cli_text.hpp"
#include "cli/cli_words.hpp"
#include "cli/folder_identity.hpp"
#include "conversion/run/character_search.hpp"
#include "conversion/run/path_texts.hpp"
#include "words/failure_words.hpp"

namespace quindral::cli {
namespace fs = std::filesystem;
namespace conv = quindral::conversion;

std::vector<NamedCharacter> NamedCharacters(words::Language language, const std::vector<std::string>& written,
                                            bool recursive, bool tell, std::ostream& out) {
  std::vector<NamedCharacter> characters;
  std::set<fs::path> seen;
  for (const std::string& name : written) {
    const fs::path folder = conv::PathFromUtf8(name);
    const auto add = [&](fs::path character) {
      // The identity is taken before the path is moved away. The first way of reaching a folder
      // wins: named directly twice, it keeps its first position and first named folder.
      if (seen.insert(Identity(character)).second) characters.push_back({std::move(character), "", folder});
    };
    if (!recursive) {
      add(folder);
      continue;
    }
    if (const std::string problem = FolderProblem(language, folder); !problem.empty()) {
      // Goes around add, so problem entries are not compared with those seen, and named stays
      // empty.
      characters.push_back({folder, problem});
      continue;
    }
    auto found = conv::FindCharacterFolders(folder);
    if (!found) {
      // A refusal names the folder already.
      const conv::Failure& failure = found.failure();
      characters.push_back({folder, failure.IsRefusal() ? WithoutFolder(folder, words::Describe(language, failure))
                                                        : words::Describe(language, failure)});
      continue;
    }
    if (found.value().empty() && tell) {
      out << words::Say(language, kNoCharacterFound, {Shown(folder)}) << "\n";
    }
    for (fs::path& character : found.value()) add(std::move(character));
  }
  return characters;
}

}  // namespace quindral::cli
