// Converts copies of real character folders, when the shared corpus is present,
// and holds their converted bytes to a manifest kept beside this test.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/lines/file_kind.hpp"
#include "conversion/lines/state_step.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion_said.hpp"
#include "folder_fixture.hpp"
#include "rewriter/keyword_chain.hpp"
#include "text/numbers.hpp"
#include "text/text_search.hpp"
#include "text/text_slice.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::testing;

const fs::path kManifest = SourceDir() / "tests" / "conversion" / "corpus_manifest.txt";

// Every CR is followed by LF and every LF preceded by CR.
bool HasOnlyCrLfLineEnds(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return true;
}

// FNV-1a: enough to tell that converted bytes changed, which is all the manifest is for.
std::string HashText(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  std::ostringstream text;
  text << std::hex << hash;
  return text.str();
}

// Each line of the manifest: CHARACTER/FILE HASH CHANGED-LINES. A change of a
// rule that changes a converted corpus file must change the manifest with it:
// QUINDRAL_UPDATE_CORPUS_MANIFEST=1 writes it anew from what the conversion made.
TEST(CorpusTest, EveryCharacterConvertsAsTheManifestSaysAndKeepsItsOriginals) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";

  std::string manifest;
  for (const fs::path& character : CorpusCharacters(corpus)) {
    SCOPED_TRACE(character.filename().string());
    TemporaryFolder work;
    CopyTree(character, work.path());
    const auto originals = ReadTree(work.path());

    auto outcome = quindral::conversion::RunConversion(work.path(), {.force = true});
    ASSERT_TRUE(outcome.converted()) << Said(outcome);
    for (const auto& file : outcome.converted()->files) {
      const std::string name = file.path.filename().string();
      const std::string converted = ReadBytes(file.path);
      EXPECT_EQ(ReadBytes(work.path() / "Backup" / file.path.filename()), originals.at(name)) << name;
      EXPECT_TRUE(HasOnlyCrLfLineEnds(converted)) << name;
      manifest += character.filename().string() + "/" + name + " " + HashText(converted) + " " +
                  std::to_string(file.changedLines) + "\n";
    }
  }
  if (std::getenv("QUINDRAL_UPDATE_CORPUS_MANIFEST") != nullptr) {
    std::ofstream(kManifest, std::ios::binary) << manifest;
    GTEST_SKIP() << "wrote " << kManifest;
  }
  std::istringstream expected(ReadBytes(kManifest)), made(manifest);
  for (;;) {
    std::string expectedLine, madeLine;
    const bool moreExpected = static_cast<bool>(std::getline(expected, expectedLine));
    const bool moreMade = static_cast<bool>(std::getline(made, madeLine));
    if (!moreExpected && !moreMade) break;
    EXPECT_EQ(madeLine, expectedLine) << "the corpus converts otherwise than the manifest says";
  }
}

// The lines of a file as the line pass reads them: a line ends at CR, LF or CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool IsParameterName(std::string_view text) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || !letter(text.front())) return false;
  return std::all_of(text.begin(), text.end(), [&](char c) { return letter(c) || digit(c) || c == '.'; });
}

std::string_view BeforeFirstEquals(std::string_view line) {
  return quindral::text::TrimBlanksAndTabs(line.substr(0, std::min(line.find('='), line.size())));
}

// "trigger1 = !Ctrl" made "trigger1 !=Ctrl": an assignment became a comparison.
bool AssignmentTurnedIntoNotEquals(std::string_view before, std::string_view after) {
  if (before.find('=') == std::string_view::npos || !IsParameterName(BeforeFirstEquals(before))) return false;
  return after.find('=') != std::string_view::npos && BeforeFirstEquals(after).ends_with('!');
}

bool ParenthesesBalance(std::string_view line) {
  int depth = 0;
  for (const char c : line) {
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (depth < 0) return false;
  }
  return depth == 0;
}

// The bytes a rule that keeps an expression as written must leave as many of.
std::array<std::size_t, 5> ExpressionBytes(std::string_view line) {
  const auto count = [line](std::string_view bytes) {
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [bytes](char c) { return bytes.find(c) != std::string_view::npos; }));
  };
  return {count("0123456789"), count(","), count(";"), count("()"), count("[]")};
}

// What the value, cut and comma rules act on, by the test of their row of the
// chain: the value after the keyword's "=" (0), or the text after the n-th comma.
const std::map<std::string_view, std::size_t> kRuleParts = {
    {"velset", 2},         {"palfx.add", 3},      {"AnimElem", 2},        {"ground.slidetime", 1},
    {"ground.hittime", 0}, {"sparkno", 0},        {"ground.velocity", 1}, {"guard.velocity", 1},
    {"projedgebound", 1},  {"projmisstime =", 0}, {"TimeGap =", 0},       {"pausetime=", 0},
};

std::optional<std::string_view> AfterComma(std::string_view line, std::size_t nth) {
  std::size_t at = std::string_view::npos;
  for (std::size_t k = 0; k < nth; ++k) {
    at = line.find(',', at == std::string_view::npos ? 0 : at + 1);
    if (at == std::string_view::npos) return std::nullopt;
  }
  return line.substr(at + 1);
}

// The part of `line` that a value, cut or comma rule acts on, when the chain
// would hand the line to one: found by the first row whose test the line holds.
std::optional<std::string_view> RulePart(std::string_view line) {
  for (const quindral::rewriter::ChainRow& row : quindral::rewriter::KeywordChainRows()) {
    for (const std::string_view test : row.tests) {
      if (test.empty()) continue;
      const std::size_t position = quindral::text::FindNoCase(1, line, test);
      if (position == 0) continue;
      const auto part = kRuleParts.find(row.tests[0]);
      if (part == kRuleParts.end()) return std::nullopt;
      if (part->second != 0) return AfterComma(line, part->second);
      const std::size_t equals = line.find('=', position - 1);
      if (equals == std::string_view::npos) return std::nullopt;
      return line.substr(equals + 1);
    }
  }
  return std::nullopt;
}

// Where one line was damaged by a rewrite, or nothing.
std::string Damage(std::string_view before, std::string_view after, std::optional<std::string_view> part) {
  if (AssignmentTurnedIntoNotEquals(before, after)) return "an assignment became \"!=\"";
  if (ParenthesesBalance(before) && !ParenthesesBalance(after)) return "its parentheses no longer balance";
  if (part && !quindral::text::IsPlainNumberList(*part)) {
    std::array<std::size_t, 5> kept = ExpressionBytes(before);
    // The final clean-up drops one dangling comma.
    const std::array<std::size_t, 5> now = ExpressionBytes(after);
    if (quindral::text::TrimSpaces(before).ends_with(',') && now[1] + 1 == kept[1]) --kept[1];
    if (now != kept) return "an expression lost part of its value";
  }
  return {};
}

struct CorpusFile {
  std::filesystem::path path;
  quindral::conversion::FileKind kind;
};

// The definition, state and command files the conversion of each corpus character rewrites.
std::vector<CorpusFile> RewrittenCorpusFiles(const fs::path& corpus) {
  using quindral::conversion::FileKind;
  std::vector<CorpusFile> files;
  for (const auto& character : fs::directory_iterator(corpus)) {
    if (!character.is_directory()) continue;
    for (const auto& entry : fs::directory_iterator(character.path())) {
      if (!entry.is_regular_file()) continue;
      for (const FileKind kind : {FileKind::Definition, FileKind::State, FileKind::Command}) {
        if (quindral::text::SameTextNoCase(entry.path().extension().string(),
                                           quindral::conversion::TraitsOf(kind).extension)) {
          files.push_back({entry.path(), kind});
        }
      }
    }
  }
  return files;
}

// Every line text the passes rewrite, put through the kind's rewrite (and, in
// a state file, through the ChangeState value step as if one were pending),
// keeps its assignments, its parentheses and the expressions of its values.
TEST(CorpusTest, RewritingDamagesNoLine) {
  using namespace quindral::conversion;
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";

  std::size_t lines = 0;
  std::size_t damaged = 0;
  for (const CorpusFile& file : RewrittenCorpusFiles(corpus)) {
    for (const std::string& line : Lines(ReadBytes(file.path))) {
      const std::string_view trimmed = quindral::text::TrimSpaces(line);
      if (trimmed.empty() || trimmed.front() == ';') continue;
      const std::string before(trimmed.substr(0, std::min(trimmed.find(';'), trimmed.size())));
      std::vector<std::pair<std::string, std::optional<std::string_view>>> afters;
      std::string after = before;
      TraitsOf(file.kind).rewriteText(after);
      afters.emplace_back(after, RulePart(before));
      if (file.kind == FileKind::State) {
        const std::string_view trimmedText = quindral::text::TrimBlanksAndTabs(before);
        if (trimmedText.starts_with('x') || trimmedText.starts_with('X')) {
          std::string list = before;
          RewriteStateText(list);
          afters.emplace_back(list, AfterComma(before, 1));
        }
        std::string value = before;
        if (RewriteChangeStateValue(value).valueLine) {
          const std::size_t equals = quindral::text::FindNoCase(1, before, "value");
          RewriteStateText(value);
          afters.emplace_back(value, std::string_view(before).substr(before.find('=', equals - 1) + 1));
        }
      }
      ++lines;
      for (const auto& [rewritten, part] : afters) {
        const std::string damage = Damage(before, rewritten, part);
        if (damage.empty()) continue;
        ++damaged;
        if (damaged <= 20) {
          ADD_FAILURE() << file.path.filename().string() << ": " << damage << ": [" << before << "] became ["
                        << rewritten << "]";
        }
      }
    }
  }
  EXPECT_EQ(damaged, 0u);
  EXPECT_GT(lines, 100000u);
}

// The lines of each converted file that read as a broken assignment or whose
// parentheses do not balance: none more than in the originals.
struct BrokenLines {
  std::size_t notEqualsAssignments = 0;
  std::size_t unbalanced = 0;
};

BrokenLines CountBrokenLines(const std::string& bytes) {
  BrokenLines broken;
  for (const std::string& line : Lines(bytes)) {
    const std::string_view text = std::string_view(line).substr(0, std::min(line.find(';'), line.size()));
    const std::string_view name = BeforeFirstEquals(text);
    if (text.find('=') != std::string_view::npos && name.ends_with('!') &&
        IsParameterName(quindral::text::TrimBlanksAndTabs(name.substr(0, name.size() - 1)))) {
      ++broken.notEqualsAssignments;
    }
    if (!ParenthesesBalance(text)) ++broken.unbalanced;
  }
  return broken;
}

// How often each frame (a line of numbers; its text before ";", trimmed) stands in an animation file.
std::map<std::string, std::size_t> FrameCounts(const std::string& bytes) {
  std::map<std::string, std::size_t> counts;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line, '\n');) {
    line = line.substr(0, line.find(';'));
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || !(std::isdigit(static_cast<unsigned char>(line[first])) || line[first] == '-')) {
      continue;
    }
    ++counts[line.substr(first, line.find_last_not_of(" \t\r") - first + 1)];
  }
  return counts;
}

// The frames of `original` that `converted` holds fewer times.
std::vector<std::string> FramesLost(const std::string& original, const std::string& converted) {
  const std::map<std::string, std::size_t> before = FrameCounts(original);
  std::map<std::string, std::size_t> after = FrameCounts(converted);
  std::vector<std::string> lost;
  for (const auto& [frame, count] : before) {
    if (after[frame] < count) lost.push_back(frame);
  }
  return lost;
}

TEST(CorpusTest, ConvertedCharactersHoldNoNewBrokenLines) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";

  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (!entry.is_directory()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    TemporaryFolder work;
    CopyTree(entry.path(), work.path());
    auto outcome = quindral::conversion::RunConversion(work.path(), {.force = true});
    ASSERT_TRUE(outcome.converted()) << Said(outcome);
    for (const auto& file : outcome.converted()->files) {
      const std::string name = file.path.filename().string();
      const BrokenLines before = CountBrokenLines(ReadBytes(work.path() / "Backup" / file.path.filename()));
      const BrokenLines after = CountBrokenLines(ReadBytes(file.path));
      EXPECT_LE(after.notEqualsAssignments, before.notEqualsAssignments) << name;
      EXPECT_LE(after.unbalanced, before.unbalanced) << name;
      // An animation file keeps every frame, as often as it was given.
      if (file.path.extension() == ".air" || file.path.extension() == ".AIR") {
        EXPECT_EQ(FramesLost(ReadBytes(work.path() / "Backup" / file.path.filename()), ReadBytes(file.path)),
                  std::vector<std::string>{})
            << name;
      }
    }
  }
}

}  // namespace
