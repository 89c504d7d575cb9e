// Converts copies of real character folders, when the shared corpus is present,
// and holds their converted bytes to a manifest kept beside this test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "conversion/run/conversion_run.hpp"
#include "folder_fixture.hpp"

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

std::vector<fs::path> CorpusCharacters(const fs::path& corpus) {
  std::vector<fs::path> characters;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (entry.is_directory()) characters.push_back(entry.path());
  }
  std::sort(characters.begin(), characters.end());
  return characters;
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

    auto outcome = quindral::conversion::RunConversion(work.path());
    ASSERT_TRUE(outcome.ok()) << outcome.failure().Describe();
    for (const auto& file : outcome.value().files) {
      const std::string name = file.path.filename().string();
      const std::string converted = ReadBytes(file.path);
      EXPECT_EQ(ReadBytes(work.path() / "Backup" / name), originals.at(name)) << name;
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

}  // namespace
