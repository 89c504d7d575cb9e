// Converts copies of real character folders, when the shared corpus is present.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "conversion/conversion_run.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::testing;

// Every CR is followed by LF and every LF preceded by CR.
bool HasOnlyCrLfLineEnds(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return true;
}

TEST(CorpusTest, EveryCharacterConvertsAndKeepsItsOriginalsInBackup) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";

  std::size_t characters = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (!entry.is_directory()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    TemporaryFolder work;
    CopyTree(entry.path(), work.path());
    const auto originals = ReadTree(work.path());

    auto outcome = quindral::conversion::RunConversion(work.path());
    ASSERT_TRUE(outcome.ok()) << outcome.failure().Describe();
    for (const auto& file : outcome.value().files) {
      const std::string name = file.path.filename().string();
      EXPECT_EQ(ReadBytes(work.path() / "Backup" / name), originals.at(name)) << name;
      EXPECT_TRUE(HasOnlyCrLfLineEnds(ReadBytes(file.path))) << name;
    }
    ++characters;
  }
  EXPECT_GT(characters, 0u);
}

}  // namespace
