// The conversion of a real character brings in no error: its check finds none
// that the original did not have at that place. Skipped without the shared corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "conversion/run/check_texts.hpp"
#include "conversion/run/conversion_run.hpp"
#include "conversion/run/folder_check.hpp"
#include "folder_fixture.hpp"

namespace {
namespace fs = std::filesystem;
using namespace quindral::conversion;
using namespace quindral::testing;

TEST(CorpusCheckTest, NoConversionOfACorpusCharacterBringsInAnError) {
  const fs::path corpus = QUINDRAL_CORPUS_DIR;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no character corpus beside the project";
  std::vector<fs::path> characters;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    if (entry.is_directory()) characters.push_back(entry.path());
  }
  std::sort(characters.begin(), characters.end());
  for (const fs::path& character : characters) {
    SCOPED_TRACE(character.filename().string());
    TemporaryFolder work;
    CopyTree(character, work.path());
    auto outcome = RunConversion(work.path(), {.force = true});
    ASSERT_TRUE(outcome.ok()) << outcome.failure().Describe();
    auto check = CheckConversion(work.path(), outcome.value().files);
    ASSERT_TRUE(check.ok()) << check.failure().Describe();
    for (const quindral::check::Finding& finding : check.value().introduced) {
      EXPECT_NE(finding.severity, quindral::check::Severity::Error) << FindingText(finding);
    }
  }
}

}  // namespace
