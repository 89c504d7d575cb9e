/*
 * Runs whole conversions on character folders kept in the source tree and compares the results
 * byte for byte with expected copies. Each case works on a temporary copy, so the inputs stay as
 * they are. The resulting tree is split in two: files outside Backup must match the expected tree
 * in both directions, and Backup must hold the input. The parameterised cases and the sample
 * character share this one check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "conversion/files/backup.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion_said.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

using Tree = std::map<std::string, std::string>;

// The text of line `index` (0-based) of `bytes`, its CR LF left out, for failure messages.
std::string LineAt(const std::string& bytes, std::size_t index) {
  std::istringstream lines(bytes);
  std::string line;
  // Reads index + 1 lines and keeps the last; a text with fewer lines gives the marker instead.
  for (std::size_t i = 0; i <= index; ++i) {
    if (!std::getline(lines, line)) return "<end of file>";
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Compares byte for byte, naming the first line that differs.
void ExpectSameBytes(const std::string& name, const std::string& actual, const std::string& expected) {
  if (actual == expected) return;
  std::size_t first = 0;
  while (first < actual.size() && first < expected.size() && actual[first] == expected[first]) ++first;
  const auto line = static_cast<std::size_t>(std::ranges::count(std::string_view(expected).substr(0, first), '\n'));
  ADD_FAILURE() << name << ", line " << line + 1 << ":\n  written:  [" << LineAt(actual, line) << "]\n  expected: ["
                << LineAt(expected, line) << "]";
}

// Converts a copy of `input` and checks each file against `expected`, and the Backup folder against `input`.
void ExpectConversion(const fs::path& input, const fs::path& expected) {
  TemporaryFolder folder;
  CopyTree(input, folder.path());
  const auto outcome = RunConversion(folder.path());
  ASSERT_TRUE(outcome.converted()) << Said(outcome);

  // The slash keeps a file whose name merely begins like the Backup folder's among the converted
  // ones.
  const std::string backupPrefix = std::string(kBackupFolderName) + "/";
  Tree converted;
  for (auto& [name, bytes] : ReadTree(folder.path())) {
    if (!name.starts_with(backupPrefix)) converted[name] = std::move(bytes);
  }
  const Tree wanted = ReadTree(expected);
  // With nothing expected, the loop below would compare nothing.
  ASSERT_FALSE(wanted.empty()) << "no expected files in " << expected;
  for (const auto& [name, bytes] : wanted) {
    // Stops before converted[name] could add an empty entry for a missing file.
    ASSERT_TRUE(converted.contains(name)) << name << " is missing";
    ExpectSameBytes(name, converted[name], bytes);
  }
  for (const auto& [name, bytes] : converted) EXPECT_TRUE(wanted.contains(name)) << name << " was not expected";
  EXPECT_EQ(LatestCopies(folder.path()), ReadTree(input)) << "Backup must hold the files as they were";
  const auto generations = Generations(folder.path());
  // The next line reads the first generation, so there must be one.
  ASSERT_EQ(generations.size(), 1u);
  EXPECT_EQ(generations.begin()->second, ReadTree(input)) << "so must the run's generation";
}

class PassFixtureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PassFixtureTest, ConvertsLikeTheExpectedCopy) {
  const fs::path fixture = SourceDir() / "tests" / "fixtures" / GetParam();
  ExpectConversion(fixture / "in", fixture / "expected");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PassFixtureTest,
                         ::testing::Values("definition-files", "animation-files", "state-files"), [](const auto& info) {
                           // googletest takes only letters, digits and underscores in these names,
                           // so "state-files" becomes "statefiles".
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

// The sample character in examples/, converted as a user would, against a copy checked by hand.
TEST(SampleCharacterTest, ConvertsLikeTheExpectedCopy) {
  ExpectConversion(SourceDir() / "examples" / "aurora", SourceDir() / "tests" / "fixtures" / "sample-expected");
}

}  // namespace
