// Runs every trigger of the real characters in the shared corpus, when it is
// present, through CheckExpression, and holds the faults to a reviewed list
// kept beside this test: each entry is a real fault of that character.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "check/engine_commands.hpp"
#include "check/expression_check.hpp"
#include "folder_fixture.hpp"

namespace quindral::check {
namespace {
namespace fs = std::filesystem;

const fs::path kReviewedList = testing::SourceDir() / "tests" / "check" / "corpus_expression_faults.txt";

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream bytes(testing::ReadBytes(file));
  for (std::string line; std::getline(bytes, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

// A line as the engine splits it: the first word is the key, the value follows
// the first "=", and ";" ends the line even inside quotes.
struct KeyLine {
  std::string key;    // lower case
  std::string value;
  bool hasValue = false;
};

KeyLine SplitKeyLine(std::string_view line) {
  line = line.substr(0, std::min(line.find(';'), line.size()));
  const std::string trimmed = Trim(line);
  KeyLine split;
  split.key = Lower(trimmed.substr(0, trimmed.find_first_of(" \t=")));
  if (const std::size_t equals = trimmed.find('='); equals != std::string::npos) {
    split.value = Trim(std::string_view(trimmed).substr(equals + 1));
    split.hasValue = true;
  }
  return split;
}

bool IsTriggerKey(const std::string& key) {
  if (key == "triggerall") return true;
  return key.size() > 7 && key.starts_with("trigger") &&
         key.find_first_not_of("0123456789", 7) == std::string::npos;
}

std::vector<fs::path> FilesOf(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = Lower(entry.path().extension().string());
    const bool wanted =
        extensions.size() == 0 || std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
    if (entry.is_regular_file() && wanted) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The names of the `[Command]` sections of the command files the definition
// files name (found without letter case, as the engine finds them), with the
// engine's common commands; nothing when a command file named is missing, as
// the corpus keeps some characters without theirs.
std::optional<CommandNames> CommandsOf(const fs::path& folder) {
  CommandNames names = EngineCommonCommands();
  std::vector<std::string> named;
  for (const fs::path& definition : FilesOf(folder, {".def"})) {
    for (const std::string& line : Lines(definition)) {
      const KeyLine split = SplitKeyLine(line);
      if (split.key == "cmd" && split.hasValue) named.push_back(Lower(split.value));
    }
  }
  std::vector<fs::path> files;
  for (const fs::path& file : FilesOf(folder, {})) {
    if (std::erase(named, Lower(fs::relative(file, folder).generic_string())) > 0) files.push_back(file);
  }
  if (!named.empty()) return std::nullopt;
  for (const fs::path& file : files) {
    bool inCommand = false;
    for (const std::string& line : Lines(file)) {
      const std::string trimmed = Trim(line);
      if (trimmed.starts_with('[')) inCommand = Lower(trimmed).starts_with("[command]");
      const KeyLine split = SplitKeyLine(line);
      if (!inCommand || split.key != "name") continue;
      const std::size_t open = split.value.find('"');
      const std::size_t close = split.value.find('"', open + 1);
      names.insert(open == std::string::npos ? split.value
                   : close == std::string::npos ? split.value.substr(open + 1)
                                                : split.value.substr(open + 1, close - open - 1));
    }
  }
  return names;
}

// Each line: CHARACTER/FILE:LINE CODE.
std::vector<std::string> CorpusFaults(const fs::path& corpus) {
  std::vector<std::string> faults;
  std::vector<fs::path> characters;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (entry.is_directory()) characters.push_back(entry.path());
  }
  std::sort(characters.begin(), characters.end());
  for (const fs::path& character : characters) {
    const std::optional<CommandNames> commands = CommandsOf(character);
    const ExpressionUse use{.maxValues = 1, .commands = commands ? &*commands : nullptr};
    for (const fs::path& file : FilesOf(character, {".cns", ".cmd", ".st"})) {
      const std::vector<std::string> lines = Lines(file);
      for (std::size_t k = 0; k < lines.size(); ++k) {
        const KeyLine split = SplitKeyLine(lines[k]);
        if (!IsTriggerKey(split.key) || !split.hasValue || split.value.empty()) continue;
        for (const ExpressionFault& fault : CheckExpression(split.value, use)) {
          faults.push_back(fs::relative(file, corpus).generic_string() + ":" + std::to_string(k + 1) + " " +
                           fault.code);
        }
      }
    }
  }
  return faults;
}

TEST(CorpusExpressionTest, TheTriggersOfTheCorpusHoldOnlyTheReviewedFaults) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";
  const std::vector<std::string> faults = CorpusFaults(corpus);
  if (std::getenv("QUINDRAL_UPDATE_EXPRESSION_FAULTS") != nullptr) {
    std::ofstream out(kReviewedList, std::ios::binary);
    out << "# The faults of the corpus triggers, CHARACTER/FILE:LINE CODE; each one reviewed as real.\n";
    for (const std::string& fault : faults) out << fault << '\n';
    GTEST_SKIP() << "wrote " << kReviewedList;
  }
  std::vector<std::string> reviewed = Lines(kReviewedList);
  std::erase_if(reviewed, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
  EXPECT_EQ(faults, reviewed) << "a change of the checker's findings on real characters: review "
                              << kReviewedList << " (QUINDRAL_UPDATE_EXPRESSION_FAULTS=1 writes it)";
}

}  // namespace
}  // namespace quindral::check
