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
#include "check/file_checks.hpp"
#include "check/ini_line.hpp"
#include "folder_fixture.hpp"
#include "test_folders.hpp"
#include "text/text_search.hpp"

namespace quindral::check {
namespace {
namespace fs = std::filesystem;

const fs::path kReviewedList = testing::SourceDir() / "tests" / "check" / "corpus_expression_faults.txt";

// Splits on \n and drops a trailing \r, so a file gives the same lines with either line ending;
// the reviewed list is read this way too.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream bytes(testing::ReadBytes(file));
  for (std::string line; std::getline(bytes, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

bool IsTriggerKey(const std::string& key) {
  if (key == "triggerall") return true;
  // "trigger" is 7 characters, so the size test asks for at least one more, and from index 7 on
  // only digits may follow: trigger1 and trigger12 pass, trigger and trigger1a do not.
  return key.size() > 7 && key.starts_with("trigger") && key.find_first_not_of("0123456789", 7) == std::string::npos;
}

// Takes regular files at any depth of `folder` with one of the extensions, given in lower case
// with their dot; an empty list takes them all.
std::vector<fs::path> FilesOf(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = text::LowerAscii(entry.path().extension().string());
    const bool wanted =
        extensions.size() == 0 || std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
    if (entry.is_regular_file() && wanted) {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting keeps the faults in an order that can be compared with
  // the stored list.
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
    std::size_t number = 0;
    for (const std::string& text : Lines(definition)) {
      const IniLine line = ReadIniLine(text, ++number);
      if (line.kind == IniLine::Kind::Key && line.key == "cmd") named.push_back(text::LowerAscii(line.value));
    }
  }
  std::vector<fs::path> files;
  for (const fs::path& file : FilesOf(folder, {})) {
    // std::erase removes every equal entry, so a command file named by several definitions is
    // settled at once. What stays in `named` after the loop has no file.
    if (std::erase(named, text::LowerAscii(fs::relative(file, folder).generic_string())) > 0) files.push_back(file);
  }
  // A character whose definitions name no command file passes this test and gets the engine's
  // commands alone.
  if (!named.empty()) return std::nullopt;
  for (const fs::path& file : files) {
    TextLines lines(testing::ReadBytes(file));
    FileFindings findings(file.filename().string());
    // Adds to `names`; the findings are dropped, since only the names matter here.
    CheckCommandSections(lines, names, findings);
  }
  return names;
}

// Each line: CHARACTER/FILE:LINE CODE.
std::vector<std::string> CorpusFaults(const fs::path& corpus) {
  std::vector<std::string> faults;
  for (const fs::path& character : testing::CorpusCharacters(corpus)) {
    const std::optional<CommandNames> commands = CommandsOf(character);
    // Points into `commands`, which lives until this character's files are done; null when
    // CommandsOf found a command file missing.
    const ExpressionUse use{.maxValues = 1, .commands = commands ? &*commands : nullptr};
    for (const fs::path& file : FilesOf(character, {".cns", ".cmd", ".st"})) {
      const std::vector<std::string> lines = Lines(file);
      for (std::size_t k = 0; k < lines.size(); ++k) {
        const IniLine line = ReadIniLine(lines[k], k + 1);
        if (line.kind != IniLine::Kind::Key || !IsTriggerKey(line.key) || line.value.empty()) continue;
        for (const ExpressionFault& fault : CheckExpression(line.value, use)) {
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
  // With the variable set, the list is rewritten from what was found and the test is skipped, not
  // passed, because nothing was compared.
  if (std::getenv("QUINDRAL_UPDATE_EXPRESSION_FAULTS") != nullptr) {
    // Binary keeps \n as the line ending on Windows too.
    std::ofstream out(kReviewedList, std::ios::binary);
    out << "# The faults of the corpus triggers, CHARACTER/FILE:LINE CODE; each one reviewed as real.\n";
    for (const std::string& fault : faults) out << fault << '\n';
    GTEST_SKIP() << "wrote " << kReviewedList;
  }
  std::vector<std::string> reviewed = Lines(kReviewedList);
  // Drops the header line written above and blank lines, so only faults are compared.
  std::erase_if(reviewed, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
  // Vectors compare in order and in number: a fault that disappeared fails the test just as a new
  // one does.
  EXPECT_EQ(faults, reviewed) << "a change of the checker's findings on real characters: review " << kReviewedList
                              << " (QUINDRAL_UPDATE_EXPRESSION_FAULTS=1 writes it)";
}

}  // namespace
}  // namespace quindral::check
